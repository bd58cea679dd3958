#include "dragdrop.h"
#include "games/puzzle/puzzlewindow.h"
#include "player.h"
#include "scriptedmessageboxes.h"
#include "scriptedrandom.h"
#include "testkit.h"
#include "ui/dropimage.h"
#include "ui/htmlview.h"

#include <QPainter>
#include <QTest>

namespace {

QRgb cellColour(int c)
{
    return qRgb(20 + 14 * c, 235 - 13 * c, 30 + 60 * (c % 4));
}

// A picture of the given size whose largest centred square is cut into the 4 x 4 grid, cell c
// one flat colour; grey around it.
QImage cellPicture(QSize size)
{
    QImage cells(PuzzleGame::Columns, PuzzleGame::Rows, QImage::Format_RGB32);
    for (int c = 0; c < PuzzleGame::Pieces; ++c)
        cells.setPixel(PuzzleGame::cellColumn(c), PuzzleGame::cellRow(c), cellColour(c));
    const int side = qMin(size.width(), size.height());
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QPainter(&picture).drawImage((size.width() - side) / 2, (size.height() - side) / 2,
                                 cells.scaled(side, side));
    return picture;
}

// The cell whose colour a picture shows in its middle; -1 for none.
int cellShown(const QPixmap &pixmap)
{
    const QRgb seen = pixmap.toImage().pixel(pixmap.width() / 2, pixmap.height() / 2);
    for (int c = 0; c < PuzzleGame::Pieces; ++c)
        if (seen == cellColour(c))
            return c;
    return -1;
}

// The picture draw, then a deal whose first draw ties at 62.5 (rounded to 62): tray place 0
// carries cell 14, places 1 to 14 cells 0 to 13, place 15 cell 15.
const QList<float> TieDeal = QList<float>{0.0f, 0.00390625f} + QList<float>(15, 0.5f);

QLabel *piece(QWidget *w, int k)
{
    return Control<QLabel>(w, QStringLiteral("Image2"), k);
}
DropImage *place(QWidget *w, int i)
{
    return Control<DropImage>(w, QStringLiteral("image1"), i);
}
QPoint middleInWindow(QWidget *control)
{
    return control->mapTo(control->window(), control->rect().center());
}

// Board place i as the player sees it: "empty" (bordered, no picture), or the cell it shows
// without border, filling its 70 x 70 place.
QString board(QWidget *w, int i)
{
    const DropImage *p = place(w, i);
    if (p->pixmap().isNull() || p->hasBorder() || p->pixmap().size() != QSize(70, 70))
        return p->pixmap().isNull() && p->hasBorder() ? QStringLiteral("empty") : QString();
    return QString::number(cellShown(p->pixmap()));
}

// The player presses on tray piece k and, while its drag is on, lets go at `to` (window
// pixels). What the drop did.
bool g_dragging = false;
Qt::DropAction dragPiece(QWidget *w, DragRecorder &drags, int k, QPoint to)
{
    Qt::DropAction action = Qt::IgnoreAction;
    drags.onDrag = [&](const RecordedDrag &drag) {
        g_dragging = true;
        action = DropAt(w, to, drag.mimeData().get());
        g_dragging = false;
        return action;
    };
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      middleInWindow(piece(w, k)));
    drags.onDrag = nullptr;
    return action;
}

} // namespace

// The puzzle window played through real presses and the drag events the platform delivers,
// offscreen, on a kit whose picture has one flat colour per cell.
class TestPuzzleWindow : public QObject
{
    Q_OBJECT

    TestKit m_kit;

    // The first line's picture is missing: left out before the draw, it is never chosen.
    void writeKit(QSize size)
    {
        QVERIFY(m_kit.writeBytes(PuzzleGame::fileName(), "gone.bmp\r\ncells.bmp\r\n"));
        QVERIFY(cellPicture(size).save(m_kit.filePath(QStringLiteral("files/cells.bmp"))));
    }

private slots:
    void initTestCase() { HtmlView::setRenderingEnabled(false); }

