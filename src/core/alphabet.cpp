#include "core/alphabet.h"

#include <QString>

namespace {

constexpr char16_t FirstLetter = u'Α';  // U+0391
constexpr char16_t LastLetter = u'Ω';   // U+03A9
constexpr char16_t UnusedCode = 0x03A2; // no capital final sigma exists

} // namespace

QChar AlphabetLetter(int j)
{
    if (j < 0 || j >= AlphabetSize)
        return QChar();
    const int code = FirstLetter + j;
    return QChar(code >= UnusedCode ? code + 1 : code);
}

int AlphabetIndex(QChar letter)
{
    const char16_t code = letter.unicode();
    if (code < FirstLetter || code > LastLetter || code == UnusedCode)
        return -1;
    const int offset = code - FirstLetter;
    return code > UnusedCode ? offset - 1 : offset;
}

int AlphabetIndexForKey(QChar typed)
{
    // Latin keys in alphabet order: the key of Α, of Β, ... of Ω on the Greek layout.
    static const QLatin1StringView LatinKeys("ABGDEZHUIKLMNJOPRSTYFXCV");
    const char16_t code = typed.unicode();
    if (code < 0x80) {
        const qsizetype j = LatinKeys.indexOf(QChar(code).toUpper());
        return QChar(code).isLetter() ? int(j) : -1;
    }
    if (code == u'ς')
        return AlphabetIndex(u'Σ');
    // Tonos and dialytika come off in the canonical decomposition: "ΐ" is ι and two marks.
    const QString base = QString(typed).normalized(QString::NormalizationForm_D);
    return base.isEmpty() ? -1 : AlphabetIndex(base.front().toUpper());
}

QString FoldToGameLetters(const QString &typed)
{
    // Upper case first ("ς" becomes "Σ", "ΐ" "Ϊ́"), then the accents come apart from their
    // letters and those on Greek letters are dropped.
    const QString parts = typed.toUpper().normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(parts.size());
    bool afterGreek = false;
    for (const QChar c : parts) {
        const bool mark = c.unicode() >= 0x0300 && c.unicode() <= 0x036F;
        if (mark && afterGreek)
            continue;
        if (!mark)
            afterGreek = c.script() == QChar::Script_Greek;
        folded.append(c);
    }
    return folded.normalized(QString::NormalizationForm_C);
}
