/*
 * Tests the hangman model apart from any window: the Greek alphabet helpers, parseWordList's rules
 * for which lines become entries and which are reported as left out, and HangmanGame's draw,
 * guessing and reset. A ScriptedRandom supplies the draws and counts them, and listOf builds a
 * WordList by hand so a game can be loaded with words the parser would reject. Guess sequences are
 * written as strings of letters, outcome codes and picture numbers, so each row reads as one game.
 */
#include "games/hangman/hangmangame.h"
#include "scriptedrandom.h"

#include <QFile>
#include <QStringDecoder>
#include <QTest>

#include <cmath>

namespace {

// Builds the list directly, without parseWordList, so any string can be a word; each hint is the
// word with a fixed prefix, which lets draw check that word and hint come from the same entry.
WordList listOf(const QStringList &words)
{
    WordList list;
    for (const QString &w : words) {
        list.words << w;
        list.helps << QStringLiteral("βοήθεια για ") + w;
    }
    return list;
}

// Keeps only the 1-based line numbers of the left-out lines, the part the parse rows compare.
QList<int> lineNumbers(const QList<DataProblem> &problems)
{
    QList<int> numbers;
    for (const DataProblem &p : problems)
        numbers << p.line;
    return numbers;
}

} // namespace

class TestHangmanGame : public QObject
{
    Q_OBJECT
private slots:
    void alphabetIsTheTwentyFourCapitals()
    {
        QString all;
        for (int j = 0; j < AlphabetSize; ++j)
            all += alphabetLetter(j);
        QCOMPARE(all, QStringLiteral("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"));
        // Index 24 is one past the last letter and -1 lies before the first; both give a null
        // character.
        QVERIFY(alphabetLetter(24).isNull());
        for (int j = 0; j < AlphabetSize; ++j)
            QCOMPARE(alphabetIndex(alphabetLetter(j)), j);
        QCOMPARE(alphabetIndex(QChar(0x03A2)), -1);
        // Small letters are not alphabet members; folding to capitals happens in the parser, as
        // the parse rows show.
        QCOMPARE(alphabetIndex(QChar(u'α')), -1);
        QCOMPARE(alphabetIndex(QChar(u'A')), -1); // Latin
        QVERIFY(alphabetLetter(-1).isNull());
    }

