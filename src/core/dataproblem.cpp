#include "core/dataproblem.h"

QString DataProblem::message() const
{
    if (line > 0)
        return QStringLiteral("Πρόβλημα στο αρχείο «%1», γραμμή %2: %3")
            .arg(shownPath(file))
            .arg(line)
            .arg(what);
    return QStringLiteral("Πρόβλημα στο αρχείο «%1»: %2").arg(shownPath(file), what);
}

QString quoted(const QString &text)
{
    QString shown;
    QStringView kept = QStringView(text).left(QuotedLength);
    if (kept.size() < text.size() && kept.back().isHighSurrogate())
        kept.chop(1); // never half a character
    shown.reserve(kept.size() + 3);
    shown += QChar(0x00AB);
    for (const QChar c : kept) {
        if (c.unicode() < 0x20)
            shown += QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7F)
            shown += QChar(0x2421);
        else
            shown += c;
    }
    if (kept.size() < text.size())
        shown += QChar(0x2026);
    shown += QChar(0x00BB);
    return shown;
}

QString shownPath(const QString &relativeName)
{
    QString shown = relativeName;
    return shown.replace(QLatin1Char('\\'), QLatin1Char('/'));
}
