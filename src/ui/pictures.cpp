#include "ui/pictures.h"

#include "core/modules.h"

#include <QFileInfo>
#include <QImageReader>

Picture LoadPicture(const QString &relativeName)
{
    Picture result;
    const QString path = AppPath(relativeName);
    if (!QFileInfo(path).isFile()) {
        result.problem = DataProblem{relativeName, 0, QStringLiteral("η εικόνα δεν βρέθηκε.")};
        return result;
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        result.problem = DataProblem{relativeName, 0,
                                     QStringLiteral("η εικόνα δεν μπορεί να διαβαστεί.")};
        return result;
    }
    result.pixmap = QPixmap::fromImage(image);
    return result;
}
