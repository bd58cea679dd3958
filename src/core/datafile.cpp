#include "core/datafile.h"

#include "core/kitpictures.h"
#include "core/modules.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

QString decode(const QByteArray &bytes)
{
    if (readsAsUtf8(bytes)) {
        QString text = QString::fromUtf8(bytes);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    QStringDecoder greek("windows-1253");
    if (greek.isValid())
        return greek.decode(bytes);
    return QString::fromLatin1(bytes);
}

} // namespace

bool readsAsUtf8(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes); // decodes only when made a QString
    return !utf8.hasError();
}

QStringList decodeTextLines(const QByteArray &bytes, int maxLines)
{
    // Composed, as the Greek code page gives it: a word saved decomposed by an editor ("η" and
    // a separate tonos) reads the same as one typed at a Greek keyboard.
    const QString text = decode(bytes).normalized(QString::NormalizationForm_C);
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size && (maxLines < 0 || lines.size() < maxLines)) {
        qsizetype end = start;
        while (end < size && text.at(end) != QLatin1Char('\n') && text.at(end) != QLatin1Char('\r'))
            ++end;
        lines.append(text.mid(start, end - start));
        if (end < size && text.at(end) == QLatin1Char('\r') && end + 1 < size &&
            text.at(end + 1) == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
    return lines;
}

FileBytes readKitFile(const QString &relativeName, qint64 maxBytes, KitFileKind kind)
{
    // A picture named as on Windows (other letter case, trailing blanks or dots) is found.
    const bool picture = kind == KitFileKind::Picture;
    return readFileAt(appPath(picture ? findKitFile(relativeName) : relativeName), relativeName,
                      maxBytes, kind);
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
    const QFileInfo info(path); // follows links; a dangling link does not exist
    if (!info.exists())
        return refuse(picture ? QStringLiteral("η εικόνα δεν βρέθηκε.")
                              : QStringLiteral("το αρχείο δεν βρέθηκε."));
    if (info.isDir())
        return refuse(QStringLiteral("είναι φάκελος, όχι αρχείο."));
    if (!info.isFile())
        return refuse(QStringLiteral("δεν είναι κανονικό αρχείο αλλά ειδικό αρχείο του "
                                     "συστήματος (σωλήνωση ή συσκευή)."));
    const QString tooBig = picture ? QStringLiteral("η εικόνα είναι πολύ μεγάλη.")
                                   : QStringLiteral("το αρχείο είναι πολύ μεγάλο για αρχείο "
                                                    "δεδομένων.");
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

TextLines readTextLines(const QString &relativeName, int maxLines)
{
    TextLines result;
    const FileBytes file = readKitFile(relativeName, MaxDataFileBytes, KitFileKind::DataFile);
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
