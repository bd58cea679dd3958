#include "core/alphabet.h"
#include "core/randomsource.h"
#include "games/words/wordgame.h"
#include "scriptedrandom.h"
#include "testkit.h"

#include <QTest>

namespace {

constexpr float Omega = 0.0023f; // a filler draw: 23 mod 24, the letter Ω

// The draws that put a word of a board at a known place: direction, offset, line.
QList<float> alongRow(int row, int offset)
{
    return {0.75f, offset * 0.0001f, row * 0.0001f};
}
QList<float> downColumn(int column, int offset)
{
    return {0.25f, offset * 0.0001f, column * 0.0001f};
}

// A board of words at known places with Ω in every other cell.
void build(WordGame &game, ScriptedRandom &random, const QStringList &words,
           const QList<QList<float>> &places)
{
    for (const QList<float> &draws : places)
        for (float r : draws)
            random.append(r);
    for (int i = 0; i < WordGame::CellCount; ++i)
        random.append(Omega);
    game.BuildBoard(words);
}

// How often word can be read along a row from column 1 on, or down a column from row 1 on.
int timesOnBoard(const WordGame &game, const QString &word)
{
    const QStringList rows = game.rows();
    int times = 0;
    for (int k = 0; k < WordGame::Side; ++k) {
        QString column;
        for (const QString &row : rows)
            column += row[k];
        times += int(rows[k].mid(1).count(word)) + int(column.mid(1).count(word));
    }
    return times;
}

QList<int> cells(int first, int step, int count)
{
    QList<int> list;
    for (int j = 0; j < count; ++j)
        list << first + j * step;
    return list;
}

} // namespace

// The word search: building the board from its draws, and the marking of words.
class TestWordGame : public QObject
{
    Q_OBJECT

    TestKit m_kit;

private slots:
    void initTestCase() { QVERIFY(m_kit.isValid()); }

    // Every draw in its order and formula: per word a direction, then an offset and a line per
    // try (the second word's first try collides), then a filler per empty cell, in index order.
    void drawsGiveAFullyDeterminedBoard()
    {
        ScriptedRandom random({0.75f, 0.0002f, 0.0005f, // ΑΒ: row 5, columns 3 and 4
                               0.25f, 0.0003f, 0.0003f, // ΓΔΕ: column 3, rows 4-6: taken
                               0.0f, 0.0009f});         // then column 9, rows 1-3
        for (int i = 0; i < 95; ++i)
            random.append(i == 0 ? 0.0001f : Omega); // cell 0 gets Β
        WordGame game(random);
        game.BuildBoard({QStringLiteral("ΑΒ"), QStringLiteral("ΓΔΕ")});
        QCOMPARE(game.rows(), (QStringList{"ΒΩΩΩΩΩΩΩΩΩ", "ΩΩΩΩΩΩΩΩΩΓ", "ΩΩΩΩΩΩΩΩΩΔ", "ΩΩΩΩΩΩΩΩΩΕ",
                                           "ΩΩΩΩΩΩΩΩΩΩ", "ΩΩΩΑΒΩΩΩΩΩ", "ΩΩΩΩΩΩΩΩΩΩ", "ΩΩΩΩΩΩΩΩΩΩ",
                                           "ΩΩΩΩΩΩΩΩΩΩ", "ΩΩΩΩΩΩΩΩΩΩ"}));
        QCOMPARE(random.draws(), 103);
        QCOMPARE(random.overruns(), 0);
        QCOMPARE(game.Words(), (QStringList{"ΑΒ", "ΓΔΕ"}));
    }

