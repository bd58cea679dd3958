/*
 * Drives WordsWindow with real mouse clicks, pointer moves and key presses on a scripted board. It
 * reads each result back from the cell labels' visibility and background colour, the word list and
 * the miss counter. Each test builds the window over a fresh ScriptedRandom from knownBoard, which
 * needs the word file that init writes before every test. Most checks run inside RunModal while
 * the window is open, because the window only takes input while shown modally.
 */
#include "games/words/wordswindow.h"
#include "player.h"
#include "scriptedmessageboxes.h"
#include "scriptedrandom.h"
#include "testkit.h"
#include "ui/htmlview.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

namespace {

// A cell as the player sees it: "Y" yellow, "W" white, "-" hidden.
QString look(const QWidget *cell)
{
    // A cell whose word was found is hidden, so hiding is checked before colour; any colour other
    // than the two named ones shows as "?" and fails every comparison.
    if (!cell->isVisible())
        return QStringLiteral("-");
    const QColor colour = cell->palette().color(QPalette::Window);
    return colour == WordsWindow::MarkedColour   ? QStringLiteral("Y")
           : colour == WordsWindow::NormalColour ? QStringLiteral("W")
                                                 : QStringLiteral("?");
}

} // namespace

// The lexis window through real clicks and pointer moves with no button held, on a board whose
// draws put ΜΗΛΟ along row 2 (cells 21 to 24) and ΨΩΜΙ down column 5 (cells 45 to 75).
class TestWordsWindow : public QObject
{
    Q_OBJECT

    TestKit m_kit;

