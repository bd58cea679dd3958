/*
 * Drives HangmanWindow as a child would, through clicks and keys on its alphabet, while
 * ScriptedRandom chooses the words and ScriptedMessageBoxes records each question and gives
 * scripted answers. The test kit holds the word list and seven one-colour pictures, so the
 * window's background pixel tells which gallows picture is up. Each test writes its own list
 * before building the window, and the checks run inside RunModal while the window is open. The
 * tests cover the first game's layout, the win and loss questions, reuse of the letter boxes,
 * typing, the hint, and data that must keep the window from opening.
 */
#include "games/hangman/hangmanwindow.h"
#include "player.h"
#include "scriptedmessageboxes.h"
#include "scriptedrandom.h"
#include "testkit.h"
#include "ui/clicklabel.h"
#include "ui/htmlview.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QTest>

namespace {

const QString LostQuestion = QStringLiteral("ΘΕΛΕΙΣ ΝΑ ΠΡΟΣΠΑΘΗΣΕΙΣ ΠΑΛΙ;");
const QString WonQuestion = QStringLiteral("ΚΕΡΔΙΣΕΣ... ΘΕΛΕΙΣ ΝΑ ΠΡΟΣΠΑΘΗΣΕΙΣ ΠΑΛΙ;");

// Picture N of the test kit is one plain colour, so the window's background tells which it is.
QRgb pictureColour(int n)
{
    // n runs 1 to 7, giving red 30 to 210 and green 225 to 45, so the seven colours all differ.
    return qRgb(30 * n, 255 - 30 * n, 100);
}

} // namespace

// The hangman window through real clicks on its alphabet, with scripted message boxes and a
// kit of its own: a Windows-1253 word list and seven plain pictures.
class TestHangmanWindow : public QObject
{
    Q_OBJECT

    TestKit m_kit;

    void writeWordList(const QString &text)
    {
        QVERIFY(m_kit.writeGreek(QStringLiteral("files/limata.txt"), text));
    }

    // Label2 children are the 24 alphabet letters in alphabet order; Label1 children are the
    // word's letter boxes, and Label3 is the hint.
    static ClickLabel *letter(const HangmanWindow &w, int j)
    {
        return Control<ClickLabel>(&w, QStringLiteral("Label2"), j);
    }
    static QLabel *box(const HangmanWindow &w, int i)
    {
        return Control<QLabel>(&w, QStringLiteral("Label1"), i);
    }
    // Counts every Label1 child, so boxes left over from an earlier, longer word would show up
    // here.
    static int boxCount(const HangmanWindow &w)
    {
        return int(w.findChildren<QLabel *>(QStringLiteral("Label1")).size());
    }
    static QLabel *hintLabel(const HangmanWindow &w)
    {
        return Control<QLabel>(&w, QStringLiteral("Label3"));
    }

    void click(HangmanWindow &w, QChar c) { ClickAt(letter(w, alphabetIndex(c))); }

    // Hidden boxes read as _, so the string shows what the child sees, not the word behind it.
    QString shownWord(const HangmanWindow &w)
    {
        QString shown;
        for (int i = 0; i < w.game().NoOfGameChars(); ++i)
            shown +=
                HangmanWindow::isLetterHidden(box(w, i)) ? QChar(u'_') : box(w, i)->text().at(0);
        return shown;
    }

private slots:
    void initTestCase()
    {
        HtmlView::setRenderingEnabled(false);
        QVERIFY(m_kit.isValid());
        for (int n = 1; n <= 7; ++n) {
            QImage picture(64, 48, QImage::Format_RGB32);
            picture.fill(pictureColour(n));
            QVERIFY(picture.save(m_kit.filePath(QStringLiteral("files/kr%1.bmp").arg(n)), "BMP"));
        }
    }