    void placement_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<QList<int>>("cells");
        const float tie = 229009.0f / 16777216.0f; // r * 10000: 136.5 as a float, 136.5000009
        QTest::newRow("nine letters along a row always take offset 0")
            << "ΠΟΡΤΟΚΑΛΙ" << QList<float>{0.5f, 0.9999f, 0.0003f} << cells(31, 1, 9);
        QTest::newRow("nine letters down a column always take offset 0")
            << "ΠΟΡΤΟΚΑΛΙ" << QList<float>{0.4999f, 0.4321f, 0.0f} << cells(10, 10, 9);
        QTest::newRow("one letter: offset 8 is the last column")
            << "Α" << QList<float>{0.5f, 0.0008f, 0.0009f} << QList<int>{99};
        QTest::newRow("the offset rounds the single-precision product, the line the exact one")
            << "ΑΒ" << QList<float>{0.5f, tie, tie}
            << cells(71, 1, 2); // offset 136 % 8, line 137 % 10
    }
    void placement()
    {
        QFETCH(QString, word);
        QFETCH(QList<float>, draws);
        QFETCH(QList<int>, cells);
        ScriptedRandom random(draws);
        WordGame game(random);
        QVERIFY(game.PlaceWord(word));
        QString read;
        for (int i : cells)
            read += game.cell(i);
        QCOMPARE(read, word);
        QCOMPARE(random.draws(), 3);
        QCOMPARE(game.placements(), QList<QList<int>>{cells});
    }

    void aWordWithNoRoomLeftIsLeftOutAndTheBoardStillEnds()
    {
        // Every draw is 0: each word wants column 0 from row 1, then row 0 from column 1. The
        // second word finds row 0 after its 1000 tries down column 0; the third finds neither.
        ScriptedRandom random;
        WordGame game(random);
        game.BuildBoard({QStringLiteral("ΜΗΛΟ"), QStringLiteral("ΨΩΜΙ"), QStringLiteral("ΜΕΛΙ")});
        QCOMPARE(game.Words(), (QStringList{"ΜΗΛΟ", "ΨΩΜΙ"}));
        QCOMPARE(game.unplaced(), QStringList{"ΜΕΛΙ"});
        QCOMPARE(game.placements(), (QList<QList<int>>{cells(10, 10, 4), cells(1, 1, 4)}));
        QCOMPARE(game.rows().first(), QStringLiteral("ΑΨΩΜΙΑΑΑΑΑ"));
        const int tries = WordGame::TriesPerDirection;
        QCOMPARE(random.draws(), 3 + (1 + 2 * tries + 2) + (1 + 2 * 2 * tries) + 92);
    }

    // A NUL character read from a file is a letter like any other: its cell is taken, so no
    // filler and no later word overwrites it, and the word stays findable.
    void aNulCharacterInAWordStaysOnTheBoard()
    {
        const QString word = QStringLiteral("Α") + QChar(0) + QStringLiteral("Β");
        ScriptedRandom random({0.75f, 0.0f, 0.0f,    // the word along row 0, columns 1 to 3
                               0.75f, 0.0001f, 0.0f, // ΓΔ wants columns 2 and 3 of row 0: taken
                               0.0004f, 0.0f});      // then columns 5 and 6
        for (int i = 0; i < 95; ++i)
            random.append(Omega);
        WordGame game(random);
        game.BuildBoard({word, QStringLiteral("ΓΔ")});
        QCOMPARE(game.Words(), (QStringList{word, QStringLiteral("ΓΔ")}));
        QCOMPARE(game.rows().first(), QStringLiteral("Ω") + word + QStringLiteral("ΩΓΔΩΩΩ"));
        QCOMPARE(random.overruns(), 0);
        game.ClickCell(1);
        game.HoverCell(2);
        QCOMPARE(game.ClickCell(3).removedEntry, 0);
    }

    // Over many boards: every word lies in a run of its own, cell 0 is always a filler, and a
    // word listed twice is there twice.
    void everyBoardHoldsItsWords()
    {
        const QStringList words{"ΠΟΡΤΟΚΑΛΙ", "ΝΤΟΜΑΤΑ", "ΚΑΡΟΤΟ", "ΦΑΚΕΣ", "ΜΗΛΟ",
                                "ΓΑΛΑ",      "ΨΩΜΙ",    "ΤΥΡΙ",   "ΜΗΛΟ",  "ΡΥΖΙ"};
        GeneratorRandom random;
        for (int seed = 0; seed < 300; ++seed) {
            random.seed(float(seed));
            WordGame game(random);
            game.BuildBoard(words);
            QCOMPARE(game.Words(), words);
            for (const QString &word : words)
                QVERIFY2(timesOnBoard(game, word) >= words.count(word),
                         qPrintable(word + game.rows().join(QLatin1Char('/'))));
            for (int i = 0; i < WordGame::CellCount; ++i)
                QVERIFY(alphabetIndex(game.cell(i)) >= 0);
        }
    }

    void wordFile_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QList<int>>("leftOut");
        QTest::newRow("only the first ten lines")
            << QStringList{"ΑΑ", "ΒΒ", "ΓΓ", "ΔΔ", "ΕΕ", "ΖΖ", "ΗΗ", "ΘΘ", "ΙΙ", "ΚΚ", "ΛΛ"}
            << QStringList{"ΑΑ", "ΒΒ", "ΓΓ", "ΔΔ", "ΕΕ", "ΖΖ", "ΗΗ", "ΘΘ", "ΙΙ", "ΚΚ"}
            << QList<int>{};
        QTest::newRow("an empty line and a word of ten are left out, nine fit")
            << QStringList{"ΜΗΛΟ", "", "ΑΒΓΔΕΖΗΘΙΚ", "ΑΒΓΔΕΖΗΘΙ"}
            << QStringList{"ΜΗΛΟ", "ΑΒΓΔΕΖΗΘΙ"} << QList<int>{2, 3};
        QTest::newRow("a word is played in capitals without accents")
            << QStringList{"Φακές", " μήλο"} << QStringList{"ΦΑΚΕΣ"} << QList<int>{2};
    }
    void wordFile()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, words);
        QFETCH(QList<int>, leftOut);
        QVERIFY(m_kit.writeGreek(WordGame::fileName(), lines.join(QStringLiteral("\r\n"))));
        GeneratorRandom random;
        WordGame game(random);
        QVERIFY(!game.BuildBoard(m_kit.kit()).has_value());
        QCOMPARE(game.Words(), words);
        QList<int> numbers;
        for (const DataProblem &p : game.leftOut())
            numbers << p.line;
        QCOMPARE(numbers, leftOut);
    }

    // The lines alone give the records the file gives: the words with their line numbers, the
    // lines left out with theirs, and no game when no word is left.
    void parseWordFile_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QList<int>>("wordLines");
        QTest::addColumn<QList<int>>("leftOut");
        QTest::newRow("empty and long lines left out, their numbers kept")
            << QStringList{"", "ΜΗΛΟ", "ΑΒΓΔΕΖΗΘΙΚ", "ΑΒΓΔΕΖΗΘΙ"}
            << QStringList{"ΜΗΛΟ", "ΑΒΓΔΕΖΗΘΙ"} << QList<int>{2, 4} << QList<int>{1, 3};
        QTest::newRow("blanks, tabs and control characters are no letters")
            << QStringList{"ΜΗ ΛΟ",  "   ",  "ΜΗΛΟ\t", QStringLiteral("Α") + QChar(0) + "Β",
                           "\x01ΑΒ", "μήλο", "ΜΗΛΟ!"}
            << QStringList{"ΜΗΛΟ"} << QList<int>{6} << QList<int>{1, 2, 3, 4, 5, 7};
        QTest::newRow("the eleventh line is not even looked at")
            << QStringList{"", "", "", "", "", "", "", "", "", "Α", "ΑΒΓΔΕΖΗΘΙΚ"}
            << QStringList{"Α"} << QList<int>{10} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("no line at all")
            << QStringList{} << QStringList{} << QList<int>{} << QList<int>{};
    }
    void parseWordFile()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, words);
        QFETCH(QList<int>, wordLines);
        QFETCH(QList<int>, leftOut);
        const Records<QString> records = ::parseWordFile(lines);
        QCOMPARE(records.entries, words);
        QCOMPARE(records.lineNumbers, wordLines);
        QList<int> numbers;
        for (const DataProblem &p : records.leftOut) {
            QCOMPARE(p.file, WordGame::fileName());
            numbers << p.line;
        }
        QCOMPARE(numbers, leftOut);
        QCOMPARE(records.ok(), !words.isEmpty());
    }

    void noWordToPlayIsAProblem_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("why"); // what the message says, in the checker's words
        QTest::newRow("missing") << QString() << "δεν βρέθηκε";
        QTest::newRow("only empty lines") << "\r\n\r\n\r\n"
                                          << "Γραμμή 3: κενή γραμμή";
        QTest::newRow("only words too long")
            << "ΑΒΓΔΕΖΗΘΙΚ\r\nΑΒΓΔΕΖΗΘΙΚΛ"
            << "Γραμμή 1: η λέξη «ΑΒΓΔΕΖΗΘΙΚ» έχει 10 γράμματα· στο ταμπλό χωράνε ως 9. Γραμμή 2:";
        QTest::newRow("the first three lines left out are named")
            << "1\r\n2\r\n3\r\n4\r\n5"
            << "Γραμμή 3: η λέξη «3» έχει το «3» στη θέση 1· μόνο ελληνικά γράμματα μπαίνουν στο "
               "παιχνίδι. (και άλλες 2 γραμμές)";
    }
    void noWordToPlayIsAProblem()
    {
        QFETCH(QString, file);
        QFETCH(QString, why);
        m_kit.remove(WordGame::fileName());
        if (!file.isNull())
            QVERIFY(m_kit.writeGreek(WordGame::fileName(), file));
        ScriptedRandom random;
        WordGame game(random);
        const auto problem = game.BuildBoard(m_kit.kit());
        QVERIFY(problem.has_value());
        QCOMPARE(problem->file, QStringLiteral("files/lexis.txt"));
        QVERIFY2(problem->what.contains(why), qPrintable(problem->what));
        QCOMPARE(random.draws(), 0);
    }

    // A marking is read in index order: any order of clicks and moves spells the same text.
    void markings_data()
    {
        QTest::addColumn<QList<int>>("clicked"); // first click, moves, last click
        QTest::addColumn<QString>("outcomes");   // after the last click: F found, M miss
        QTest::addColumn<QStringList>("left");
        // ΜΗΛΟ along row 2 from column 1 (cells 21-24), ΨΩΜΙ down column 5 from row 4 (45-75).
        QTest::newRow("left to right") << QList<int>{21, 22, 23, 24} << "F" << QStringList{"ΨΩΜΙ"};
        QTest::newRow("right to left") << QList<int>{24, 23, 22, 21} << "F" << QStringList{"ΨΩΜΙ"};
        QTest::newRow("bottom to top") << QList<int>{75, 65, 55, 45} << "F" << QStringList{"ΜΗΛΟ"};
        QTest::newRow("one letter too many")
            << QList<int>{21, 22, 23, 24, 25} << "M" << QStringList{"ΜΗΛΟ", "ΨΩΜΙ"};
        QTest::newRow("one letter missing")
            << QList<int>{21, 22, 23} << "M" << QStringList{"ΜΗΛΟ", "ΨΩΜΙ"};
        QTest::newRow("the same cell twice is a one-letter marking")
            << QList<int>{21, 21} << "M" << QStringList{"ΜΗΛΟ", "ΨΩΜΙ"};
    }
    void markings()
    {
        QFETCH(QList<int>, clicked);
        QFETCH(QString, outcomes);
        QFETCH(QStringList, left);
        ScriptedRandom random;
        WordGame game(random);
        build(game, random, {QStringLiteral("ΜΗΛΟ"), QStringLiteral("ΨΩΜΙ")},
              {alongRow(2, 0), downColumn(5, 3)});
        QCOMPARE(game.ClickCell(clicked.first()).outcome, WordGame::Outcome::Marking);
        for (int k = 1; k + 1 < clicked.size(); ++k)
            game.HoverCell(clicked[k]);
        const WordGame::ClickResult result = game.ClickCell(clicked.last());
        QCOMPARE(result.outcome,
                 outcomes == "F" ? WordGame::Outcome::WordFound : WordGame::Outcome::Miss);
        QList<int> marking = clicked;
        std::sort(marking.begin(), marking.end());
        marking.erase(std::unique(marking.begin(), marking.end()), marking.end());
        QCOMPARE(result.marking, marking);
        QCOMPARE(game.Words(), left);
        QCOMPARE(game.misses(), outcomes == "M" ? 1 : 0);
        const auto after =
            outcomes == "F" ? WordGame::CellState::Removed : WordGame::CellState::Normal;
        for (int i = 0; i < WordGame::CellCount; ++i)
            QCOMPARE(game.state(i), marking.contains(i) ? after : WordGame::CellState::Normal);
        QVERIFY(!game.selecting());
    }

    void theFifthMissLosesAndTheLastWordWins()
    {
        ScriptedRandom random;
        WordGame game(random);
        build(game, random, {QStringLiteral("ΜΗΛΟ"), QStringLiteral("ΨΩΜΙ")},
              {alongRow(2, 0), downColumn(5, 3)});
        for (int miss = 1; miss <= 5; ++miss) {
            game.ClickCell(0);
            const auto result = game.ClickCell(0);
            QCOMPARE(result.outcome, miss < 5 ? WordGame::Outcome::Miss : WordGame::Outcome::Lost);
            QCOMPARE(game.misses(), miss);
        }

        ScriptedRandom other;
        WordGame winner(other);
        build(winner, other, {QStringLiteral("ΜΗΛΟ"), QStringLiteral("ΨΩΜΙ")},
              {alongRow(2, 0), downColumn(5, 3)});
        winner.ClickCell(21);
        QCOMPARE(winner.ClickCell(24).outcome, WordGame::Outcome::Miss); // Μ and Ο only
        winner.ClickCell(21);
        winner.HoverCell(22);
        winner.HoverCell(23);
        QCOMPARE(winner.ClickCell(24).outcome, WordGame::Outcome::WordFound);
        QCOMPARE(winner.ClickCell(22).outcome, WordGame::Outcome::Ignored); // found: hidden
        winner.ClickCell(45);
        winner.HoverCell(24); // hidden cells take no moves either
        winner.HoverCell(55);
        winner.HoverCell(65);
        const auto last = winner.ClickCell(75);
        QCOMPARE(last.outcome, WordGame::Outcome::Won);
        QVERIFY(last.ended());
        QCOMPARE(winner.misses(), 1);
    }

    void ofTwoEqualEntriesTheLaterGoesFirst()
    {
        ScriptedRandom random;
        WordGame game(random);
        build(game, random,
              {QStringLiteral("ΜΗΛΟ"), QStringLiteral("ΓΑΛΑ"), QStringLiteral("ΜΗΛΟ")},
              {alongRow(2, 0), alongRow(4, 0), alongRow(6, 2)});
        game.ClickCell(63);
        game.HoverCell(64);
        game.HoverCell(65);
        const auto result = game.ClickCell(66);
        QCOMPARE(result.removedEntry, 2);
        QCOMPARE(game.Words(), (QStringList{"ΜΗΛΟ", "ΓΑΛΑ"}));
    }

    // An activation in the middle of a marking ends it: the cells marked so far are not carried
    // into the next marking.
    void endingAMarkingClearsItsCells()
    {
        ScriptedRandom random;
        WordGame game(random);
        build(game, random, {QStringLiteral("ΜΗΛΟ")}, {alongRow(2, 0)});
        game.ClickCell(0);
        game.HoverCell(1);
        game.endMarking();
        QVERIFY(!game.selecting());
        QCOMPARE(game.state(0), WordGame::CellState::Normal);
        QCOMPARE(game.state(1), WordGame::CellState::Normal);
        game.ClickCell(21);
        game.HoverCell(22);
        game.HoverCell(23);
        QCOMPARE(game.ClickCell(24).outcome, WordGame::Outcome::Won);
    }
};

QTEST_GUILESS_MAIN(TestWordGame)
#include "tst_wordgame.moc"