    // Six leading draws, then one further draw for each of the CellCount cells; the caller owns
    // the result, and each test keeps it in a unique_ptr that outlives the window.
    static ScriptedRandom *knownBoard()
    {
        auto *random = new ScriptedRandom({0.75f, 0.0f, 0.0002f, 0.25f, 0.0003f, 0.0005f});
        for (int i = 0; i < WordGame::CellCount; ++i)
            random->append(0.0023f); // Ω
        return random;
    }
    // The cells form a control array, Label1 with index i, laid out row by row: cell i sits at row
    // i / 10, column i % 10.
    static QWidget *cell(const WordsWindow &w, int i) { return Control(&w, "Label1", i); }
    static QListWidget *wordList(const WordsWindow &w) { return Control<QListWidget>(&w, "List1"); }
    static QString counter(const WordsWindow &w)
    {
        // Label2 with index 2 counts misses: it reads "1" after one miss and "5" after the fifth.
        return Control<QLabel>(&w, "Label2", 2)->text();
    }
    static QString looks(const WordsWindow &w, const QList<int> &cells)
    {
        QString seen;
        for (int i : cells)
            seen += look(cell(w, i));
        return seen;
    }
    static QStringList listed(const WordsWindow &w)
    {
        QStringList words;
        for (int k = 0; k < wordList(w)->count(); ++k)
            words << wordList(w)->item(k)->text();
        return words;
    }
    // Over cells with no button held.
    static void sweep(WordsWindow &w, const QList<int> &cells)
    {
        // The pointer passes over each cell centre in turn with no button held, and the marking
        // follows the pointer, so a marking is not a drag.
        for (int i : cells)
            QTest::mouseMove(w.windowHandle(), cell(w, i)->geometry().center());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_kit.isValid());
        // HTML pages are not rendered in any test of this class.
        HtmlView::setRenderingEnabled(false);
    }
    // Rewritten before every test, because theEndIsToldBeforeTheBoardChanges and
    // noWordToPlayKeepsTheWindowClosed replace or remove the word file.
    void init() { QVERIFY(m_kit.writeGreek(WordGame::fileName(), "ΜΗΛΟ\r\nΨΩΜΙ\r\n")); }

    void loadShowsTheBoardTheListAndTheCounter()
    {
        std::unique_ptr<ScriptedRandom> random(knownBoard());
        WordsWindow w(*random);
        // The size is already set before the window is opened.
        QCOMPARE(w.size(), QSize(639, 447));
        QVERIFY(RunModal(w, [&] {
            // Once open, the window holds 100 Label1 cells, a board of 10 × 10.
            QCOMPARE(w.findChildren<QLabel *>("Label1").size(), 100);
            QString row2;
            for (int i = 0; i < 100; ++i) {
                // Each cell is 28 pixels square inside an 8-pixel margin, so cell 23 sits at (92,
                // 64).
                QCOMPARE(cell(w, i)->geometry(),
                         QRect(8 + 28 * (i % 10), 8 + 28 * (i / 10), 28, 28));
                QCOMPARE(look(cell(w, i)), QStringLiteral("W"));
                if (i / 10 == 2)
                    row2 += Control<QLabel>(&w, "Label1", i)->text();
            }
            // Cells 20 to 29: the filler letter in 20 and in 25 to 29, with ΜΗΛΟ in 21 to 24.
            QCOMPARE(row2, QStringLiteral("ΩΜΗΛΟΩΩΩΩΩ"));
            QCOMPARE(listed(w), (QStringList{"ΜΗΛΟ", "ΨΩΜΙ"}));
            QCOMPARE(counter(w), QStringLiteral("0"));
        }));
        // Closing discards the copies; the next opening makes them anew.
        QCOMPARE(w.findChildren<QLabel *>("Label1").size(), 1);
    }

    void aMarkingFindsAWordAndItsCellsLeaveTheBoard()
    {
        std::unique_ptr<ScriptedRandom> random(knownBoard());
        ScriptedMessageBoxes boxes;
        WordsWindow w(*random);
        QStringList seen;
        QVERIFY(RunModal(w, [&] {
            // A marking from cell 24 back to 21 still finds ΜΗΛΟ. The second click ends it, the
            // four cells hide, and ΜΗΛΟ leaves the list.
            ClickAt(cell(w, 24));
            sweep(w, {23, 22});
            seen << looks(w, {20, 21, 22, 23, 24, 25});
            ClickAt(cell(w, 21));
            seen << looks(w, {20, 21, 22, 23, 24, 25});
            seen << listed(w).join(QLatin1Char(','));
            // Where a found word's cell was, a click starts no marking.
            const QPoint gap = cell(w, 22)->geometry().center();
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, gap);
            QVERIFY(!w.game().selecting());
        }));
        QCOMPARE(seen, (QStringList{"WWYYYW", "W----W", "ΨΩΜΙ"}));
        // Finding a word that is not the last one shows no message.
        QVERIFY(boxes.texts.isEmpty());
    }

    void aDoubleClickDoesNotEndAMarking()
    {
        std::unique_ptr<ScriptedRandom> random(knownBoard());
        WordsWindow w(*random);
        QVERIFY(RunModal(w, [&] {
            // The second press of the double click must not end the one-cell marking that the
            // first press started at cell 45.
            DoubleClickAt(cell(w, 45));
            QVERIFY(w.game().selecting());
            sweep(w, {55, 65});
            // The marking 45, 55, 65, 75 spells ΨΩΜΙ down column 5. ΜΗΛΟ is left alone in the list
            // and no miss is counted, so the double click added no extra cell.
            ClickAt(cell(w, 75));
            QCOMPARE(listed(w), QStringList{"ΜΗΛΟ"});
            QCOMPARE(counter(w), QStringLiteral("0"));
        }));
    }

    // The keyboard alone: arrows move the cursor, Space and Enter click under it, moving it
    // during a marking passes over cells.
    void aWordFoundAndAMissByKeysAlone()
    {
        std::unique_ptr<ScriptedRandom> random(knownBoard());
        WordsWindow w(*random);
        QStringList seen;
        QVERIFY(RunModal(w, [&] {
            // The cursor starts at cell 0. Two Downs and a Right reach cell 21, Space starts the
            // marking there, and two Rights pass over 22 and 23.
            for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Space,
                                Qt::Key_Right, Qt::Key_Right})
                PressAt(&w, key);
            seen << looks(w, {20, 21, 22, 23, 24});
            QCOMPARE(Control(&w, "cursor")->geometry(), cell(w, 23)->geometry());
            PressAt(&w, Qt::Key_Right);
            PressAt(&w, Qt::Key_Return);
            seen << looks(w, {20, 21, 22, 23, 24}) + QLatin1Char(' ') + listed(w).join(',');
            PressAt(&w, Qt::Key_Space); // on a found word's cell: nothing
            QVERIFY(!w.game().selecting());
            PressAt(&w, Qt::Key_Down);
            PressAt(&w, Qt::Key_Space);
            // Down moves to cell 34. Space starts and Enter ends a marking of that single letter,
            // which counts as one miss.
            PressAt(&w, Qt::Key_Enter); // a one-letter marking
            seen << counter(w);
        }));
        QCOMPARE(seen, (QStringList{"WYYYW", "W---- ΨΩΜΙ", "1"}));
    }

    // The message comes with the marking still yellow and the counter or list already changed;
    // the board changes after it, then the window closes.
    void theEndIsToldBeforeTheBoardChanges_data()
    {
        QTest::addColumn<bool>("win");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("counterAtMessage");
        QTest::newRow("the last word wins") << true << "ΚΕΡΔΙΣΑΤΕ..."
                                            << "1";
        QTest::newRow("the fifth miss loses") << false << "ΞΑΝΑΠΡΟΣΠΑΘΗΣΤΕ..."
                                              << "5";
    }
    void theEndIsToldBeforeTheBoardChanges()
    {
        QFETCH(bool, win);
        QFETCH(QString, message);
        QFETCH(QString, counterAtMessage);
        // With only ΜΗΛΟ in the file, finding it wins the game.
        QVERIFY(m_kit.writeGreek(WordGame::fileName(), "ΜΗΛΟ\r\n"));
        std::unique_ptr<ScriptedRandom> random(knownBoard());
        ScriptedMessageBoxes boxes;
        WordsWindow w(*random);
        QString atMessage;
        // Runs when the message box is asked for, and records the board, counter and list as they
        // stand at that moment.
        boxes.onAsk = [&](MessageBoxes::Kind, const QString &) {
            atMessage = looks(w, {21, 22, 23, 24}) + QLatin1Char(' ') + counter(w) +
                        QLatin1Char(' ') + QString::number(wordList(w)->count());
        };
        bool closed = false;
        QVERIFY(RunModal(w, [&] {
            ClickAt(cell(w, 21));
            ClickAt(cell(w, 22)); // a miss: ΜΗ
            // For a loss, three more one-letter markings at cell 21 bring the misses to four
            // before the final marking.
            const int misses = win ? 0 : 3;
            for (int k = 0; k < misses; ++k) {
                ClickAt(cell(w, 21));
                ClickAt(cell(w, 21));
            }
            ClickAt(cell(w, 21));
            sweep(w, {22, 23});
            // The last marking covers 21 to 24 (ΜΗΛΟ, a win) or 21 to 23 (ΜΗΛ, the fifth miss).
            ClickAt(cell(w, win ? 24 : 23));
            // Read inside the modal run, after the final click has dealt with the end of the game.
            closed = !w.isVisible();
        }));
        QCOMPARE(boxes.texts, QStringList{message});
        // Win: all four cells yellow, one miss from ΜΗ, the list already empty. Loss: ΜΗΛ yellow,
        // five misses, ΜΗΛΟ still listed.
        QCOMPARE(atMessage, (win ? QStringLiteral("YYYY ") : QStringLiteral("YYYW ")) +
                                counterAtMessage +
                                (win ? QStringLiteral(" 0") : QStringLiteral(" 1")));
        QVERIFY(closed);
    }

    // The start page of an opening ends a marking under way: its cells turn white and do not
    // join the next marking.
    void theStartPageEndsAMarking()
    {
        std::unique_ptr<ScriptedRandom> random(knownBoard());
        WordsWindow w(*random);
        QVERIFY(RunModal(w, [&] {
            ClickAt(cell(w, 11));
            sweep(w, {12});
            // Shown while 11 and 12 are being marked; that marking must end and its cells turn
            // white.
            w.showStartPage(appPath(QStringLiteral("start0.html")));
            QCOMPARE(looks(w, {11, 12}), QStringLiteral("WW"));
            ClickAt(cell(w, 21));
            sweep(w, {22, 23});
            // Had 11 or 12 stayed in the marking, this would be a miss and ΜΗΛΟ would still be
            // listed.
            ClickAt(cell(w, 24));
            QCOMPARE(listed(w), QStringList{"ΨΩΜΙ"});
        }));
    }

    void noWordToPlayKeepsTheWindowClosed_data()
    {
        QTest::addColumn<QString>("file"); // "pipe": a named pipe in its place
        QTest::newRow("missing file") << QString();
        // A blank line and a single ten-letter word.
        QTest::newRow("no usable word") << "\r\nΑΒΓΔΕΖΗΘΙΚ\r\n";
        QTest::newRow("a named pipe") << "pipe";
    }
    void noWordToPlayKeepsTheWindowClosed()
    {
        QFETCH(QString, file);
        // Removed first so the missing-file row starts with no file; each other row then puts its
        // own file in place.
        m_kit.remove(WordGame::fileName());
        if (file == QLatin1String("pipe"))
            QVERIFY(m_kit.makePipe(WordGame::fileName()));
        else if (!file.isNull())
            QVERIFY(m_kit.writeGreek(WordGame::fileName(), file));
        ScriptedRandom random;
        ScriptedMessageBoxes boxes;
        WordsWindow w(random);
        // showModal returns false after exactly one message box, and the window never takes input.
        QVERIFY(!w.showModal());
        // Removed again so no pipe or bad file stays behind after the test.
        m_kit.remove(WordGame::fileName());
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].contains(QStringLiteral("«files/lexis.txt»")),
                 qPrintable(boxes.texts[0]));
        // Only the one design Label1 is left, so no board was built.
        QCOMPARE(w.findChildren<QLabel *>("Label1").size(), 1);
    }
};

QTEST_MAIN(TestWordsWindow)
#include "tst_wordswindow.moc"
