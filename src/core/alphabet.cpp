#include "core/alphabet.h"

#include "core/dataproblem.h"

#include <algorithm>

namespace {

constexpr char16_t FirstLetter = u'Α';  // U+0391
constexpr char16_t LastLetter = u'Ω';   // U+03A9
constexpr char16_t UnusedCode = 0x03A2; // no capital final sigma exists

} // namespace

QChar alphabetLetter(int j)
{
    if (j < 0 || j >= AlphabetSize)
        return QChar();
    const int code = FirstLetter + j;
    return QChar(code >= UnusedCode ? code + 1 : code);
}

int alphabetIndex(QChar letter)
{
    const char16_t code = letter.unicode();
    if (code < FirstLetter || code > LastLetter || code == UnusedCode)
        return -1;
    const int offset = code - FirstLetter;
    return code > UnusedCode ? offset - 1 : offset;
}

QString gameLetters(const QString &text)
{
    // In the canonical decomposition every mark follows its letter: "ΐ" is ι and two marks.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString letters;
    letters.reserve(decomposed.size());
    bool afterLetter = false;
    for (const QChar c : decomposed) {
        if (afterLetter && c.category() == QChar::Mark_NonSpacing)
            continue;
        const QChar capital = c.toUpper(); // "ς" too becomes Σ
        afterLetter = alphabetIndex(capital) >= 0;
        letters += afterLetter ? capital : c;
    }
    return letters.normalized(QString::NormalizationForm_C);
}

QString notGameLetters(const QString &word)
{
    const QString letters = gameLetters(word);
    if (letters.isEmpty())
        return QStringLiteral("η λέξη είναι κενή.");
    const auto bad =
        std::find_if(letters.begin(), letters.end(), [](QChar c) { return alphabetIndex(c) < 0; });
    if (bad == letters.end())
        return QString();
    const QChar c = *bad;
    const QString code = QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    QString what;
    if (c == QLatin1Char(' '))
        what = QStringLiteral("κενό");
    else if (c == QLatin1Char('\t'))
        what = QStringLiteral("στηλοθέτη (Tab)");
    else if (c.isSpace())
        what = QStringLiteral("κενό (%1)").arg(code);
    else if (!c.isPrint())
        what = QStringLiteral("αόρατο χαρακτήρα (%1)").arg(code);
    else if (c.isLetter() && c.script() == QChar::Script_Latin)
        what = QStringLiteral("το λατινικό γράμμα %1").arg(quoted(c));
    else // a character beyond the first 65536 whole, both its halves
        what = QStringLiteral("το %1").arg(
            quoted(QStringView(letters)
                       .mid(bad - letters.begin(), c.isHighSurrogate() ? 2 : 1)
                       .toString()));
    // A word with an invisible character is not shown in quotes: the quote would hide it.
    const bool printable =
        std::all_of(word.begin(), word.end(), [](QChar w) { return w.isPrint(); });
    return QStringLiteral("η λέξη %1έχει %2 στη θέση %3· μόνο ελληνικά γράμματα μπαίνουν στο "
                          "παιχνίδι.")
        .arg(printable ? quoted(word) + QLatin1Char(' ') : QString(), what)
        .arg(bad - letters.begin() + 1);
}

int alphabetIndexForKey(QChar typed)
{
    // Latin keys in alphabet order: the key of Α, of Β, ... of Ω on the Greek layout.
    static const QLatin1StringView LatinKeys("ABGDEZHUIKLMNJOPRSTYFXCV");
    const char16_t code = typed.unicode();
    if (code < 0x80) {
        const qsizetype j = LatinKeys.indexOf(QChar(code).toUpper());
        return QChar(code).isLetter() ? int(j) : -1;
    }
    const QString letter = gameLetters(QString(typed));
    return letter.size() == 1 ? alphabetIndex(letter.front()) : -1;
}
