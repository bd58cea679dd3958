#include "ui/pictures.h"

#include "core/datafile.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

namespace {

// The decoders of BMP and JPEG fill a picture whose file ends too soon without saying so; a
// teacher's copy cut short would show as a half-grey picture. Their files say how long they are.
bool looksComplete(const QByteArray &bytes, const QByteArray &format)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qint64 size = bytes.size();
    if (format == "bmp" && size >= 26) {
        const qint64 offset = qFromLittleEndian<quint32>(data + 10);
        const quint32 header = qFromLittleEndian<quint32>(data + 14);
        qint64 width = 0, height = 0, bits = 0, compression = 0;
        if (header == 12) { // the old core header
            width = qFromLittleEndian<quint16>(data + 18);
            height = qFromLittleEndian<quint16>(data + 20);
            bits = qFromLittleEndian<quint16>(data + 24);
        } else if (header >= 40 && size >= 34) {
            width = qFromLittleEndian<qint32>(data + 18);
            height = qAbs(qint64(qFromLittleEndian<qint32>(data + 22)));
            bits = qFromLittleEndian<quint16>(data + 28);
            compression = qFromLittleEndian<quint32>(data + 30);
        } else {
            return true;
        }
        // Run-length pictures have no fixed length; the others are rows of whole words.
        if (compression != 0 && compression != 3 && compression != 6)
            return true;
        const qint64 stride = (width * bits + 31) / 32 * 4;
        return size >= offset + stride * height;
    }
    if (format == "jpeg") {
        // The end-of-picture marker comes after the last scan (a thumbnail has its own earlier).
        return bytes.lastIndexOf("\xFF\xD9") > bytes.lastIndexOf("\xFF\xDA");
    }
    return true;
}

} // namespace

PictureImage LoadImage(const QString &relativeName, QSize scaledTo)
{
    PictureImage result;
    FileBytes file = ReadKitFile(relativeName, MaxPictureFileBytes, KitFileKind::Picture);
    if (!file.ok()) {
        result.problem = file.problem;
        return result;
    }
    QBuffer buffer(&file.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (!scaledTo.isEmpty())
        reader.setScaledSize(scaledTo);
    const QByteArray format = reader.format(); // told by the content; gone after reading
    result.image = reader.read();
    if (result.image.isNull())
        result.problem =
            DataProblem{relativeName, 0, QStringLiteral("η εικόνα δεν μπορεί να διαβαστεί.")};
    else if (!looksComplete(file.bytes, format))
        result.problem = DataProblem{relativeName, 0,
                                     QStringLiteral("η εικόνα είναι κομμένη: το αρχείο τελειώνει "
                                                    "πριν από το τέλος της.")};
    if (result.problem)
        result.image = QImage();
    return result;
}

std::optional<DataProblem> CheckPicture(const QString &relativeName)
{
    FileBytes file = ReadKitFile(relativeName, MaxPictureFileBytes, KitFileKind::Picture);
    if (!file.ok())
        return file.problem;
    QBuffer buffer(&file.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format.isEmpty() || !reader.size().isValid())
        return DataProblem{relativeName, 0, QStringLiteral("η εικόνα δεν μπορεί να διαβαστεί.")};
    if (!looksComplete(file.bytes, format))
        return DataProblem{relativeName, 0,
                           QStringLiteral("η εικόνα είναι κομμένη: το αρχείο τελειώνει πριν από "
                                          "το τέλος της.")};
    return std::nullopt;
}

Picture LoadPicture(const QString &relativeName)
{
    Picture result;
    const PictureImage loaded = LoadImage(relativeName);
    result.problem = loaded.problem;
    if (loaded.ok())
        result.pixmap = QPixmap::fromImage(loaded.image);
    return result;
}
