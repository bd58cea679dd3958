/*
 * Drives the teacher's picture dialogs the way a user clicks and drags, then plays what they made
 * in the games. Each dialog runs modally through exec(), so the steps inside it are scheduled with
 * WhenReady beforehand and run from the dialog's own event loop. Values recorded inside are
 * checked only after exec returns. The game windows then read the line written into the TestKit
 * folder, with ScriptedRandom fixing their draws and ScriptedMessageBoxes answering any question
 * with its defaults.
 */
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

// A gradient: red grows to the right and green downwards, with blue fixed at 90. Each point
// differs from its neighbours, so a white square stands out. For example, at x = width/2 red is
// about 127.
QImage scene(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), 90));
    return image;
}

// Press, one move to the midpoint, a move to the end, then release, so a widget that follows mouse
// moves sees motion before the button comes up.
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
    // Set once before any test, so no HtmlView made by the games renders.
    void initTestCase() { HtmlView::setRenderingEnabled(false); }
    void makesAPuzzlePictureAndAPairAndPlaysThem();
    void marksReadablyAndSaysWhatWillNotLookRight();
};

void TestTeacherDialogs::makesAPuzzlePictureAndAPairAndPlaysThem()
{
    TestKit kit;
    ScriptedMessageBoxes boxes;
    // Eighteen zero draws. Any draw past them also returns 0, but is counted as an overrun.
    ScriptedRandom random({0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                           0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    QVERIFY(scene({640, 480}).save(kit.filePath(QStringLiteral("photo.png"))));

    // The puzzle: the frame moved 40 pixels left, then its bottom-right corner drawn in by 100.
    PuzzlePictureDialog puzzle(*catalogueGame(QStringLiteral("Puzzle")), kit.path());
    QRect moved, sized;
    // These steps run only once exec() below shows the dialog; the values they record are checked
    // after exec returns.
    WhenReady([&] { return puzzle.isVisible(); },
              [&] {
                  puzzle.openPhoto(kit.filePath(QStringLiteral("photo.png")));
                  auto *view = puzzle.findChild<FrameView *>(QStringLiteral("photo"));
                  // The drags are made in view coordinates, around the frame as the view draws it.
                  const QRect frame = view->frameOnScreen();
                  drag(view, frame.center(), frame.center() - QPoint(40, 0));
                  moved = puzzle.frame();
                  drag(view, view->frameOnScreen().bottomRight(),
                       view->frameOnScreen().bottomRight() - QPoint(100, 100));
                  sized = puzzle.frame();
                  // The OK click ends exec().
                  ClickAt(Control(&puzzle, QStringLiteral("ok")));
              });
    QCOMPARE(puzzle.exec(), int(QDialog::Accepted));
    // A 480 square centred in the 640-wide photo starts at x 80; moving it 40 to the left puts it
    // at x 40.
    QCOMPARE(moved, QRect(40, 0, 480, 480));
    // Drawing the corner in by 100 shrinks both sides: 480 − 100 = 380, with the top-left corner
    // unchanged.
    QCOMPARE(sized, QRect(40, 0, 380, 380));
    QCOMPARE(puzzle.line(), QStringLiteral("eikona1.bmp"));
    // The written picture is 280 by 280, not the 380 of the frame.
    QCOMPARE(QImage(kit.filePath(QStringLiteral("files/eikona1.bmp"))).size(), QSize(280, 280));
    // The workshop adds the line; the game plays the picture.
    QVERIFY(kit.writeGreek(QStringLiteral("files/puzzle.txt"), puzzle.line() + "\r\n"));
    PuzzleWindow puzzleGame(random);
    // Nothing is done inside: RunModal closes the window once it takes input, and by then the game
    // has chosen its picture.
    QVERIFY(RunModal(puzzleGame, [] {}));
    // The game names the file with a backslash separator.
    QCOMPARE(puzzleGame.game().chosenPictureFile(), QStringLiteral("files\\eikona1.bmp"));

    // The pair: three changes in a copy twice the game's size.
    QImage changed = scene({600, 600});
    // Three 40 by 40 white squares are painted on the 600 by 600 copy; the right picture is the
    // same scene without them.
    QPainter(&changed).fillRect(QRect(100, 100, 40, 40), Qt::white);
    QPainter(&changed).fillRect(QRect(400, 200, 40, 40), Qt::white);
    QPainter(&changed).fillRect(QRect(300, 460, 40, 40), Qt::white);
    QVERIFY(scene({600, 600}).save(kit.filePath(QStringLiteral("right.png"))));
    QVERIFY(changed.save(kit.filePath(QStringLiteral("changed.png"))));
    // The pair is tried in the kit being edited, not in the one the workshop stands in.
    setAppFolder(QString());
    DifferencePairDialog pair(*catalogueGame(QStringLiteral("Diff")), kit.path());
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
                  // The first place is dragged to (20, 280), where the pictures do not differ, and
                  // the dialog then lists it as problem 0.
                  drag(left, proposed[0], QPoint(20, 280));
                  awayIsAProblem = pair.problems();
                  // The place is dragged back, on the other picture, to where it was.
                  drag(right, QPoint(20, 280), proposed[0]);
                  // A right click removes the third place, which leaves two.
                  QTest::mouseClick(right, Qt::RightButton, {}, proposed[2]);
                  attempts = pair.attempts();
                  // Scheduled before the try click, because that click opens the Diff game modally
                  // and returns only after the game closes. The inner step reads the game's
                  // counter and closes it.
                  WhenReady(
                      [] {
                          return IsActiveModal(QApplication::activeModalWidget()) &&
                                 QApplication::activeModalWidget()->objectName() == "Diff";
                      },
                      [&] {
                          QWidget *game = QApplication::activeModalWidget();
                          // Expected to show 2, the places left after one was removed.
                          counter = Control<QLabel>(game, QStringLiteral("Label2"), 0)->text();
                          game->close();
                      });
                  ClickAt(Control(&pair, QStringLiteral("try")));
                  // These clicks run after the game has closed; OK accepts the dialog and ends
                  // exec().
                  ClickAt(Control(&pair, QStringLiteral("ok")));
              });
    QCOMPARE(pair.exec(), int(QDialog::Accepted));
    setAppFolder(kit.path());
    QCOMPARE(proposed.size(), 3);
    QCOMPARE(awayIsAProblem, QList<int>{0});
    QCOMPARE(attempts, 4);
    QCOMPARE(counter, QStringLiteral("2"));
    // The line starts with the two picture names the dialog wrote, separated by |.
    QVERIFY(pair.line().startsWith(QStringLiteral("diff1_sosto.bmp|diff1_lathos.bmp|")));
    QCOMPARE(pair.writtenFiles().size(), 2);
    QVERIFY(kit.writeGreek(QStringLiteral("files/diff.txt"), pair.line() + "\r\n"));
    DiffWindow diffGame(random);
    QVERIFY(RunModal(diffGame, [] {}));
    // The game reads the pair back with 2 differences and 4 attempts.
    QCOMPARE(diffGame.game().pair().Count, 2);
    QCOMPARE(diffGame.game().pair().Attempts, 4);
}

