// The line reader every data file goes through (decodeTextLines) and the cutting of a line into
// fields (cutAt), against a plain restatement of their contracts: a byte-order mark at the start
// is dropped; CR LF, LF and CR each end a line; an end at the very end starts no line; each line
// is UTF-8 when it is valid UTF-8 and Windows-1253 otherwise, composed; nothing is trimmed; a
// line limit only cuts the list short; cutting keeps every piece, so the pieces joined again give
// the line.

#include "core/datafile.h"
#include "fuzzcheck.h"

#include <QStringDecoder>

namespace {

QString decodedLine(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QStringDecoder("windows-1253").decode(bytes);
    return text.normalized(QString::NormalizationForm_C);
}

QStringList expectedLines(const QByteArray &bytes)
{
    QByteArray text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    if (text.isEmpty())
        return {};
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    if (text.endsWith('\n'))
        text.chop(1);
    QStringList lines;
    for (const QByteArray &line : text.split('\n'))
        lines.append(decodedLine(line));
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QStringList lines = decodeTextLines(bytes);
    FUZZ_REQUIRE(lines == expectedLines(bytes));
    const qsizetype ends = bytes.count('\n') + bytes.count('\r');
    FUZZ_REQUIRE(lines.size() <= ends + 1);

    for (const QString &line : lines) {
        FUZZ_REQUIRE(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')));
        for (const QChar separator : {QLatin1Char('='), QLatin1Char('|')}) {
            const QStringList pieces = cutAt(line, separator);
            FUZZ_REQUIRE(pieces.size() == line.count(separator) + 1);
            FUZZ_REQUIRE(pieces.join(separator) == line);
        }
    }

    for (const int limit : {0, 1, 10}) {
        const QStringList first = decodeTextLines(bytes, limit);
        FUZZ_REQUIRE(first == lines.mid(0, limit));
    }
    return 0;
}
