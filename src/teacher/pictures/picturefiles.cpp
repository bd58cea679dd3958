#include "teacher/pictures/picturefiles.h"

#include "core/modules.h"
#include "core/safewrite.h"
#include "games/differences/diffgame.h"
#include "games/puzzle/puzzlegame.h"
#include "ui/pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int WorkingSide = 1200;

} // namespace

Photo readPhoto(const QString &path)
{
    Photo result;
    const QString shown = QFileInfo(path).fileName();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    const bool jpeg = reader.format() == "jpeg";
    // A photograph may come from anywhere: the kit's rule that a picture lies in its files
    // folder is not for it. A JPEG is decoded small, so its full size is no reason to refuse it.
    if (auto problem =
            checkPictureHeaderAt(path, shown, jpeg ? QSize(WorkingSide, WorkingSide) : QSize())) {
        result.problem = problem;
        return result;
    }
    // A photograph far larger than the games' pictures is decoded at a half, a quarter or an
    // eighth of its size, which a JPEG decodes in a fraction of the time, keeping at least
    // WorkingSide pixels across (still enough for a square of a quarter of it at 280 x 280) or
    // as small as it must be to fit the memory a picture may take.
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    const auto bytes = [&](int fraction) {
        return qint64(size.width() / fraction) * (size.height() / fraction) * 4;
    };
    int fraction = 1;
    if (jpeg && size.isValid())
        while (fraction < 8 && (qMin(size.width(), size.height()) / (2 * fraction) >= WorkingSide ||
                                (limit > 0 && bytes(fraction) > limit)))
            fraction *= 2;
    if (size.isValid() && limit > 0 && bytes(fraction) > limit) {
        result.problem = DataProblem{shown, 0, QStringLiteral("η εικόνα είναι πολύ μεγάλη.")};
        return result;
    }
    if (fraction > 1)
        reader.setScaledSize(size / fraction);
    result.image = reader.read();
    if (result.image.isNull()) {
        result.problem = DataProblem{shown, 0, QStringLiteral("η εικόνα δεν μπορεί να διαβαστεί.")};
    } else if (result.image.hasAlphaChannel()) {
        // The games' pictures have no transparency: what is clear shows on white, as on paper.
        QImage opaque(result.image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter(&opaque).drawImage(0, 0, result.image);
        result.image = opaque;
    }
    return result;
}

QString photoFilter()
{
    return QStringLiteral("Εικόνες (*.jpg *.jpeg *.png *.bmp *.gif *.webp *.JPG *.JPEG *.PNG "
                          "*.BMP *.GIF *.WEBP);;Όλα τα αρχεία (*)");
}

QRect largestCentredSquare(QSize size)
{
    const int side = qMin(size.width(), size.height());
    return QRect((size.width() - side) / 2, (size.height() - side) / 2, side, side);
}

QImage squarePicture(const QImage &image, const QRect &square, int side)
{
    const QRect part = square & image.rect();
    if (part.isEmpty())
        return {};
    return image.copy(part)
        .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

QImage puzzlePicture(const QImage &photo, const QRect &square)
{
    return squarePicture(photo, square, PuzzleGame::DesignPictureSize.width());
}

PreparedPair preparePair(const QImage &right, const QImage &changed)
{
    const QRect shared(QPoint(0, 0), right.size().boundedTo(changed.size()));
    const QRect square = largestCentredSquare(shared.size());
    return {squarePicture(right, square, DiffGame::PictureSize),
            squarePicture(changed, square, DiffGame::PictureSize)};
}

QString freePictureStem(const QString &folder, const QString &stem, const QStringList &suffixes)
{
    const QDir dir(folder);
    for (int n = 1;; ++n) {
        const QString candidate = stem + QString::number(n);
        // Any file of that name, whatever the case of its letters (name filters ignore it): a
        // kit copied to a Windows machine must not find two pictures under one name.
        const bool taken = std::any_of(suffixes.begin(), suffixes.end(), [&](const QString &s) {
            return !dir.entryList({candidate + s}, QDir::AllEntries | QDir::Hidden | QDir::System)
                        .isEmpty();
        });
        if (!taken)
            return candidate;
    }
}

std::optional<QString> writeNewPicture(const QImage &picture, const QString &folder,
                                       const QString &name)
{
    // Made whole in memory first: then every byte of it is written and checked, and a picture
    // the disk cuts short is not left behind.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    if (!picture.save(&bytes, "BMP"))
        return QStringLiteral("Η εικόνα %1 δεν μπορεί να γραφτεί: δεν έγινε εικόνα BMP.").arg(name);
    const SafeWrite written =
        writeFileSafely(QDir(folder).filePath(name), bytes.data(), SafeWriteMode::CreateNew);
    if (!written.ok())
        return QStringLiteral("Η εικόνα %1 δεν μπορεί να γραφτεί: %2").arg(name, written.why);
    return std::nullopt;
}
