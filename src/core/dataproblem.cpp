/*
 * Builds the Greek texts that messages about data files are made of: a problem's full message, a
 * teacher's text quoted so that it cannot break or hide a message, a file name with "/" and the
 * reasons for a hidden character or an overlong line. quoted and hiddenCharacterIn both test
 * characters with isHiddenCharacter, and message names the file through shownPath.
 */
#include "core/dataproblem.h"

QString DataProblem::message() const
{
    // A positive line gives the form with the line number; 0 stands for the file as a whole.
    if (line > 0)
        return QStringLiteral("Πρόβλημα στο αρχείο «%1», γραμμή %2: %3")
            .arg(shownPath(file))
            .arg(line)
            .arg(what);
    // Both strings go into one arg call, which fills %1 and %2 in a single pass.
    return QStringLiteral("Πρόβλημα στο αρχείο «%1»: %2").arg(shownPath(file), what);
}

QString quoted(const QString &text)
{
    QString shown;
    // The cut counts UTF-16 units, not characters.
    QStringView kept = QStringView(text).left(QuotedLength);
    // Where the cut falls inside a surrogate pair, its high half is dropped too: a 41-unit text
    // whose units 40 and 41 form one character keeps 39.
    if (kept.size() < text.size() && kept.back().isHighSurrogate())
        kept.chop(1); // never half a character
    // The 3 covers «, » and a possible "…"; a character shown by its code makes the text longer
    // still.
    shown.reserve(kept.size() + 3);
    shown += QChar(0x00AB);
    for (const QChar c : kept) {
        // C0 and DEL are tested before isHiddenCharacter, which also covers them, so that they
        // show as pictures and not as codes: a tab (0x09) becomes U+2409.
        if (c.unicode() < 0x20)
            shown += QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7F)
            shown += QChar(0x2421);
        else if (isHiddenCharacter(c))
            shown += QStringLiteral("[U+%1]").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        else
            shown += c;
    }
    // The "…" marks only a text that was actually cut.
    if (kept.size() < text.size())
        shown += QChar(0x2026);
    shown += QChar(0x00BB);
    return shown;
}

QString shownPath(const QString &relativeName)
{
    QString shown = relativeName;
    // replace changes the copy, so the caller's name stays as it was.
    return shown.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

bool isHiddenCharacter(QChar c)
{
    const char16_t code = c.unicode();
    // Every code here is a single UTF-16 unit, so testing one QChar is enough.
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x200E || code == 0x200F ||
           code == 0x061C || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF;
}

QString hiddenCharacterName(QChar c)
{
    // A tab is named in words; every other character by its code in four upper-case hex digits, as
    // in U+202E.
    if (c == QLatin1Char('\t'))
        return QStringLiteral("στηλοθέτη (Tab)");
    return QStringLiteral("αόρατο χαρακτήρα (U+%1)")
        .arg(QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper());
}

QString hiddenCharacterIn(const QString &text, const QString &subject)
{
    // Only the first hidden character is reported, and its position counts from 1: a tab at index
    // 0 is at position 1.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (isHiddenCharacter(text.at(i)))
            return QStringLiteral("%1 έχει %2 στη θέση %3, που στο παιχνίδι θα έδειχνε το "
                                  "κείμενο χαλασμένο· η γραμμή παραλείπεται.")
                .arg(subject, hiddenCharacterName(text.at(i)))
                .arg(i + 1);
    return QString();
}

QString lineTooLong(qsizetype length, int longest)
{
    // The lengths go in one at a time, since they are numbers and not strings.
    return QStringLiteral("η γραμμή έχει %1 χαρακτήρες, πολύ περισσότερους από όσους "
                          "χρησιμοποιεί ποτέ το παιχνίδι (ως %2)· παραλείπεται.")
        .arg(length)
        .arg(longest);
}
