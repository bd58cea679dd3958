/*
 * Writes an entry's fields back as one line of a data file, refusing any set that would not read
 * back as the same fields. The field count is checked first, then each field for line breaks and
 * the separator, then the first field for the comment prefix, and only then are the fields joined.
 */
#include "core/lineformat.h"

#include <algorithm>

namespace {

bool breaksLine(QChar c)
{
    // decodeTextLines ends a line at CR or LF.
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

} // namespace

FormattedLine formatLine(const LineShape &shape, const QStringList &fields)
{
    // The count comes first, which keeps the index into shape.fields below in range.
    if (fields.size() != shape.fields.size())
        return {{},
                QStringLiteral("η γραμμή θέλει %1 πεδία, όχι %2.")
                    .arg(shape.fields.size())
                    .arg(fields.size())};
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString &field = fields[i];
        const QString &title = shape.fields[i].title;
        if (std::any_of(field.begin(), field.end(), breaksLine))
            return {{},
                    QStringLiteral("το πεδίο «%1» δεν μπορεί να έχει αλλαγή γραμμής.").arg(title)};
        // A null separator means the whole line is the one field, so there is nothing to test.
        if (!shape.separator.isNull() && field.contains(shape.separator))
            return {{},
                    QStringLiteral("το πεδίο «%1» δεν μπορεί να έχει τον χαρακτήρα «%2», που "
                                   "χωρίζει τα πεδία της γραμμής.")
                        .arg(title, shape.separator)};
    }
    // Only the first field can start the line; with prefix "//" a first field "//x" would turn the
    // line into a comment.
    if (!shape.commentPrefix.isEmpty() && fields.value(0).startsWith(shape.commentPrefix))
        return {{},
                QStringLiteral("το πεδίο «%1» δεν μπορεί να αρχίζει με «%2»: η γραμμή θα ήταν "
                               "σχόλιο.")
                    .arg(shape.fields.value(0).title, shape.commentPrefix)};
    // With separator '=' the fields a, b, c give "a=b=c", which cutAt reads back as a, b, c.
    return {shape.separator.isNull() ? fields.value(0) : fields.join(shape.separator), {}};
}
