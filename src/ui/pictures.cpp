#include "ui/pictures.h"

#include "core/datafile.h"

#include <QBuffer>
#include <QImageReader>
#include <QSet>
#include <QtEndian>

#include <vector>

namespace {

// The decoders of BMP and JPEG fill a picture whose file ends too soon without saying so; a
// teacher's copy cut short would show as a half-grey picture. Their files say how long they are;
// a PNG ends with its IEND chunk.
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
    if (format == "png") // told before decoding, so the decoder never complains of it
        return bytes.lastIndexOf("IEND") > 8;
    return true;
}

// Whether bytes are a BMP whose header alone tells that it decodes: rows of 24 or 32-bit
// colours, uncompressed, without a palette, all in the file (looksComplete), where any bytes
// are colours, and small enough to be decoded whole. Any other picture is decoded to be known.
bool decodesByItsHeader(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    if (bytes.size() < 54 || !bytes.startsWith("BM") || qFromLittleEndian<quint32>(data + 14) < 40)
        return false;
    const quint16 bits = qFromLittleEndian<quint16>(data + 28);
    const qint64 width = qFromLittleEndian<qint32>(data + 18);
    const qint64 height = qAbs(qint64(qFromLittleEndian<qint32>(data + 22)));
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    return (bits == 24 || bits == 32) && qFromLittleEndian<quint32>(data + 30) == 0 && width > 0 &&
           height > 0 && (limit <= 0 || width * height * 4 <= limit);
}

// The largest part of a picture of size, centred, with the proportions of shape.
QRect centredPart(QSize size, QSize shape)
{
    const qint64 w = size.width(), h = size.height();
    if (w * shape.height() > h * shape.width()) {
        const qint64 part =
            qMax<qint64>(1, (h * shape.width() + shape.height() / 2) / shape.height());
        return QRect(int((w - part) / 2), 0, int(part), int(h));
    }
    const qint64 part = qMax<qint64>(1, (w * shape.height() + shape.width() / 2) / shape.width());
    return QRect(0, int((h - part) / 2), int(w), int(part));
}

// A large uncompressed 24-bit BMP wanted at a much smaller size (a photograph saved as BMP is
// tens of megabytes): its centred part of the wanted proportions, scaled straight from the
// file's rows instead of decoded whole first. Null for any other picture, or one whose rows do
// not all lie in the file. A BMP has no orientation of its own to apply.
QImage scaledFromBmpRows(const QByteArray &bytes, QSize scaledTo)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qint64 size = bytes.size();
    if (size < 54 || !bytes.startsWith("BM") || qFromLittleEndian<quint32>(data + 14) < 40 ||
        qFromLittleEndian<quint16>(data + 28) != 24 || qFromLittleEndian<quint32>(data + 30) != 0)
        return {};
    const qint64 offset = qFromLittleEndian<quint32>(data + 10);
    const qint64 width = qFromLittleEndian<qint32>(data + 18);
    const qint32 rawHeight = qFromLittleEndian<qint32>(data + 22);
    const qint64 height = qAbs(qint64(rawHeight));
    const qint64 stride = (width * 3 + 3) / 4 * 4;
    if (width <= 0 || height == 0 || width > 32768 || height > 32768 ||
        offset + stride * height > size)
        return {};
    const QRect part = centredPart(QSize(int(width), int(height)), scaledTo);
    if (qint64(part.width()) * part.height() < 4 * qint64(scaledTo.width()) * scaledTo.height())
        return {};
    // Each pixel of the result is the average of the block of the picture it covers.
    const int outWidth = scaledTo.width();
    const int outHeight = scaledTo.height();
    QImage scaled(scaledTo, QImage::Format_RGB32);
    std::vector<qint64> columnStart(outWidth + 1);
    for (int ox = 0; ox <= outWidth; ++ox)
        columnStart[ox] = part.x() + qint64(part.width()) * ox / outWidth;
    std::vector<quint32> sums(size_t(outWidth) * 3);
    for (int oy = 0; oy < outHeight; ++oy) {
        const qint64 y0 = part.y() + qint64(part.height()) * oy / outHeight;
        const qint64 y1 = qMax(y0 + 1, part.y() + qint64(part.height()) * (oy + 1) / outHeight);
        std::fill(sums.begin(), sums.end(), 0u);
        for (qint64 y = y0; y < y1; ++y) {
            // Rows are stored from the bottom up unless the height is negative.
            const uchar *row = data + offset + stride * (rawHeight > 0 ? height - 1 - y : y);
            for (int ox = 0; ox < outWidth; ++ox) {
                quint32 *sum = &sums[size_t(ox) * 3];
                for (qint64 x = columnStart[ox]; x < columnStart[ox + 1]; ++x) {
                    sum[0] += row[3 * x];     // blue
                    sum[1] += row[3 * x + 1]; // green
                    sum[2] += row[3 * x + 2]; // red
                }
            }
        }
        auto *line = reinterpret_cast<QRgb *>(scaled.scanLine(oy));
        for (int ox = 0; ox < outWidth; ++ox) {
            const quint32 count = quint32((y1 - y0) * (columnStart[ox + 1] - columnStart[ox]));
            const quint32 *sum = &sums[size_t(ox) * 3];
            line[ox] = count ? qRgb(int(sum[2] / count), int(sum[1] / count), int(sum[0] / count))
                             : qRgb(0, 0, 0);
        }
    }
    return scaled;
}

