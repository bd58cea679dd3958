#include "core/datafile.h"

#include "core/modules.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

QString decode(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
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

QStringList DecodeTextLines(const QByteArray &bytes, int maxLines)
{
    const QString text = decode(bytes);
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size && (maxLines < 0 || lines.size() < maxLines)) {
        qsizetype end = start;
        while (end < size && text.at(end) != QLatin1Char('\n') && text.at(end) != QLatin1Char('\r'))
            ++end;
        lines.append(text.mid(start, end - start));
        if (end < size && text.at(end) == QLatin1Char('\r') && end + 1 < size
            && text.at(end + 1) == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
    return lines;
}

TextLines ReadTextLines(const QString &relativeName, int maxLines)
{
    TextLines result;
    const QString path = AppPath(relativeName);
    const QFileInfo info(path);
    if (!info.exists()) {
        result.problem = DataProblem{relativeName, 0, QStringLiteral("το αρχείο δεν βρέθηκε.")};
        return result;
    }
    if (info.size() > MaxDataFileBytes) {
        result.problem = DataProblem{relativeName, 0,
                                     QStringLiteral("το αρχείο είναι πολύ μεγάλο για αρχείο δεδομένων.")};
        return result;
    }
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        result.problem = DataProblem{relativeName, 0, QStringLiteral("το αρχείο δεν μπορεί να διαβαστεί.")};
        return result;
    }
    const QByteArray bytes = file.read(MaxDataFileBytes + 1);
    if (bytes.size() > MaxDataFileBytes) {
        result.problem = DataProblem{relativeName, 0,
                                     QStringLiteral("το αρχείο είναι πολύ μεγάλο για αρχείο δεδομένων.")};
        return result;
    }
    result.lines = DecodeTextLines(bytes, maxLines);
    return result;
}

QStringList CutAt(const QString &line, QChar separator)
{
    return line.split(separator, Qt::KeepEmptyParts);
}