void TestTeacherDialogs::marksReadablyAndSaysWhatWillNotLookRight()
{
    TestKit kit;
    ScriptedMessageBoxes boxes;
    // Six changes, the smallest left over.
    QImage changed = scene({300, 300});
    // The squares shrink from 30 to 8 pixels; leftOver() is expected to hold exactly one circle.
    for (const QRect &r : {QRect(20, 20, 30, 30), QRect(200, 20, 28, 28), QRect(20, 200, 26, 26),
                           QRect(200, 200, 24, 24), QRect(120, 250, 22, 22), QRect(250, 120, 8, 8)})
        QPainter(&changed).fillRect(r, Qt::white);
    QVERIFY(scene({300, 300}).save(kit.filePath(QStringLiteral("right.png"))));
    QVERIFY(changed.save(kit.filePath(QStringLiteral("changed.png"))));
    DifferencePairDialog pair(*catalogueGame(QStringLiteral("Diff")), kit.path());
    // Shown without exec, so the clicks go straight to the view and the test carries on in
    // sequence.
    pair.show();
    QVERIFY(pair.openPictures(kit.filePath(QStringLiteral("right.png")),
                              kit.filePath(QStringLiteral("changed.png"))));
    QCOMPARE(pair.leftOver().size(), 1);
    auto *view = Control<PairView>(&pair, QStringLiteral("rightPicture"));
    // One proposed place taken off; a new one on the left-over circle takes the circle away.
    QTest::mouseClick(view, Qt::RightButton, {}, pair.places()[4]);
    QTest::mouseClick(view, Qt::LeftButton, {}, pair.leftOver()[0].centre);
    QCOMPARE(pair.places().size(), 5);
    QVERIFY(pair.leftOver().isEmpty());
    // Two places close together keep their numbers apart, inside the picture.
    QTest::mouseClick(view, Qt::RightButton, {}, pair.places()[4]);
    QTest::mouseClick(view, Qt::RightButton, {}, pair.places()[3]);
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(111, 100));
    const QList<QRect> labels = view->numberLabels();
    QCOMPARE(labels.size(), 5);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        // Every label must lie inside the view and no two may overlap. A failure names the pair by
        // their numbers counted from 1.
        QVERIFY(view->rect().contains(labels[i]));
        for (qsizetype j = 0; j < i; ++j)
            QVERIFY2(!labels[i].intersects(labels[j]),
                     qPrintable(QStringLiteral("%1 and %2").arg(i + 1).arg(j + 1)));
    }
    pair.reject();

    // A photo smaller than the puzzle's picture is said to look blurred.
    QVERIFY(scene({200, 150}).save(kit.filePath(QStringLiteral("small.png"))));
    PuzzlePictureDialog puzzle(*catalogueGame(QStringLiteral("Puzzle")), kit.path());
    // openPhoto works without the dialog being shown; the label is read directly afterwards.
    QVERIFY(puzzle.openPhoto(kit.filePath(QStringLiteral("small.png"))));
    QVERIFY2(Control<QLabel>(&puzzle, QStringLiteral("sharpness"))
                 ->text()
                 .contains(QStringLiteral("θολή")),
             qPrintable(Control<QLabel>(&puzzle, QStringLiteral("sharpness"))->text()));
}

QTEST_MAIN(TestTeacherDialogs)
#include "tst_teacherdialogs.moc"
