// Opening the puzzle: reading the picture list, loading the chosen picture, scaling it to the
// board's 280 x 280, cutting it into sixteen pieces and dealing them, for a picture of the
// board's size and for a 4000 x 3000 photograph (BMP and JPEG); then the whole window until it
// has painted.
// Runs offscreen with the HTML strip off: diatrofi_bench_puzzle [RUNS]

#include "median.h"

#include "core/modules.h"
#include "core/randomsource.h"
#include "games/puzzle/puzzlewindow.h"
#include "ui/htmlview.h"
#include "ui/pictureclip.h"
#include "ui/pictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// A picture with detail everywhere, so neither the encoder nor the scaler has it easy.
QImage testPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int y = 0; y < size.height(); y += 20)
        for (int x = 0; x < size.width(); x += 20)
            painter.fillRect(x, y, 20, 20, QColor::fromHsv((x + 3 * y) % 360, 200, 230));
    return image;
}

bool writeList(const QTemporaryDir &kit, const QString &name)
{
    QFile list(kit.filePath(QStringLiteral("files/puzzle.txt")));
    return list.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           list.write(name.toLatin1() + "\r\n") > 0;
}

// Closes the window once it has painted, so showModal times the whole opening.
class CloseWhenPainted : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, static_cast<QWidget *>(watched), &QWidget::close);
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 30;
    HtmlView::setRenderingEnabled(false);

    QTemporaryDir kit;
    QDir(kit.path()).mkpath(QStringLiteral("files"));
    setAppFolder(kit.path());
    const struct
    {
        const char *label;
        QString name;
        QSize size;
    } pictures[] = {{"280 x 280 BMP", QStringLiteral("small.bmp"), QSize(280, 280)},
                    {"4000 x 3000 BMP", QStringLiteral("large.bmp"), QSize(4000, 3000)},
                    {"4000 x 3000 JPEG", QStringLiteral("large.jpg"), QSize(4000, 3000)}};
    for (const auto &picture : pictures)
        if (!testPicture(picture.size).save(kit.filePath(QStringLiteral("files/") + picture.name)))
            return 1;

    GeneratorRandom random;
    random.seed(secondsSinceMidnight());
    for (const auto &picture : pictures) {
        if (!writeList(kit, picture.name))
            return 1;
        const QString file = PuzzleGame::pictureFile(picture.name);
        const QByteArray label = QByteArray(" ") + picture.label;
        Measure(("load at its own size" + label).constData(), runs,
                [&] { loadImage(Kit::program(), file); });
        Measure(("load scaled to 280 x 280" + label).constData(), runs,
                [&] { loadImage(Kit::program(), file, PuzzleGame::DesignPictureSize); });
        const QImage image = loadImage(Kit::program(), file).image;
        Measure(("scale and cut" + label).constData(), runs, [&] {
            const PictureClip clip(image, PuzzleGame::Rows, PuzzleGame::Columns,
                                   PuzzleGame::DesignPictureSize);
            for (int c = 0; c < PuzzleGame::Pieces; ++c)
                QPixmap::fromImage(clip.cell(PuzzleGame::cellRow(c), PuzzleGame::cellColumn(c)));
        });
        Measure(("read the list, choose and deal" + label).constData(), runs, [&] {
            PuzzleGame game(random);
            game.LoadPictureNames(Kit::program());
            game.ChoosePicture();
            game.DealPieces();
        });
        PuzzleWindow window(random);
        CloseWhenPainted closer;
        window.installEventFilter(&closer);
        Measure(("the window open and painted" + label).constData(), runs,
                [&] { window.showModal(); });
    }
    return 0;
}
