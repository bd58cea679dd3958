#include "core/datafile.h"

#include "core/kitpictures.h"
#include "core/modules.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace {

const QByteArray Utf8Mark("\xEF\xBB\xBF");

// The lines of bytes as they stand, cut at CR LF, LF or CR (both encodings write these bytes
// alike), after the UTF-8 mark if the file starts with one.
QList<QByteArrayView> byteLines(QByteArrayView bytes, int maxLines)
{
    if (bytes.startsWith(Utf8Mark))
        bytes = bytes.sliced(Utf8Mark.size());
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    while (start < size && (maxLines < 0 || lines.size() < maxLines)) {
        qsizetype end = start;
        while (end < size && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        lines.append(bytes.sliced(start, end - start));
        if (end < size && bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

// Whether bytes are well-formed UTF-8 as the decoder takes it: no overlong form, no surrogate,
// nothing beyond U+10FFFF, no sequence cut short. Checked byte by byte, without decoding, since
// every file and then each of its lines is asked.
bool validUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = p + bytes.size();
    const auto continuation = [](uchar b) { return (b & 0xC0) == 0x80; };
    while (p < end) {
        const uchar b = *p;
        if (b < 0x80) {
            ++p;
            continue;
        }
        qsizetype length = 0;
        uchar low = 0x80; // the range of the second byte
        uchar high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            low = b == 0xE0 ? 0xA0 : 0x80;  // no overlong form
            high = b == 0xED ? 0x9F : 0xBF; // no surrogate
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            low = b == 0xF0 ? 0x90 : 0x80;
            high = b == 0xF4 ? 0x8F : 0xBF; // nothing beyond U+10FFFF
        } else {
            return false;
        }
        if (end - p < length || p[1] < low || p[1] > high)
            return false;
        for (qsizetype k = 2; k < length; ++k)
            if (!continuation(p[k]))
                return false;
        p += length;
    }
    return true;
}

bool plainAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char b) { return uchar(b) < 0x80; });
}

// "1, 3–5, 9" for line numbers in order, the first few only.
QString lineList(const QList<int> &numbers)
{
    constexpr int Shown = 8;
    QStringList parts;
    qsizetype i = 0;
    while (i < numbers.size() && parts.size() < Shown) {
        qsizetype j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        parts.append(j == i ? QString::number(numbers[i])
                            : QStringLiteral("%1–%2").arg(numbers[i]).arg(numbers[j]));
        i = j + 1;
    }
    if (i < numbers.size())
        parts.append(QStringLiteral("…"));
    return (numbers.size() == 1 ? QStringLiteral("η γραμμή ") : QStringLiteral("οι γραμμές ")) +
           parts.join(QStringLiteral(", "));
}

} // namespace

bool readsAsUtf8(const QByteArray &bytes)
{
    return validUtf8(bytes);
}

QList<LineEncoding> lineEncodings(const QByteArray &bytes, int maxLines)
{
    QList<LineEncoding> kinds;
    const bool whole = validUtf8(bytes);
    for (const QByteArrayView line : byteLines(bytes, maxLines))
        kinds.append(plainAscii(line)           ? LineEncoding::Ascii
                     : whole || validUtf8(line) ? LineEncoding::Utf8
                                                : LineEncoding::Windows1253);
    return kinds;
}

QString mixedEncoding(const QByteArray &bytes)
{
    if (validUtf8(bytes))
        return QString();
    QList<int> utf8;
    QList<int> greek;
    const QList<LineEncoding> kinds = lineEncodings(bytes);
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        if (kinds[i] == LineEncoding::Utf8)
            utf8.append(int(i + 1));
        else if (kinds[i] == LineEncoding::Windows1253)
            greek.append(int(i + 1));
    }
    const QString reading = QStringLiteral(
        "το πρόγραμμα διαβάζει κάθε γραμμή όπως είναι γραμμένη, άλλα προγράμματα όμως θα δείξουν "
        "κάποιες ακαταλαβίστικες· αποθηκεύστε όλο το αρχείο σε μία κωδικοποίηση.");
    if (!utf8.isEmpty())
        return QStringLiteral("το αρχείο έχει γραμμές σε δύο κωδικοποιήσεις: σε UTF-8 %1 και σε "
                              "Windows-1253 %2· %3")
            .arg(lineList(utf8), lineList(greek), reading);
    if (bytes.startsWith(Utf8Mark))
        return QStringLiteral("το αρχείο αρχίζει με το σημάδι του UTF-8 (BOM), αλλά οι γραμμές "
                              "του είναι σε Windows-1253· %1")
            .arg(reading);
    return QString();
}

