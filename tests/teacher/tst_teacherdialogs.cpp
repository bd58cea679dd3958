#include "games/differences/diffwindow.h"
#include "games/puzzle/puzzlewindow.h"
#include "player.h"
#include "scriptedmessageboxes.h"
#include "scriptedrandom.h"
#include "teacher/pictures/differencepairdialog.h"
#include "teacher/pictures/puzzlepicturedialog.h"
#include "testkit.h"
#include "ui/htmlview.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>

namespace {

QImage scene(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), 90));
    return image;
}

void drag(QWidget *widget, QPoint from, QPoint to)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    QTest::mouseMove(widget, (from + to) / 2);
    QTest::mouseMove(widget, to);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
}

} // namespace

class TestTeacherDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { HtmlView::setRenderingEnabled(false); }
    void makesAPuzzlePictureAndAPairAndPlaysThem();
};

void TestTeacherDialogs::makesAPuzzlePictureAndAPairAndPlaysThem()
{
    TestKit kit;
    ScriptedMessageBoxes boxes;
    ScriptedRandom random({0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                           0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    QVERIFY(scene({640, 480}).save(kit.filePath(QStringLiteral("photo.png"))));

    // The puzzle: the frame moved 40 pixels left, then its bottom-right corner drawn in by 100.
    PuzzlePictureDialog puzzle(kit.path());
    QRect moved, sized;
    WhenReady([&] { return puzzle.isVisible(); },
              [&] {
                  puzzle.openPhoto(kit.filePath(QStringLiteral("photo.png")));
                  auto *view = puzzle.findChild<FrameView *>(QStringLiteral("photo"));
                  const QRect frame = view->frameOnScreen();
                  drag(view, frame.center(), frame.center() - QPoint(40, 0));
                  moved = puzzle.frame();
                  drag(view, view->frameOnScreen().bottomRight(),
                       view->frameOnScreen().bottomRight() - QPoint(100, 100));
                  sized = puzzle.frame();
                  ClickAt(Control(&puzzle, QStringLiteral("ok")));
              });
    QCOMPARE(puzzle.exec(), int(QDialog::Accepted));
    QCOMPARE(moved, QRect(40, 0, 480, 480));
    QCOMPARE(sized, QRect(40, 0, 380, 380));
    QCOMPARE(puzzle.line(), QStringLiteral("eikona1.bmp"));
    QCOMPARE(QImage(kit.filePath(QStringLiteral("files/eikona1.bmp"))).size(), QSize(280, 280));
    // The workshop adds the line; the game plays the picture.
    QVERIFY(kit.writeGreek(QStringLiteral("files/puzzle.txt"), puzzle.line() + "\r\n"));
    PuzzleWindow puzzleGame(random);
    QVERIFY(RunModal(puzzleGame, [] {}));
    QCOMPARE(puzzleGame.game().ChosenPictureFile(), QStringLiteral("files\\eikona1.bmp"));

    // The pair: three changes in a copy twice the game's size.
    QImage changed = scene({600, 600});
    QPainter(&changed).fillRect(QRect(100, 100, 40, 40), Qt::white);
    QPainter(&changed).fillRect(QRect(400, 200, 40, 40), Qt::white);
    QPainter(&changed).fillRect(QRect(300, 460, 40, 40), Qt::white);
    QVERIFY(scene({600, 600}).save(kit.filePath(QStringLiteral("right.png"))));
    QVERIFY(changed.save(kit.filePath(QStringLiteral("changed.png"))));
    DifferencePairDialog pair(kit.path());
    QList<QPoint> proposed;
    QList<int> awayIsAProblem;
    int attempts = 0;
    QString counter;
    WhenReady([&] { return pair.isVisible(); },
              [&] {
                  pair.openPictures(kit.filePath(QStringLiteral("right.png")),
                                    kit.filePath(QStringLiteral("changed.png")));
                  proposed = pair.places();
                  auto *left = Control(&pair, QStringLiteral("changedPicture"));
                  auto *right = Control(&pair, QStringLiteral("rightPicture"));
                  drag(left, proposed[0], QPoint(20, 280));
                  awayIsAProblem = pair.problems();
                  drag(right, QPoint(20, 280), proposed[0]);
                  QTest::mouseClick(right, Qt::RightButton, {}, proposed[2]);
                  attempts = pair.attempts();
                  WhenReady(
                      [] {
                          return IsActiveModal(QApplication::activeModalWidget()) &&
                                 QApplication::activeModalWidget()->objectName() == "Diff";
                      },
                      [&] {
                          QWidget *game = QApplication::activeModalWidget();
                          counter = Control<QLabel>(game, QStringLiteral("Label2"), 0)->text();
                          game->close();
                      });
                  ClickAt(Control(&pair, QStringLiteral("try")));
                  ClickAt(Control(&pair, QStringLiteral("ok")));
              });
    QCOMPARE(pair.exec(), int(QDialog::Accepted));
    QCOMPARE(proposed.size(), 3);
    QCOMPARE(awayIsAProblem, QList<int>{0});
    QCOMPARE(attempts, 4);
    QCOMPARE(counter, QStringLiteral("2"));
    QVERIFY(pair.line().startsWith(QStringLiteral("diff1_sosto.bmp|diff1_lathos.bmp|")));
    QCOMPARE(pair.writtenFiles().size(), 2);
    QVERIFY(kit.writeGreek(QStringLiteral("files/diff.txt"), pair.line() + "\r\n"));
    DiffWindow diffGame(random);
    QVERIFY(RunModal(diffGame, [] {}));
    QCOMPARE(diffGame.game().Pair().Count, 2);
    QCOMPARE(diffGame.game().Pair().Attempts, 4);
}

QTEST_MAIN(TestTeacherDialogs)
#include "tst_teacherdialogs.moc"
