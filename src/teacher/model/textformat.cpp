/*
 * Cuts a data file's bytes into lines that keep their exact bytes and ends, and works out the
 * encoding and line end that new lines should get when the file is saved. Each line's encoding
 * follows the same per-line detection the games use, and the file's own encoding follows most of
 * its lines. The other functions encode and decode single lines, name encodings, and find the
 * characters Windows-1253 cannot hold.
 */
#include "teacher/model/textformat.h"

#include "core/datafile.h"

#include <QHash>

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace {

const char Windows1253Name[] = "windows-1253";
const QByteArray Bom("\xEF\xBB\xBF");

// ASCII always fits, and characters beyond the BMP never do. Any other character fits only when it
// encodes to one byte that decodes back to the same character, which rejects substitutes. Each
// answer is cached per character in a static table.
bool fitsWindows1253(char32_t c)
{
    if (c < 0x80)
        return true;
    if (c > 0xFFFF)
        return false;
    static QHash<char32_t, bool> known;
    const auto found = known.constFind(c);
    if (found != known.constEnd())
        return *found;
    const QString one{QChar(char16_t(c))};
    QStringEncoder encoder(Windows1253Name, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(one);
    QStringDecoder decoder(Windows1253Name, QStringConverter::Flag::Stateless);
    const bool fits = !encoder.hasError() && bytes.size() == 1 && decoder.decode(bytes) == one;
    known.insert(c, fits);
    return fits;
}

} // namespace

SplitText splitTextBytes(const QByteArray &bytes)
{
    SplitText split;
    // The games' own rule (core/datafile.h).
    const bool bom = bytes.startsWith(Bom);
    const qsizetype bomSize = bom ? Bom.size() : 0;
    qsizetype start = bomSize;
    const TextEncoding utf8 = bom ? TextEncoding::Utf8WithBom : TextEncoding::Utf8;
    const QList<LineEncoding> kinds = lineEncodings(bytes);
    if (readsAsUtf8(bytes)) {
        split.format.encoding = utf8;
    } else {
        split.mixed = mixedEncoding(bytes);
        // Example: 3 UTF-8 lines against 5 Windows-1253 lines, without a mark, give Windows-1253.
        // A tie of 4 against 4 gives UTF-8.
        const auto utf8Lines = std::count(kinds.begin(), kinds.end(), LineEncoding::Utf8);
        const auto greekLines = std::count(kinds.begin(), kinds.end(), LineEncoding::Windows1253);
        // The mark says UTF-8, and stays with the lines as they were.
        split.format.encoding = bom || utf8Lines >= greekLines ? utf8 : TextEncoding::Windows1253;
    }
    // Lines of any other kind take the file's format encoding.
    for (const LineEncoding kind : kinds)
        split.lineEncodings.append(kind == LineEncoding::Windows1253 ? TextEncoding::Windows1253
                                   : kind == LineEncoding::Utf8      ? utf8
                                                                     : split.format.encoding);
    int counts[3] = {0, 0, 0}; // CR LF, LF, CR
    const qsizetype size = bytes.size();
    // Lines end at LF or CR, and a CR directly followed by LF is one two-byte end. The loop stops
    // once start reaches size, so a file ending in a line end gets no empty last line. Example:
    // "a\r\nb\n" gives lines a and b with counts CR LF 1 and LF 1.
    while (start < size) {
        qsizetype end = start;
        while (end < size && bytes.at(end) != '\n' && bytes.at(end) != '\r')
            ++end;
        RawLine line{bytes.mid(start, end - start), {}};
        if (end < size) {
            const bool crLf = bytes.at(end) == '\r' && end + 1 < size && bytes.at(end + 1) == '\n';
            line.end = bytes.mid(end, crLf ? 2 : 1);
            ++counts[crLf ? 0 : bytes.at(end) == '\n' ? 1 : 2];
            end += line.end.size();
        } else {
            end = size;
        }
        split.lines.append(std::move(line));
        start = end;
    }
    // An empty file counts as ending in a line end.
    split.format.finalLineEnd = split.lines.isEmpty() || !split.lines.constLast().end.isEmpty();
    // LF wins only with more lines than CR LF and at least as many as CR; CR wins only with
    // strictly more than both. Anything else keeps the CrLf default, as in the 1-to-1 example
    // above.
    if (counts[1] > counts[0] && counts[1] >= counts[2])
        split.format.lineEnd = LineEnd::Lf;
    else if (counts[2] > counts[0] && counts[2] > counts[1])
        split.format.lineEnd = LineEnd::Cr;
    return split;
}

QByteArray encodeLine(const QString &text, TextEncoding encoding)
{
    // Both UTF-8 kinds encode alike, since the byte-order mark is no part of a line.
    if (encoding != TextEncoding::Windows1253)
        return text.toUtf8();
    QStringEncoder encoder(Windows1253Name, QStringConverter::Flag::Stateless);
    return encoder.encode(text);
}

QString decodeLine(const QByteArray &bytes, TextEncoding encoding)
{
    // Composed, as the games read every line (decodeTextLines), so that a row's verdict is theirs.
    if (encoding != TextEncoding::Windows1253)
        return QString::fromUtf8(bytes).normalized(QString::NormalizationForm_C);
    QStringDecoder decoder(Windows1253Name, QStringConverter::Flag::Stateless);
    return QString(decoder.decode(bytes)).normalized(QString::NormalizationForm_C);
}

QByteArray lineEndBytes(LineEnd end)
{
    switch (end) {
    case LineEnd::CrLf:
        return QByteArrayLiteral("\r\n");
    case LineEnd::Lf:
        return QByteArrayLiteral("\n");
    case LineEnd::Cr:
        break;
    }
    // The return after the switch gives every path a value, including values outside the enum.
    return QByteArrayLiteral("\r");
}

QString notInWindows1253(const QString &text)
{
    QString missing;
    // toUcs4 joins surrogate pairs, so an emoji is checked and reported as one character, not two
    // halves.
    for (const char32_t c : text.toUcs4()) {
        if (fitsWindows1253(c))
            continue;
        const QString one = QString::fromUcs4(&c, 1);
        // Each missing character is listed only once.
        if (!missing.contains(one))
            missing.append(one);
    }
    return missing;
}

QString encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Windows1253:
        return QStringLiteral("Ελληνικά (Windows)");
    case TextEncoding::Utf8:
        return QStringLiteral("Unicode (UTF-8)");
    case TextEncoding::Utf8WithBom:
        break;
    }
    return QStringLiteral("Unicode (UTF-8 με BOM)");
}