QStringList decodeTextLines(const QByteArray &bytes, int maxLines)
{
    // Each line is read as it was written: a file that is UTF-8 throughout as UTF-8, and in a
    // file that is not, each line that is valid UTF-8 as UTF-8 and the others in the Greek code
    // page, so that a line appended by another editor reads as meant. Composed, as the Greek
    // code page gives it: a word saved decomposed by an editor ("η" and a separate tonos) reads
    // the same as one typed at a Greek keyboard.
    const bool whole = validUtf8(bytes);
    QStringDecoder greek("windows-1253", QStringConverter::Flag::Stateless);
    QStringList lines;
    for (const QByteArrayView line : byteLines(bytes, maxLines)) {
        QString text;
        if (whole || plainAscii(line) || validUtf8(line))
            text = QString::fromUtf8(line);
        else if (greek.isValid())
            text = greek.decode(line);
        else
            text = QString::fromLatin1(line);
        lines.append(text.normalized(QString::NormalizationForm_C));
    }
    return lines;
}

FileBytes readKitFile(const Kit &kit, const QString &relativeName, qint64 maxBytes,
                      KitFileKind kind)
{
    // A picture named as on Windows (other letter case, trailing blanks or dots) is found, and
    // only inside the kit's files folder.
    const bool picture = kind == KitFileKind::Picture;
    if (!picture || relativeName.contains(QChar(0)))
        return readFileAt(kit.path(relativeName), relativeName, maxBytes, kind);
    const QString found = findKitFile(kit, relativeName);
    if (auto outside = outsideFilesFolder(kit, found))
        return FileBytes{{}, DataProblem{relativeName, 0, *outside}};
    return readFileAt(kit.path(found), relativeName, maxBytes, kind);
}

FileBytes readFileAt(const QString &path, const QString &relativeName, qint64 maxBytes,
                     KitFileKind kind)
{
    FileBytes result;
    const bool picture = kind == KitFileKind::Picture;
    const auto refuse = [&](const QString &what) {
        result.problem = DataProblem{relativeName, 0, what};
        return result;
    };
    // Everything is decided from the file's type and size before it is opened: opening a named
    // pipe or a device would wait for a writer for ever, and a huge file would be read whole.
    // No file has a NUL in its name, and the file system is never asked for one.
    const bool possible = !path.contains(QChar(0));
    const QFileInfo info(possible ? path : QString()); // follows links; a dangling one is none
    if (!possible || !info.exists())
        return refuse(picture ? QStringLiteral("η εικόνα δεν βρέθηκε.")
                              : QStringLiteral("το αρχείο δεν βρέθηκε."));
    if (info.isDir())
        return refuse(QStringLiteral("είναι φάκελος, όχι αρχείο."));
    if (!info.isFile())
        return refuse(QStringLiteral("δεν είναι κανονικό αρχείο αλλά ειδικό αρχείο του "
                                     "συστήματος (σωλήνωση ή συσκευή)."));
    const QString limit = maxBytes % (1024 * 1024) == 0
                              ? QStringLiteral("%1 MiB").arg(maxBytes / (1024 * 1024))
                              : QStringLiteral("%1 bytes").arg(maxBytes);
    const QString tooBig =
        picture ? QStringLiteral("η εικόνα είναι πολύ μεγάλη· μια εικόνα έχει ως %1.").arg(limit)
                : QStringLiteral("το αρχείο είναι πολύ μεγάλο για αρχείο δεδομένων· ένα αρχείο "
                                 "δεδομένων έχει ως %1.")
                      .arg(limit);
    if (info.size() > maxBytes)
        return refuse(tooBig);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(picture ? QStringLiteral("η εικόνα δεν μπορεί να διαβαστεί.")
                              : QStringLiteral("το αρχείο δεν μπορεί να διαβαστεί."));
    result.bytes = file.read(maxBytes + 1);
    if (result.bytes.size() > maxBytes) {
        result.bytes.clear();
        return refuse(tooBig);
    }
    return result;
}

bool looksLikeUtf16(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    // Without a byte-order mark: Greek or Latin text in UTF-16 has a high byte of 0x00 or 0x03
    // (the Greek block) in nearly every other place; neither byte occurs in a text in the
    // Greek code page or UTF-8.
    if (bytes.size() < 4)
        return false;
    qsizetype high[2] = {0, 0};
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\0' || bytes[i] == '\x03')
            ++high[i % 2];
    return qMax(high[0], high[1]) * 8 >= bytes.size() * 3;
}

TextLines readTextLines(const Kit &kit, const QString &relativeName, int maxLines)
{
    TextLines result;
    const FileBytes file = readKitFile(kit, relativeName, MaxDataFileBytes, KitFileKind::DataFile);
    if (!file.ok()) {
        result.problem = file.problem;
        return result;
    }
    if (looksLikeUtf16(file.bytes)) {
        result.problem = DataProblem{relativeName, 0,
                                     QStringLiteral("το αρχείο είναι γραμμένο σε Unicode "
                                                    "(UTF-16)· αποθηκεύστε το ως Unicode (UTF-8) "
                                                    "ή Ελληνικά (Windows).")};
        return result;
    }
    result.lines = decodeTextLines(file.bytes, maxLines);
    return result;
}

QStringList cutAt(const QString &line, QChar separator)
{
    return line.split(separator, Qt::KeepEmptyParts);
}
