#include "core/alphabet.h"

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
