#include "ui/pictures.h"

#include "core/datafile.h"

#include <QBuffer>
#include <QImageReader>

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
    result.image = reader.read();
    if (result.image.isNull())
        result.problem =
            DataProblem{relativeName, 0, QStringLiteral("η εικόνα δεν μπορεί να διαβαστεί.")};
    return result;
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
