// The workshop's pictures: finding the differences of a 300 x 300 pair, and a phone's
// 4000 x 3000 JPEG made into a puzzle picture, from the chosen file to the written one.
// diatrofi_bench_teacher_pictures [RUNS]

#include "median.h"

#include "core/modules.h"
#include "teacher/pictures/differencefinder.h"
#include "teacher/pictures/picturefiles.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// Red grows across and green down; blue is 0, 90 or 180 in bands that step every 37 pixels across
// and 23 down, so at x 40, y 0 it is 90.
QImage scene(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y,
                           qRgb(x * 255 / size.width(), y * 255 / size.height(),
                                ((x / 37 + y / 23) % 3) * 90));
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // At least 10 runs, even if the argument is smaller or not a number, since atoi then gives 0.
    const int runs = qMax(10, argc > 1 ? atoi(argv[1]) : 10);
    QTemporaryDir kit;
    QDir(kit.path()).mkpath(QStringLiteral("files"));
    setAppFolder(kit.path());

    const QImage right = scene({300, 300});
    QImage changed = right;
    {
        QPainter painter(&changed);
        // Five 24 x 24 white squares on a diagonal, from (20, 30) to (240, 230), all inside the
        // 300 x 300 picture.
        for (int i = 0; i < 5; ++i)
            painter.fillRect(QRect(20 + 55 * i, 30 + 50 * i, 24, 24), Qt::white);
    }
    Measure("FindDifferences: 300 x 300 pair, five changes", 20 * runs,
            [&] { findDifferences(right, changed); });

    const QString photo = QDir(kit.path()).filePath(QStringLiteral("photo.jpg"));
    scene({4000, 3000}).save(photo, "JPEG", 90);
    const QString files = QDir(kit.path()).filePath(QStringLiteral("files"));
    Measure("puzzle picture: 4000 x 3000 JPEG read, framed, written", runs, [&] {
        const Photo read = readPhoto(photo);
        const QImage picture = puzzlePicture(read.image, largestCentredSquare(read.image.size()));
        const QString bmp = QStringLiteral(".bmp");
        // The written file is removed after each run, so the next run finds the same free name and
        // writes anew.
        const QString name = freePictureStem(files, QStringLiteral("eikona"), {bmp}) + bmp;
        if (writeNewPicture(picture, files, name))
            qFatal("the picture was not written");
        QFile::remove(QDir(files).filePath(name));
    });
    // Clears the app folder before the temporary kit's folder is removed on return.
    setAppFolder(QString());
    return 0;
}
