#include "games/differences/diffwindow.h"
#include "player.h"
#include "scriptedmessageboxes.h"
#include "scriptedrandom.h"
#include "testkit.h"
#include "ui/htmlview.h"
#include "ui/picturebox.h"

#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {

const QString Won = QStringLiteral("Κερδίσατε....");
const QRgb Plain = qRgb(200, 220, 200);
const QRgb Changed = qRgb(0, 0, 255);
const QColor Red(255, 0, 0);
// The pair of the tests: differences 1 and 2, where the left picture has blue squares.
const QPoint First(100, 100), Second(200, 150), Miss(40, 250);
const QString PairLine = QStringLiteral("r.bmp|l.bmp|100|100|200|150|0|0|0|0|0|0|2|3");

} // namespace

// The Diff window through real presses on its two pictures, with scripted draws and message
// boxes and a kit of its own: a pair whose left picture differs at two places.
class TestDiffWindow : public QObject
{
    Q_OBJECT

    TestKit m_kit;

    void writePairs(const QString &text)
    {
        QVERIFY(m_kit.writeGreek(QStringLiteral("files/diff.txt"), text));
    }
    static PictureBox *box(const DiffWindow &w, const char *name)
    {
        return Control<PictureBox>(&w, QLatin1String(name));
    }
    static QString label(const DiffWindow &w, const char *name, int index)
    {
        return Control<QLabel>(&w, QLatin1String(name), index)->text();
    }
    // A press of button at pixel place of the picture box name, as the player makes it.
    static void press(DiffWindow &w, const char *name, QPoint place,
                      Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(w.windowHandle(), button, Qt::NoModifier, box(w, name)->mapTo(&w, place));
    }
    // Whether the box shows a red mark of radius 10 pixels around place.
    static bool marked(const DiffWindow &w, const char *name, QPoint place)
    {
        const QImage seen = box(w, name)->grab().toImage();
        return QColor(seen.pixel(place + QPoint(10, 0))) == Red &&
               QColor(seen.pixel(place - QPoint(0, 10))) == Red;
    }

private slots:
    void initTestCase()
    {
        HtmlView::setRenderingEnabled(false);
        QVERIFY(m_kit.isValid());
        QImage right(300, 300, QImage::Format_RGB32);
        right.fill(Plain);
        QImage left = right;
        for (QPoint place : {First, Second})
            QPainter(&left).fillRect(QRect(place - QPoint(6, 6), QSize(13, 13)), QColor(Changed));
        QVERIFY(right.save(m_kit.filePath(QStringLiteral("files/r.bmp")), "BMP"));
        QVERIFY(left.save(m_kit.filePath(QStringLiteral("files/l.bmp")), "BMP"));
    }

    void pressesInEitherPictureFindMarkAndWin()
    {
        // The first two pairs' pictures are missing: they are left out before the draw, so r 0
        // draws the third pair, the one playable.
        writePairs(
            "a.bmp|b.bmp|1|1|0|0|0|0|0|0|0|0|1|1\r\nr.bmp|d.bmp|1|1|0|0|0|0|0|0|0|0|1|1\r\n" +
            PairLine);
        ScriptedRandom random({0.0f, 0.5f});
        ScriptedMessageBoxes boxes;
        DiffWindow w(random);
        QVERIFY(RunModal(w, [&] {
            QCOMPARE(box(w, "Picture1")->geometry(), QRect(8, 24, 300, 300));
            QCOMPARE(box(w, "image1")->geometry(), QRect(320, 24, 300, 300));
            QCOMPARE(box(w, "Picture1")->picture().toImage().pixel(First), Changed);
            QCOMPARE(box(w, "image1")->picture().toImage().pixel(First), Plain);
            QCOMPARE(label(w, "Label3", 0), QStringLiteral("ΣΩΣΤΟ")); // over the right picture
            QVERIFY(Control<QLabel>(&w, "Label3", 0)->x() > box(w, "image1")->x());
            QCOMPARE(label(w, "Label2", 0) + label(w, "Label2", 1) + label(w, "Label2", 2), "203");

            press(w, "Picture1", First + QPoint(9, -9));
            QCOMPARE(label(w, "Label2", 1), QStringLiteral("1"));
            QVERIFY(marked(w, "Picture1", First));
            QVERIFY(marked(w, "image1", First));
            QVERIFY(!marked(w, "image1", Second));
            press(w, "image1", First, Qt::RightButton); // found already: a miss
            QCOMPARE(label(w, "Label2", 2), QStringLiteral("2"));
            // One press, not two, and on the top row too, where the heading lies close above.
            DoubleClickAt(box(w, "Picture1"), {150, 0});
            QCOMPARE(label(w, "Label2", 2), QStringLiteral("1"));
            QVERIFY(marked(w, "image1", First)); // the marks stay
            press(w, "image1", Second, Qt::RightButton);
            QVERIFY(!w.isVisible());
        }));
        QCOMPARE(boxes.texts, QStringList{Won});
        QCOMPARE(boxes.kinds, QList<MessageBoxes::Kind>{MessageBoxes::Kind::Ok});
        // The next opening is a new game: no marks, no counts carried over.
        QVERIFY(RunModal(w, [&] {
            QVERIFY(!marked(w, "Picture1", First) && !marked(w, "image1", Second));
            QCOMPARE(label(w, "Label2", 1) + label(w, "Label2", 2), "03");
        }));
        QCOMPARE(random.draws(), 2);
    }