    void parse_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("helps");
        QTest::addColumn<QList<int>>("leftOutLines");
        // Line numbers count every line, comments included, yet comment lines, even ones holding
        // =, are never reported as left out.
        QTest::newRow("comments take no number")
            << QStringList{"# λέξεις", "ΜΗΛΟ=φρούτο", "#ΨΩΜΙ=σχόλιο με =", "ΨΩΜΙ=αλεύρι"}
            << QStringList{"ΜΗΛΟ", "ΨΩΜΙ"} << QStringList{"φρούτο", "αλεύρι"} << QList<int>{};
        QTest::newRow("a blank before # is no comment: an entry that is left out")
            << QStringList{" #ΑΒΓ=x", "ΑΒΓ=y"} << QStringList{"ΑΒΓ"} << QStringList{"y"}
            << QList<int>{1};
        QTest::newRow("two = keep the middle piece as the hint")
            << QStringList{"ΑΒΓ=x=y"} << QStringList{"ΑΒΓ"} << QStringList{"x"} << QList<int>{};
        QTest::newRow("hint keeps its blanks; empty hint allowed")
            << QStringList{"ΑΒ= x ", "ΓΔ="} << QStringList{"ΑΒ", "ΓΔ"} << QStringList{" x ", ""}
            << QList<int>{};
        QTest::newRow("lines without = and empty lines are left out")
            << QStringList{"ΜΗΛΟ", "", "ΑΒ=x"} << QStringList{"ΑΒ"} << QStringList{"x"}
            << QList<int>{1, 2};
        QTest::newRow("words that could never be uncovered are left out")
            << QStringList{"=κενή",
                           "ΜΗΛo=λατινικό o",
                           "ΜΗΛΟ\t=στηλοθέτης",
                           "MHΛΟ=λατινικά M H",
                           "ΜΗΛΟ =κενό",
                           "ΦΑΣΟΛΙ-ΑΑ=παύλα",
                           QStringLiteral("ΜΗ") + QChar(0) + "ΛΟ=NUL",
                           "ΟΚ=ναι"}
            << QStringList{"ΟΚ"} << QStringList{"ναι"} << QList<int>{1, 2, 3, 4, 5, 6, 7};
        // Small letters, tonos and final sigma become the 24 capitals, while the hint is kept
        // exactly as typed.
        QTest::newRow("words typed the natural way are played in capitals")
            << QStringList{"Μήλο=φρούτο", "μήλο=", "ΦΑΚΈΣ=όσπριο", "ΆΡΤΟΣ=τόνος", "ΜΗΛΟς=σίγμα"}
            << QStringList{"ΜΗΛΟ", "ΜΗΛΟ", "ΦΑΚΕΣ", "ΑΡΤΟΣ", "ΜΗΛΟΣ"}
            << QStringList{"φρούτο", "", "όσπριο", "τόνος", "σίγμα"} << QList<int>{};
        // 997 characters pass and 1000 do not, so the hint length limit lies between them.
        QTest::newRow("hints that would show broken, or never show, are left out")
            << QStringList{"ΑΒ=Νε\tρό", "ΓΔ=\u202Eφρούτο κόκκινο", "ΕΖ=" + QString(1000, u'α'),
                           "ΗΘ=" + QString(997, u'α')}
            << QStringList{"ΗΘ"} << QStringList{QString(997, u'α')} << QList<int>{1, 2, 3};
        // 26 rejected and 25 accepted pin the word length limit at 25 from both sides.
        QTest::newRow("25 letters fit across the window, 26 do not")
            << QStringList{QString(26, u'Α') + "=x", QString(25, u'Β') + "=y"}
            << QStringList{QString(25, u'Β')} << QStringList{"y"} << QList<int>{1};
    }
    void parse()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, words);
        QFETCH(QStringList, helps);
        QFETCH(QList<int>, leftOutLines);
        const WordList list = parseWordList(lines);
        QCOMPARE(list.words, words);
        QCOMPARE(list.helps, helps);
        QCOMPARE(list.Counter(), words.size());
        QCOMPARE(lineNumbers(list.leftOut), leftOutLines);
        for (const DataProblem &p : list.leftOut)
            QCOMPARE(p.file, QStringLiteral("files/limata.txt"));
    }

    void entriesAfterTheThousandthAreIgnored()
    {
        QStringList lines{QStringLiteral("# σχόλιο")};
        for (int i = 1; i <= 1005; ++i)
            lines << QStringLiteral("ΑΒΓ=%1").arg(i);
        const WordList list = parseWordList(lines);
        QCOMPARE(list.Counter(), 1000);
        QCOMPARE(list.helps.last(), QStringLiteral("1000"));
        QCOMPARE(lineNumbers(list.leftOut), QList<int>{1002});
    }

    void draw_data()
    {
        // The rows fit v = r × 10000 + 1 rounded half to even, then entry = v mod counter + 1:
        // 5001 mod 3 is 0, entry 1; 10001 mod 7 is 5, entry 6.
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("entry");
        QTest::newRow("r 0 gives v 1: entry 2") << 0.0f << 3 << 2;
        QTest::newRow("r 0 with one entry") << 0.0f << 1 << 1;
        // 0.03125 × 10000 + 1 is 313.5, which rounds to the even 314, and 314 mod 1000 + 1 is
        // entry 315.
        QTest::newRow("313.5 goes to the even 314") << 0.03125f << 1000 << 315;
        QTest::newRow("r 0.5 with three entries: v 5001, entry 1") << 0.5f << 3 << 1;
        QTest::newRow("largest r: v 10001") << std::nextafter(1.0f, 0.0f) << 7 << 6;
    }
    void draw()
    {
        QFETCH(float, r);
        QFETCH(int, counter);
        QFETCH(int, entry);
        QStringList words;
        // Every word differs by its repeated letter and trailing number, so the drawn entry is
        // identified without doubt; the digits are possible only because listOf skips the parser.
        for (int k = 1; k <= counter; ++k)
            words << QString(alphabetLetter(k % AlphabetSize)).repeated(1 + k % 5) +
                         QString::number(k);
        ScriptedRandom random({r});
        HangmanGame game(random);
        game.Load(listOf(words));
        // Loading does not draw: no word is set until PrepareGame, which takes exactly one draw.
        QCOMPARE(game.NoOfGameChars(), 0);
        game.PrepareGame();
        QCOMPARE(random.draws(), 1);
        QCOMPARE(game.GameWord(), words[entry - 1]);
        QCOMPARE(game.GameHelp(), QStringLiteral("βοήθεια για ") + words[entry - 1]);
        QCOMPARE(game.NoOfGameChars(), words[entry - 1].size());
        QCOMPARE(game.GameStatus(), 1);
    }

    // Guesses are letters; expected outcomes and GameStatus after each, as text.
    void guesses_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("guesses");
        QTest::addColumn<QString>("outcomes");
        QTest::addColumn<QString>("statuses");
        // clang-format off
        QTest::newRow("repeat letter changes nothing")
            << "ΜΗΛΟ" << "ΜΜΒΒ" << "HIMI" << "1122";
        QTest::newRow("double letter uncovers both")
            << "ΜΠΑΝΑΝΑ" << "ΑΝΜΠ" << "HHHW" << "1111";
        QTest::newRow("six misses lose, pictures 2 to 7")
            << "ΜΗΛΟ" << "ΒΓΔΕΖΘ" << "MMMMML" << "234567";
        QTest::newRow("five misses then the word wins")
            << "ΜΗΛΟ" << "ΒΓΔΕΖΜΗΛΟ" << "MMMMMHHHW" << "234566666";
        QTest::newRow("completing two places at once wins")
            << "ΑΒΑ" << "ΒΑ" << "HW" << "11";
        QTest::newRow("nothing counts once the game is over")
            << "ΑΒ" << "ΑΒΓ" << "HWI" << "111";
        QTest::newRow("after a loss guesses are ignored")
            << "ΜΗΛΟ" << "ΒΓΔΕΖΘΜ" << "MMMMMLI" << "2345677";
        // clang-format on
    }
    void guesses()
    {
        QFETCH(QString, word);
        QFETCH(QString, guesses);
        QFETCH(QString, outcomes);
        QFETCH(QString, statuses);
        ScriptedRandom random({0.0f});
        HangmanGame game(random);
        game.Load(listOf({word}));
        game.PrepareGame();
        QString gotOutcomes, gotStatuses;
        for (QChar letter : guesses) {
            const auto outcome = game.guessLetter(alphabetIndex(letter));
            // The string's letters follow the Outcome enum's order, Ignored, Hit, Miss, Won, Lost,
            // so a reordered enum would scramble every expected outcome.
            gotOutcomes += QLatin1Char("IHMWL"[int(outcome)]);
            gotStatuses += QString::number(game.GameStatus());
        }
        QCOMPARE(gotOutcomes, outcomes);
        QCOMPARE(gotStatuses, statuses);
    }

    void hitUncoversExactlyItsLetters()
    {
        ScriptedRandom random({0.0f});
        HangmanGame game(random);
        game.Load(listOf({QStringLiteral("ΜΠΑΝΑΝΑ")}));
        game.PrepareGame();
        QCOMPARE(game.guessLetter(alphabetIndex(u'Α')), HangmanGame::Outcome::Hit);
        // ΜΠΑΝΑΝΑ has Α at positions 2, 4 and 6, and only those boxes open.
        const bool expected[] = {false, false, true, false, true, false, true};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(game.revealed(i), expected[i]);
        QVERIFY(game.used(alphabetIndex(u'Α')));
        QVERIFY(!game.used(alphabetIndex(u'Ν')));
    }

    void comparisonIsExactWithNoFolding()
    {
        // Words like these never come from the file; the rule holds all the same.
        ScriptedRandom random({0.0f});
        HangmanGame game(random);
        // Only the last character is the exact capital Α; the small alpha and the one with tonos
        // stay hidden, though the guess still counts as a hit.
        game.Load(listOf({QStringLiteral("αΆΑ")}));
        game.PrepareGame();
        QCOMPARE(game.guessLetter(alphabetIndex(u'Α')), HangmanGame::Outcome::Hit);
        QVERIFY(!game.revealed(0));
        QVERIFY(!game.revealed(1));
        QVERIFY(game.revealed(2));
    }

    void newGameStartsClean()
    {
        ScriptedRandom random({0.0f, 0.0f});
        HangmanGame game(random);
        game.Load(listOf({QStringLiteral("ΜΗΛΟ")}));
        game.PrepareGame();
        for (QChar letter : QStringLiteral("ΜΒΓΔΕΖΘ"))
            game.guessLetter(alphabetIndex(letter));
        QCOMPARE(game.GameStatus(), 7);
        game.PrepareGame();
        QCOMPARE(game.GameStatus(), 1);
        QCOMPARE(game.GameWord(), QStringLiteral("ΜΗΛΟ")); // the same word may come again
        for (int j = 0; j < AlphabetSize; ++j)
            QVERIFY(!game.used(j));
        for (int i = 0; i < 4; ++i)
            QVERIFY(!game.revealed(i));
        // Β is a miss again, not ignored, which shows the used letters of the lost game were
        // cleared.
        QCOMPARE(game.guessLetter(alphabetIndex(u'Β')), HangmanGame::Outcome::Miss);
    }

    // The shipped file's comment tells the teacher what the game takes, no less, no more.
    void shippedCommentStatesTheLimit()
    {
        QFile file(QStringLiteral(DIATROFI_KIT_DIR "/files/limata.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The shipped list is Greek text in Windows-1253; decoding it with another codec would
        // garble the comment searched for.
        const QString text = QStringDecoder("windows-1253").decode(file.readAll());
        QVERIFY2(
            text.contains(
                QStringLiteral("# Η λέξη: ως %1 ελληνικά γράμματα").arg(WordList::MaxWordLength)),
            qPrintable(text.left(200)));
    }

    void pictureFiles()
    {
        // Status n maps to files/krN.bmp, for n from 1 to 7.
        QCOMPARE(HangmanGame::pictureFile(1), QStringLiteral("files/kr1.bmp"));
        QCOMPARE(HangmanGame::pictureFile(7), QStringLiteral("files/kr7.bmp"));
    }
};

QTEST_GUILESS_MAIN(TestHangmanGame)
#include "tst_hangmangame.moc"