    void pressStartsADragOfThatPiece_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("left button") << Qt::LeftButton << false;
        QTest::newRow("right button") << Qt::RightButton << false;
        QTest::newRow("middle button") << Qt::MiddleButton << false;
        QTest::newRow("a double-click drags once") << Qt::LeftButton << true;
    }
    void pressStartsADragOfThatPiece()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, doubleClick);
        writeKit({280, 280});
        ScriptedRandom random(TieDeal);
        PuzzleWindow w(random);
        DragRecorder drags;
        QVariant tag;
        QVERIFY(RunModal(w, [&] {
            tag = piece(&w, 5)->property("Tag");
            const QPoint at = piece(&w, 5)->mapTo(&w, QPoint(10, 20));
            if (doubleClick)
                QTest::mouseDClick(w.windowHandle(), button, Qt::NoModifier, at);
            else
                QTest::mouseClick(w.windowHandle(), button, Qt::NoModifier, at);
        }));
        QCOMPARE(drags.drags.size(), 1);
        const RecordedDrag &drag = drags.drags[0];
        QCOMPARE(drag.source.data(), piece(&w, 5));
        QCOMPARE(tag, QVariant(QStringLiteral("4"))); // the cell the piece carries
        QVERIFY(drag.data.contains(PuzzleWindow::pieceFormat()));
        QCOMPARE(drag.pixmap.size(), QSize(70, 70));
        QCOMPARE(drag.hotSpot, QPoint(10, 20)); // the outline keeps the piece under the pointer
        QVERIFY(piece(&w, 5)->isVisibleTo(&w)); // the piece stays in the tray
    }

    // Tray piece 0, which carries cell 14, dragged somewhere; or another program's drag.
    void drop_data()
    {
        QTest::addColumn<QString>("where");  // a control, or the window background
        QTest::addColumn<QString>("format"); // empty: tray piece 0 is dragged
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("taken");
        const QString piece = PuzzleWindow::pieceFormat();
        // clang-format off
        QTest::newRow("on its own place") << "image1 14" << "" << QByteArray() << true;
        QTest::newRow("on the place of its tray number") << "image1 0" << "" << QByteArray() << false;
        QTest::newRow("on the window background") << "" << "" << QByteArray() << false;
        QTest::newRow("on another tray piece") << "Image2 1" << "" << QByteArray() << false;
        QTest::newRow("on the HTML strip") << "WebBrowser1 -1" << "" << QByteArray() << false;
        QTest::newRow("text from another program") << "image1 14" << "text/plain" << QByteArray("14") << false;
        QTest::newRow("a piece of another program") << "image1 14" << piece << QByteArray("0 1/1/1") << false;
        // clang-format on
    }
    void drop()
    {
        QFETCH(QString, where);
        QFETCH(QString, format);
        QFETCH(QByteArray, payload);
        QFETCH(bool, taken);
        writeKit({280, 280});
        ScriptedRandom random(TieDeal);
        PuzzleWindow w(random);
        DragRecorder drags;
        ScriptedMessageBoxes boxes;
        QStringList seen;
        QVERIFY(RunModal(w, [&] {
            const QStringList control = where.split(QLatin1Char(' '));
            const QPoint to = where.isEmpty()
                                  ? QPoint(200, 40)
                                  : middleInWindow(Control(&w, control[0], control[1].toInt()));
            QMimeData foreign;
            foreign.setData(format, payload);
            const Qt::DropAction action =
                format.isEmpty() ? dragPiece(&w, drags, 0, to) : DropAt(&w, to, &foreign);
            seen << QString::number(action != Qt::IgnoreAction) << board(&w, 14) << board(&w, 0)
                 << QString::number(piece(&w, 0)->isVisible());
        }));
        QCOMPARE(seen, (QStringList{QString::number(taken), taken ? "14" : "empty", "empty",
                                    QString::number(!taken)}));
        QVERIFY(boxes.texts.isEmpty());
    }

    // The keyboard alone: Tab chooses tray piece 0 (cell 14), Enter picks it up, the arrows take
    // it to board place 13 where a drop changes nothing, then to 14 where it is placed; Escape
    // puts a held piece back.
    void aWrongDropAndAPiecePlacedByKeysAlone()
    {
        writeKit({280, 280});
        ScriptedRandom random(TieDeal);
        PuzzleWindow w(random);
        QStringList seen;
        QVERIFY(RunModal(w, [&] {
            PressAt(&w, Qt::Key_Tab);
            QCOMPARE(Control(&w, "pieceFrame")->geometry().center(),
                     piece(&w, 0)->geometry().center());
            PressAt(&w, Qt::Key_Return);
            for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right})
                PressAt(&w, key);
            QCOMPARE(Control(&w, "placeFrame")->geometry().center(),
                     place(&w, 13)->geometry().center());
            PressAt(&w, Qt::Key_Space); // the wrong place: back to the tray
            seen << board(&w, 13) << QString::number(piece(&w, 0)->isVisible());
            PressAt(&w, Qt::Key_Space);  // picked up again
            PressAt(&w, Qt::Key_Escape); // and put back: the window stays
            QVERIFY(w.isVisible());
            PressAt(&w, Qt::Key_Enter);
            PressAt(&w, Qt::Key_Right); // from place 13, where the last drop was chosen
            PressAt(&w, Qt::Key_Enter);
            seen << board(&w, 14) << QString::number(piece(&w, 0)->isVisible());
            // The keyboard moves on to the next piece still in the tray.
            seen << QString::number(Control(&w, "pieceFrame")->geometry().center() ==
                                    piece(&w, 1)->geometry().center());
        }));
        QCOMPARE(seen, (QStringList{"empty", "1", "14", "0", "1"}));
    }

    // Every piece dropped on its place, the tray emptied from its end: the message comes once,
    // with the sixteenth, over the whole picture at the board's size, and the window closes.
    void sixteenthPlacementWinsAndCloses_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("a picture of the board's size") << QSize(280, 280);
        QTest::newRow("a panorama gives its centred square") << QSize(1000, 600);
        QTest::newRow("smaller, upright, not divisible by 4") << QSize(93, 150);
    }
    void sixteenthPlacementWinsAndCloses()
    {
        QFETCH(QSize, size);
        writeKit(size);
        ScriptedRandom random(TieDeal);
        PuzzleWindow w(random);
        DragRecorder drags;
        ScriptedMessageBoxes boxes;
        QStringList atMessage;
        bool duringDrag = true;
        boxes.onAsk = [&](MessageBoxes::Kind, const QString &) {
            duringDrag = g_dragging;
            for (int i = 0; i < PuzzleGame::Pieces; ++i)
                atMessage << board(&w, i);
        };
        int messagesBeforeLast = -1;
        QVERIFY(RunModal(w, [&] {
            for (int k = PuzzleGame::Pieces - 1; k >= 0; --k) {
                messagesBeforeLast = int(boxes.texts.size());
                QVERIFY(dragPiece(&w, drags, k, middleInWindow(place(&w, w.game().PieceCell(k)))));
            }
            QVERIFY(!w.isVisible()); // closed by itself
        }));
        QCOMPARE(messagesBeforeLast, 0);
        // A message box inside the platform's drag, closing the window under it, crashes X11.
        QVERIFY(!duringDrag);
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("NAI..........ΚΕΡΔΙΣΕΣ......")});
        QCOMPARE(boxes.texts[0].left(3), QLatin1String("NAI")); // Latin, not Greek capitals
        QCOMPARE(boxes.kinds, QList<MessageBoxes::Kind>{MessageBoxes::Kind::Ok});
        QCOMPARE(atMessage.join(QLatin1Char(' ')),
                 QStringLiteral("0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15")); // the whole picture
    }

    void badDataKeepsTheWindowClosed_data()
    {
        QTest::addColumn<QByteArray>("list"); // "-": no file; "fifo": a named pipe
        QTest::addColumn<QString>("named");
        QTest::addColumn<int>("draws");
        // clang-format off
        QTest::newRow("no picture list") << QByteArray("-") << "files/puzzle.txt" << 0;
        QTest::newRow("a named pipe for the list") << QByteArray("fifo") << "files/puzzle.txt" << 0;
        QTest::newRow("only empty lines") << QByteArray("\r\n\r\n") << "files/puzzle.txt" << 0;
        QTest::newRow("the only picture is missing") << QByteArray("none.bmp") << "files/puzzle.txt" << 0;
        QTest::newRow("the only picture is no picture") << QByteArray("puzzle.txt") << "files/puzzle.txt" << 0;
        QTest::newRow("a 4 MB name, told in a line") << QByteArray(4 << 20, 'a') << "files/puzzle.txt" << 0;
        // clang-format on
    }
    void badDataKeepsTheWindowClosed()
    {
        QFETCH(QByteArray, list);
        QFETCH(QString, named);
        QFETCH(int, draws);
        m_kit.remove(PuzzleGame::fileName());
        if (list == "fifo")
            QVERIFY(m_kit.makePipe(PuzzleGame::fileName()));
        else if (list != "-")
            QVERIFY(m_kit.writeBytes(PuzzleGame::fileName(), list));
        ScriptedRandom random(TieDeal);
        ScriptedMessageBoxes boxes;
        PuzzleWindow w(random);
        QVERIFY(!w.showModal()); // at once: a pipe is never waited on
        m_kit.remove(PuzzleGame::fileName());
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].contains(QStringLiteral("«%1»").arg(named)),
                 qPrintable(boxes.texts[0]));
        QVERIFY(boxes.texts[0].size() < 400); // a message box fits the screen
        QCOMPARE(random.draws(), draws);
    }
};

QTEST_MAIN(TestPuzzleWindow)
#include "tst_puzzlewindow.moc"