// The picture in bytes (read from the file relativeName), decoded as the games show it.
PictureImage decodePicture(QByteArray bytes, const QString &relativeName, QSize scaledTo)
{
    PictureImage result;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);             // a photograph's own orientation
    const QByteArray format = reader.format(); // told by the content; gone after reading
    if (!scaledTo.isEmpty()) {
        // The clip and the scaling apply to the picture as stored, before it is turned upright.
        const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
        const QSize stored = turned ? scaledTo.transposed() : scaledTo;
        if (reader.size().isValid())
            reader.setClipRect(centredPart(reader.size(), stored));
        reader.setScaledSize(stored);
    }
    if (format == "bmp" && !scaledTo.isEmpty())
        result.image = scaledFromBmpRows(bytes, scaledTo);
    if (result.image.isNull())
        result.image = reader.read();
    if (result.image.isNull())
        result.problem =
            DataProblem{relativeName, 0, QStringLiteral("η εικόνα δεν μπορεί να διαβαστεί.")};
    else if (!looksComplete(bytes, format))
        result.problem = DataProblem{relativeName, 0,
                                     QStringLiteral("η εικόνα είναι κομμένη: το αρχείο τελειώνει "
                                                    "πριν από το τέλος της.")};
    if (result.problem)
        result.image = QImage();
    return result;
}

// What the header and the length of the picture in bytes say against it, without decoding it.
std::optional<DataProblem> headerProblem(QByteArray bytes, const QString &name, QSize scaledTo,
                                         QSize *size)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    QSize stored = reader.size();
    if (format.isEmpty() || !stored.isValid())
        return DataProblem{name, 0, QStringLiteral("η εικόνα δεν μπορεί να διαβαστεί.")};
    if (size)
        *size = reader.transformation() & QImageIOHandler::TransformationRotate90
                    ? stored.transposed()
                    : stored;
    // A picture decoded whole must fit the loader's allocation limit; a JPEG or a BMP wanted
    // smaller is decoded small.
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    const bool decodedSmall = !scaledTo.isEmpty() && (format == "jpeg" || format == "bmp");
    if (!decodedSmall && limit > 0 && qint64(stored.width()) * stored.height() * 4 > limit)
        return DataProblem{name, 0,
                           QStringLiteral("η εικόνα είναι πολύ μεγάλη (%1 × %2) για να φορτωθεί.")
                               .arg(stored.width())
                               .arg(stored.height())};
    if (!looksComplete(bytes, format))
        return DataProblem{name, 0,
                           QStringLiteral("η εικόνα είναι κομμένη: το αρχείο τελειώνει πριν από "
                                          "το τέλος της.")};
    return std::nullopt;
}

} // namespace

PictureImage loadImage(const Kit &kit, const QString &relativeName, QSize scaledTo)
{
    FileBytes file = readKitFile(kit, relativeName, MaxPictureFileBytes, KitFileKind::Picture);
    if (!file.ok()) {
        PictureImage result;
        result.problem = file.problem;
        return result;
    }
    return decodePicture(file.bytes, relativeName, scaledTo);
}

std::optional<DataProblem> checkPicture(const Kit &kit, const QString &relativeName, QSize scaledTo,
                                        QSize *size)
{
    FileBytes file = readKitFile(kit, relativeName, MaxPictureFileBytes, KitFileKind::Picture);
    if (!file.ok())
        return file.problem;
    if (auto problem = headerProblem(file.bytes, relativeName, scaledTo, size))
        return problem;
    // A header can be right and the data behind it broken: only decoding tells.
    if (decodesByItsHeader(file.bytes))
        return std::nullopt;
    // A photograph takes tens of milliseconds to decode, and a game checks every picture of its
    // file at each opening: a content that decoded once at a size is known by its hash after.
    static QSet<QByteArray> decodedBefore;
    const QByteArray key = QByteArray::number(quint64(qHash(file.bytes))) + ' ' +
                           QByteArray::number(file.bytes.size()) + ' ' +
                           QByteArray::number(scaledTo.width()) + 'x' +
                           QByteArray::number(scaledTo.height());
    if (decodedBefore.contains(key))
        return std::nullopt;
    auto problem = decodePicture(file.bytes, relativeName, scaledTo).problem;
    if (!problem)
        decodedBefore.insert(key);
    return problem;
}

std::optional<DataProblem> checkPictureHeaderAt(const QString &path, const QString &name,
                                                QSize scaledTo)
{
    FileBytes file = readFileAt(path, name, MaxPictureFileBytes, KitFileKind::Picture);
    if (!file.ok())
        return file.problem;
    return headerProblem(file.bytes, name, scaledTo, nullptr);
}

PictureCheck pictureCheck(const Kit &kit, QSize scaledTo)
{
    return [kit, scaledTo](const QString &file) { return checkPicture(kit, file, scaledTo); };
}

Picture loadPicture(const Kit &kit, const QString &relativeName)
{
    Picture result;
    const PictureImage loaded = loadImage(kit, relativeName);
    result.problem = loaded.problem;
    if (loaded.ok())
        result.pixmap = QPixmap::fromImage(loaded.image);
    return result;
}