    void loadSetsUpTheFirstGame()
    {
        writeWordList(QStringLiteral("# λέξεις\r\nΜΗΛΟ=Κόκκινο φρούτο\r\nΚΑΡΠΟΥΖΙ=Καλοκαίρι"));
        ScriptedRandom random({0.0f}); // v 1: entry 2
        ScriptedMessageBoxes boxes;
        HangmanWindow w(random);
        QCOMPARE(w.objectName(), QStringLiteral("kremala"));
        QCOMPARE(w.windowTitle(), QStringLiteral("ΚΡΕΜΑΛΑ"));
        QCOMPARE(w.size(), QSize(640, 480));
        QVERIFY(RunModal(w, [&] {
            // With two entries r 0 draws the second, so the comment line plays no part in the
            // draw.
            QCOMPARE(w.game().GameWord(), QStringLiteral("ΚΑΡΠΟΥΖΙ"));
            QCOMPARE(boxCount(w), 8);
            for (int i = 0; i < 8; ++i) {
                // Boxes are 25 pixels wide and side by side from x 8, so box 7 starts at 183.
                QCOMPARE(box(w, i)->geometry(), QRect(8 + 25 * i, 240, 25, 33));
                QVERIFY(box(w, i)->isVisible());
                QVERIFY(HangmanWindow::isLetterHidden(box(w, i)));
            }
            QCOMPARE(hintLabel(w)->text(), QStringLiteral("Καλοκαίρι"));
            QCOMPARE(hintLabel(w)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            for (int j = 0; j < AlphabetSize; ++j) {
                QCOMPARE(letter(w, j)->text(), QString(alphabetLetter(j)));
                QCOMPARE(letter(w, j)->palette().color(QPalette::WindowText), QColor(Qt::black));
            }
            // Letter 23, Ω, sits in column 5 and row 3, which fits rows of six letters 24 pixels
            // apart with 32 pixels between rows.
            QCOMPARE(letter(w, 23)->geometry(), QRect(480 + 5 * 24, 216 + 3 * 32, 23, 24));
            QCOMPARE(w.htmlView()->geometry(), QRect(0, 392, 633, 65));
            QCOMPARE(w.shownPicture(), 1);
            // Status 1 shows kr1.bmp as the background.
            QCOMPARE(w.background().toImage().pixel(0, 0), pictureColour(1));
        }));
        QVERIFY(boxes.texts.isEmpty());
    }

    void winningAsksAndNoCloses()
    {
        writeWordList(QStringLiteral("ΜΠΑΝΑΝΑ=Κίτρινο φρούτο\r\n"));
        ScriptedRandom random({0.0f});
        // One answer, No, for the single question the win asks.
        ScriptedMessageBoxes boxes({false});
        QString shownWhenAsked;
        HangmanWindow w(random);
        // Captures the word at the moment of asking, proving every box is uncovered before the
        // question appears.
        boxes.onAsk = [&](MessageBoxes::Kind, const QString &) { shownWhenAsked = shownWord(w); };
        QVERIFY(RunModal(w, [&] {
            click(w, u'Α');
            QCOMPARE(shownWord(w), QStringLiteral("__Α_Α_Α"));
            // Letter 0 is Α, now shown red as chosen.
            QCOMPARE(letter(w, 0)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
            click(w, u'Α'); // chosen already: nothing
            click(w, u'Ω'); // a miss
            QCOMPARE(w.shownPicture(), 2);
            click(w, u'Μ');
            click(w, u'Π');
            // Still no question: Ν is not yet guessed, so the game is not won.
            QVERIFY(boxes.texts.isEmpty());
            click(w, u'Ν');
            QVERIFY(!w.isVisible()); // No closed the window
        }));
        QCOMPARE(boxes.texts, QStringList{WonQuestion});
        QCOMPARE(boxes.kinds.first(), MessageBoxes::Kind::YesNo);
        QCOMPARE(shownWhenAsked, QStringLiteral("ΜΠΑΝΑΝΑ"));
    }

    void sixMissesShowEveryPictureThenAsk()
    {
        writeWordList(QStringLiteral("ΜΗΛΟ=φρούτο\r\n"));
        ScriptedRandom random({0.0f, 0.0f});
        ScriptedMessageBoxes boxes({true});
        int pictureWhenAsked = 0;
        QRgb backgroundWhenAsked = 0;
        QString shownWhenAsked;
        HangmanWindow w(random);
        // Records picture, background and word as the question opens, since Yes replaces all three
        // with a new game right after.
        boxes.onAsk = [&](MessageBoxes::Kind, const QString &) {
            pictureWhenAsked = w.shownPicture();
            backgroundWhenAsked = w.background().toImage().pixel(0, 0);
            shownWhenAsked = shownWord(w);
        };
        QVERIFY(RunModal(w, [&] {
            click(w, u'Η');
            QList<int> pictures;
            // Η is a hit; Α to Ζ are all misses for ΜΗΛΟ.
            for (QChar letter : QStringLiteral("ΑΒΓΔΕΖ")) {
                click(w, letter);
                pictures << w.shownPicture();
            }
            // Yes came after picture 7: a new game with the same list.
            QCOMPARE(pictures.mid(0, 5), (QList<int>{2, 3, 4, 5, 6}));
            QCOMPARE(pictures.last(), 1);
            QVERIFY(w.isVisible());
            QCOMPARE(w.game().GameStatus(), 1);
            QCOMPARE(shownWord(w), QStringLiteral("____"));
            for (int j = 0; j < AlphabetSize; ++j)
                QCOMPARE(letter(w, j)->palette().color(QPalette::WindowText), QColor(Qt::black));
        }));
        QCOMPARE(boxes.texts, QStringList{LostQuestion});
        QCOMPARE(pictureWhenAsked, 7);
        QCOMPARE(backgroundWhenAsked, pictureColour(7));
        QCOMPARE(shownWhenAsked, QStringLiteral("_Η__")); // the word is not uncovered
        // One draw for each game: the first opening and the new game that Yes started.
        QCOMPARE(random.draws(), 2);
    }

    void newGameReusesOrRebuildsTheLetterBoxes_data()
    {
        QTest::addColumn<float>("secondDraw");
        QTest::addColumn<bool>("reused");
        QTest::addColumn<int>("boxes");
        // Entries: 1 ΑΒΓ, 2 ΔΕΖ, 3 ΗΘΙΚΛ. r 0 draws entry 2; r 0.0001 gives v 2, entry 3;
        // r 0.0002 gives v 3, entry 1.
        QTest::newRow("same length: the same boxes") << 0.0002f << true << 3;
        QTest::newRow("longer word: boxes made anew") << 0.0001f << false << 5;
    }
    void newGameReusesOrRebuildsTheLetterBoxes()
    {
        QFETCH(float, secondDraw);
        QFETCH(bool, reused);
        QFETCH(int, boxes);
        writeWordList(QStringLiteral("ΑΒΓ=α\r\nΔΕΖ=δ\r\nΗΘΙΚΛ=η\r\n"));
        // The first draw, r 0, gives ΔΕΖ; the second picks the word of the game that the Yes
        // answer starts.
        ScriptedRandom random({0.0f, secondDraw});
        ScriptedMessageBoxes answers({true});
        HangmanWindow w(random);
        QVERIFY(RunModal(w, [&] {
            QCOMPARE(w.game().GameWord(), QStringLiteral("ΔΕΖ"));
            // QPointer turns null when its label is deleted, so it tells whether the new game kept
            // or rebuilt each box.
            const QPointer<QLabel> box0 = box(w, 0);
            const QPointer<QLabel> box2 = box(w, 2);
            for (QChar letter : QStringLiteral("ΔΕΖ"))
                click(w, letter);
            QCOMPARE(answers.texts, QStringList{WonQuestion});
            QCOMPARE(boxCount(w), boxes);
            QCOMPARE(box(w, 0), box0.data()); // box 0 always stays
            QCOMPARE(!box2.isNull(), reused);
            for (int i = 0; i < boxes; ++i) {
                QCOMPARE(box(w, i)->x(), 8 + 25 * i);
                QVERIFY(box(w, i)->isVisible());
                QVERIFY(HangmanWindow::isLetterHidden(box(w, i)));
                // Reused or new, each box holds its letter of the new word and starts covered.
                QCOMPARE(box(w, i)->text(), QString(w.game().GameWord().at(i)));
            }
        }));
    }

    void longWordLeavesEveryLetterClickableAndLongHintReadable()
    {
        const QString hint = QStringLiteral("Μια πολύ μεγάλη βοήθεια που δεν χωράει σε μία γραμμή "
                                            "με τα γράμματα που έχει το παράθυρο από την αρχή");
        writeWordList(QStringLiteral("ΑΑΑΑΑΑΑΑΑΑΑΑΑΑΑΑΑΑΑΗΘΙ=") + hint);
        ScriptedRandom random({0.0f});
        ScriptedMessageBoxes answers;
        HangmanWindow w(random);
        QVERIFY(RunModal(w, [&] {
            // Box 20 spans x 508 to 533 and y 240 to 273, over Θ at column 1, row 1 of the
            // alphabet.
            QCOMPARE(boxCount(w), 22);
            QVERIFY(box(w, 20)->geometry().intersects(letter(w, alphabetIndex(u'Θ'))->geometry()));
            for (QChar letter : QStringLiteral("ΗΘΙ")) {
                click(w, letter);
                // Each clicked letter must register as used, so a letter stays clickable where a
                // box lies over it.
                QVERIFY2(w.game().used(alphabetIndex(letter)), qPrintable(QString(letter)));
            }
            // The hint's font shrinks below 13.5 points so that the whole text measures no wider
            // than the window.
            QCOMPARE(QFontMetrics(hintLabel(w)->font()).horizontalAdvance(hint) <= w.width(), true);
            QVERIFY(hintLabel(w)->font().pointSizeF() < 13.5);
        }));
    }

    // The second press of a double-click is no second guess: here it would fall on the new
    // game that Yes has just set up.
    void doubleClickOnTheWinningLetterGuessesOnce()
    {
        writeWordList(QStringLiteral("ΑΒ=x\r\n"));
        // Two draws, both r 0: the win's Yes starts a new game with the same one-word list.
        ScriptedRandom random({0.0f, 0.0f});
        ScriptedMessageBoxes boxes({true});
        HangmanWindow w(random);
        QVERIFY(RunModal(w, [&] {
            click(w, u'Α');
            DoubleClickAt(letter(w, alphabetIndex(u'Β')));
            QCOMPARE(boxes.texts, QStringList{WonQuestion});
            QVERIFY(w.isVisible());
            // Β unused in the new game proves the second press of the double-click made no guess.
            QVERIFY(!w.game().used(alphabetIndex(u'Β'))); // the new game
            QCOMPARE(letter(w, alphabetIndex(u'Β'))->palette().color(QPalette::WindowText),
                     QColor(Qt::black));
        }));
    }

    // A typed letter guesses like a click: any case or accent, the final sigma and the Latin key
    // at the letter's place; a repeated key is ignored like a repeated click, other keys do
    // nothing.
    void typingGuessesLikeClicking_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("used");
        QTest::addColumn<int>("picture");
        QTest::newRow("small alpha") << QStringList{"α"} << "Α" << 1;
        QTest::newRow("capital alpha with tonos") << QStringList{"Ά"} << "Α" << 1;
        QTest::newRow("final sigma") << QStringList{"ς"} << "Σ" << 1;
        QTest::newRow("Latin A") << QStringList{"A"} << "Α" << 1;
        // ω and Ω are the same letter, so the second key is a repeat and costs no second picture.
        QTest::newRow("a miss typed twice costs once") << QStringList{"ω", "Ω"} << "Ω" << 2;
        QTest::newRow("a digit does nothing") << QStringList{"1"} << "" << 1;
    }
    void typingGuessesLikeClicking()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, used);
        QFETCH(int, picture);
        // ΑΣΤΡΑ has Α at boxes 0 and 4 and Σ at box 1, so the names of boxes 0 and 1 tell which
        // letter was revealed.
        writeWordList(QStringLiteral("ΑΣΤΡΑ=x\r\n"));
        ScriptedRandom random({0.0f});
        HangmanWindow w(random);
        QString usedSeen;
        int pictureSeen = 0;
        QString boxName;
        QVERIFY(RunModal(w, [&] {
            for (const QString &key : typed)
                TypeAt(&w, key);
            for (int j = 0; j < AlphabetSize; ++j)
                if (w.game().used(j))
                    usedSeen += alphabetLetter(j);
            pictureSeen = w.shownPicture();
            // Read inside RunModal, before closing discards the boxes.
            boxName = box(w, 0)->accessibleName() + box(w, 1)->accessibleName();
        }));
        QCOMPARE(usedSeen, used);
        QCOMPARE(pictureSeen, picture);
        // What the child sees, a screen reader reads: a covered box is "κενό".
        QCOMPARE(boxName, used == QStringLiteral("Α")   ? QStringLiteral("Ακενό")
                          : used == QStringLiteral("Σ") ? QStringLiteral("κενόΣ")
                                                        : QStringLiteral("κενόκενό"));
    }

    void hintIsShownAsWritten()
    {
        // Tags and entities in the hint must appear as literal text, not be rendered as markup.
        const QString hint = QStringLiteral("<b>Κόκκινο</b> &lt;φρούτο&gt;<br>");
        writeWordList(QStringLiteral("ΜΗΛΟ=") + hint);
        ScriptedRandom random({0.0f});
        HangmanWindow w(random);
        QVERIFY(RunModal(w, [&] { QCOMPARE(ShownText(hintLabel(w)), hint); }));
    }

    // The letter boxes paint their own background: a hidden letter never shows through, even
    // over a dark picture.
    void hiddenLettersDoNotShowOverADarkPicture()
    {
        const QString first = m_kit.filePath(QStringLiteral("files/kr1.bmp"));
        QImage navy(640, 480, QImage::Format_RGB32);
        navy.fill(qRgb(0, 0, 64));
        // kr1.bmp becomes a dark navy picture, so it would show through any transparent part of a
        // box.
        QVERIFY(navy.save(first, "BMP"));
        writeWordList(QStringLiteral("ΜΗΛΟ=x\r\n"));
        ScriptedRandom random({0.0f});
        HangmanWindow w(random);
        QImage seen;
        QVERIFY(RunModal(w, [&] { seen = w.grab(box(w, 0)->geometry()).toImage(); }));
        QImage plain(64, 48, QImage::Format_RGB32);
        plain.fill(pictureColour(1));
        // The flat picture is put back before the pixel checks below, so later tests get their
        // usual kr1.bmp.
        QVERIFY(plain.save(first, "BMP"));
        const QColor background = box(w, 0)->palette().color(QPalette::Window);
        QVERIFY(background.lightness() > 200);
        // Skips a 2-pixel rim on each side and requires every inner pixel to be the box's own
        // window colour.
        for (int y = 2; y < seen.height() - 2; ++y)
            for (int x = 2; x < seen.width() - 2; ++x)
                QCOMPARE(QColor(seen.pixel(x, y)), background);
    }

    void reopeningReadsTheListAgainAndStartsWithoutBoxes()
    {
        writeWordList(QStringLiteral("ΚΑΡΠΟΥΖΙ=x\r\n"));
        ScriptedRandom random({0.0f, 0.0f});
        HangmanWindow w(random);
        QVERIFY(RunModal(w, [&] { QCOMPARE(boxCount(w), 8); }));
        // One box remains after closing, the first, which the box-reuse test shows is never
        // discarded.
        QCOMPARE(boxCount(w), 1); // closing discarded the boxes
        writeWordList(QStringLiteral("ΜΗΛΟ=y\r\n"));
        // The second opening shows ΜΗΛΟ, so the list is read anew from the file rather than kept
        // from the first opening.
        QVERIFY(RunModal(w, [&] {
            QCOMPARE(w.game().GameWord(), QStringLiteral("ΜΗΛΟ"));
            QCOMPARE(boxCount(w), 4);
            QCOMPARE(hintLabel(w)->text(), QStringLiteral("y"));
        }));
    }

    void badDataKeepsTheWindowClosed_data()
    {
        QTest::addColumn<QString>("list"); // empty: no file at all
        // A picture name to move aside, with " fifo" appended when a named pipe should take its
        // place.
        QTest::addColumn<QString>("removePicture");
        QTest::addColumn<QString>("named");
        // clang-format off
        QTest::newRow("no word list") << QString() << QString() << "«files/limata.txt»";
        QTest::newRow("no usable entry")
            << "# μόνο σχόλια\r\nΜΗΛΟ\r\nάλ λο=x\r\n" << QString() << "«files/limata.txt»";
        QTest::newRow("a gallows picture missing") << "ΜΗΛΟ=x" << "kr5.bmp" << "«files/kr5.bmp»";
        QTest::newRow("a named pipe for a picture")
            << "ΜΗΛΟ=x" << "kr3.bmp fifo" << "«files/kr3.bmp»";
        QTest::newRow("a named pipe for the word list") << "fifo" << QString() << "«files/limata.txt»";
        // clang-format on
    }
    void badDataKeepsTheWindowClosed()
    {
        QFETCH(QString, list);
        QFETCH(QString, removePicture);
        QFETCH(QString, named);
        m_kit.remove(QStringLiteral("files/limata.txt"));
        // A named pipe in place of the word list: with no writer, a plain blocking open for
        // reading would never return.
        if (list == QLatin1String("fifo"))
            QVERIFY(m_kit.makePipe(QStringLiteral("files/limata.txt")));
        else if (!list.isEmpty())
            writeWordList(list);
        const bool pipe = removePicture.endsWith(QLatin1String(" fifo"));
        removePicture.remove(QStringLiteral(" fifo"));
        const QString picturePath = m_kit.filePath(QStringLiteral("files/") + removePicture);
        const QString keptPicture = picturePath + QStringLiteral(".kept");
        // The picture is renamed to .kept rather than deleted, so it can be restored for later
        // rows.
        if (!removePicture.isEmpty())
            QVERIFY(QFile::rename(picturePath, keptPicture));
        if (pipe)
            QVERIFY(m_kit.makePipe(QStringLiteral("files/") + removePicture));

        ScriptedRandom random({0.0f});
        ScriptedMessageBoxes boxes;
        HangmanWindow w(random);
        QElapsedTimer clock;
        clock.start();
        const bool opened = w.showModal();
        // Under a second: opening must not wait on a pipe that no writer will ever open.
        QVERIFY(clock.elapsed() < 1000);
        // The pipe is removed and the picture renamed back before the outcome checks below, so a
        // failing check still leaves the kit whole for later rows.
        if (pipe)
            QVERIFY(QFile::remove(picturePath));
        if (!removePicture.isEmpty())
            QVERIFY(QFile::rename(keptPicture, picturePath));
        m_kit.remove(QStringLiteral("files/limata.txt"));
        QVERIFY(!opened);
        QVERIFY(!w.isVisible());
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.kinds.first(), MessageBoxes::Kind::Ok);
        QVERIFY2(boxes.texts.first().contains(named), qPrintable(boxes.texts.first()));
        // Bad data is found before any word is drawn.
        QCOMPARE(random.draws(), 0);
    }
};

QTEST_MAIN(TestHangmanWindow)
#include "tst_hangmanwindow.moc"