    // The keyboard alone: the cross-hair starts in the middle of the right picture and moves
    // 10 pixels a step, 1 with Shift; Enter presses where it is.
    void aDifferenceFoundByKeysAlone()
    {
        writePairs(PairLine);
        ScriptedRandom random({0.0f});
        DiffWindow w(random);
        QStringList seen;
        QVERIFY(RunModal(w, [&] {
            QWidget *aim = Control(&w, "crossHair");
            const QPoint right = box(w, "image1")->pos();
            for (int k = 0; k < 5; ++k) {
                PressAt(&w, Qt::Key_Left);
                PressAt(&w, Qt::Key_Up);
            }
            QCOMPARE(aim->geometry().center(), right + First);
            PressAt(&w, Qt::Key_Right, Qt::ShiftModifier);
            QCOMPARE(aim->geometry().center(), right + First + QPoint(1, 0));
            PressAt(&w, Qt::Key_Return);
            seen << label(w, "Label2", 1) << label(w, "Label2", 2)
                 << QString::number(marked(w, "Picture1", First) && marked(w, "image1", First));
            PressAt(&w, Qt::Key_Space); // the same place again: found already, a miss
            seen << label(w, "Label2", 1) << label(w, "Label2", 2);
        }));
        QCOMPARE(seen, (QStringList{"1", "3", "1", "1", "2"}));
    }

    void badDataKeepsTheWindowClosed_data()
    {
        QTest::addColumn<QString>("file"); // empty: no file at all
        QTest::addColumn<QString>("named");
        QTest::addColumn<int>("draws");
        const QString numbers = QStringLiteral("|100|100|0|0|0|0|0|0|0|0|");
        QTest::newRow("no file") << QString() << "«files/diff.txt»" << 0;
        QTest::newRow("no usable line") << "r.bmp|l.bmp" + numbers + "6|3\r\nr.bmp|l.bmp|1|1"
                                        << "«files/diff.txt»" << 0;
        QTest::newRow("Count 0, where any press would win, is told with its line")
            << "r.bmp|l.bmp" + numbers + "0|1"
            << "γραμμή 1: το πλήθος διαφορών είναι 0, ενώ πρέπει να είναι από 1 ως 5" << 0;
        QTest::newRow("the only pair's left picture missing: nothing to draw among")
            << "r.bmp|gone.bmp" + numbers + "1|3"
            << "«files/diff.txt»" << 0;
    }
    void badDataKeepsTheWindowClosed()
    {
        QFETCH(QString, file);
        QFETCH(QString, named);
        QFETCH(int, draws);
        m_kit.remove(QStringLiteral("files/diff.txt"));
        if (!file.isEmpty())
            writePairs(file);
        ScriptedRandom random({0.0f});
        ScriptedMessageBoxes boxes;
        DiffWindow w(random);
        QVERIFY(!w.showModal());
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().contains(named), qPrintable(boxes.texts.first()));
        QCOMPARE(random.draws(), draws);
    }
};

QTEST_MAIN(TestDiffWindow)
#include "tst_diffwindow.moc"
