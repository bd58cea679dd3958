/*
 * Unit tests for PuzzleGame in which every random choice comes from a ScriptedRandom list of
 * floats, consumed in order and counted by draws(). Load takes the list lines and a readability
 * check, ChoosePicture spends one draw, and DealPieces spends sixteen draws, one per tray place.
 * The drop tests deal first with the tie deal, so the cell each tray place carries is known before
 * any drop. DropPiece answers each drop with Refused, Placed or Solved, and the tray and board
 * must agree with those answers afterwards.
 */
#include "core/randomsource.h"
#include "games/puzzle/puzzlegame.h"
#include "scriptedrandom.h"

#include <QPoint>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Names are numbered from 1, so a row's expected "pN.bmp" is picture N. An n of 0 gives an empty
// list.
QStringList names(int n)
{
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("p%1.bmp").arg(i);
    return lines;
}

// The first deal draw ties at 62.5 and must round to 62 (j = 14); every later draw is 0.5
// (j = 0). Tray place 0 then carries cell 14, places 1 to 14 cells 0 to 13, place 15 cell 15.
QList<float> tieDeal()
{
    return QList<float>{0.00390625f} + QList<float>(15, 0.5f);
}

// Lists the cell carried by tray places 0 to 15 in order, so a whole deal is compared in one
// QCOMPARE.
QList<int> dealt(const PuzzleGame &game)
{
    QList<int> cells;
    for (int k = 0; k < PuzzleGame::Pieces; ++k)
        cells << game.PieceCell(k);
    return cells;
}

} // namespace

// The picture list is edited by teachers and every choice is a scripted draw: which picture is
// chosen, which cell each tray place gets, and which drops the board takes.
class TestPuzzleGame : public QObject
{
    Q_OBJECT

private slots:
    void choosePicture_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<float>("r");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("unreadable"); // pictures the window could not show
        // The largest float below 1 tests the top of the draw range.
        const float belowOne = std::nextafter(1.0f, 0.0f);
        QTest::newRow("one line, r = 0")
            << QStringList{"a.bmp"} << 0.0f << "a.bmp" << QStringList{};
        QTest::newRow("one line, r just below 1")
            << QStringList{"a.bmp"} << belowOne << "a.bmp" << QStringList{};
        QTest::newRow("tie 312.5 rounds to 312: picture 3 of ten")
            << names(10) << 0.03125f << "p3.bmp" << QStringList{};
        QTest::newRow("r just below 1 gives v = 10000: 10000 mod 3 is 1, picture 2")
            << names(3) << belowOne << "p2.bmp" << QStringList{};
        QTest::newRow("twelve lines: only the first ten count (11 mod 10)")
            << names(12) << 0.0011f << "p2.bmp" << QStringList{};
        // The draw gives 1. With two counted names, 1 mod 2 is 1, which picks b.bmp rather than
        // the empty line.
        QTest::newRow("an empty line names nothing and is not counted")
            << QStringList{"a.bmp", "", "b.bmp"} << 0.0001f << "b.bmp" << QStringList{};
        QTest::newRow("a name is taken whole, blanks and Greek included")
            << QStringList{" φρούτα 2.bmp "} << 0.7f << " φρούτα 2.bmp " << QStringList{};
        QTest::newRow("a name longer than a file name can be names nothing")
            << QStringList{QString(1 << 20, QLatin1Char('a')), "b.bmp"} << 0.0f << "b.bmp"
            << QStringList{};
        // The readability check rejects gone.bmp, so only a.bmp and c.bmp count. The draw of 1
        // then picks the second of these.
        QTest::newRow("a line whose picture cannot be shown is left out before the draw")
            << QStringList{"a.bmp", "gone.bmp", "c.bmp"} << 0.0001f << "c.bmp"
            << QStringList{"files\\gone.bmp"};
    }
    void choosePicture()
    {
        QFETCH(QStringList, lines);
        QFETCH(float, r);
        QFETCH(QString, chosen);
        QFETCH(QStringList, unreadable);
        ScriptedRandom random({r});
        PuzzleGame game(random);
        // Load is given this check. It reports a DataProblem only for the file paths listed as
        // unreadable in the row.
        const auto readable = [&](const QString &file) {
            return unreadable.contains(file) ? std::optional<DataProblem>({file, 0, "x"})
                                             : std::nullopt;
        };
        // Every row keeps at least one usable name, so Load must report no problem.
        QVERIFY(!game.Load(lines, readable).has_value());
        game.ChoosePicture();
        // The choice costs one draw, whatever the list length or the number of lines left out.
        QCOMPARE(random.draws(), 1);
        QCOMPARE(game.chosenPictureFile(), QStringLiteral("files\\") + chosen);
    }

    void deal_data()
    {
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<QList<int>>("cells");
        QList<int> inOrder(PuzzleGame::Pieces);
        std::iota(inOrder.begin(), inOrder.end(), 0);
        QTest::newRow("r = 0.5 every time: place k carries cell k")
            << QList<float>(16, 0.5f) << inOrder;
        QTest::newRow("tie 62.5 rounds to 62: place 0 takes position 14")
            << tieDeal() << QList<int>{14, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15};
        // Place 0 takes cell 15 of 16 and place 1 takes cell 14 of the 15 left. The draws of 0.5
        // then keep the remaining cells in order.
        QTest::newRow("r = 0.0009375 takes the last of 16, then of 15 (v = 14.0625)")
            << QList<float>{0.0009375f, 0.0009375f} + QList<float>(14, 0.5f)
            << QList<int>{15, 14, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    }
    void deal()
    {
        QFETCH(QList<float>, draws);
        QFETCH(QList<int>, cells);
        ScriptedRandom random(draws);
        PuzzleGame game(random);
        game.DealPieces();
        // One draw per tray place.
        QCOMPARE(random.draws(), 16);
        QCOMPARE(dealt(game), cells);
        QCOMPARE(game.piecesInTray(), 16);
        for (int i = 0; i < PuzzleGame::Pieces; ++i)
            QVERIFY(!game.Placed(i));
    }

    void dealIsAPermutationForAnySeed()
    {
        GeneratorRandom random;
        for (int seed = 0; seed < 2000; ++seed) {
            // The generator is reseeded for each game and shared across them. Sorting the dealt
            // cells and matching 0 to 15 proves each cell appears exactly once.
            random.seed(float(seed) * 43.2f);
            PuzzleGame game(random);
            game.DealPieces();
            QList<int> cells = dealt(game);
            std::sort(cells.begin(), cells.end());
            for (int c = 0; c < PuzzleGame::Pieces; ++c)
                QCOMPARE(cells[c], c);
        }
    }

    // Drops are (board place, tray place) on the tie deal, where place 0 carries cell 14: a
    // window that swapped the two numbers would be caught.
    void drops_data()
    {
        QTest::addColumn<QList<QPoint>>("drops");
        QTest::addColumn<QString>("outcomes"); // R refused, P placed, S solved
        QList<QPoint> all;
        // Pairs each tray place, from 15 down to 0, with the cell the tie deal gives it.
        for (int k = PuzzleGame::Pieces - 1; k >= 0; --k)
            all << QPoint(k == 0 ? 14 : k == 15 ? 15 : k - 1, k);
        QTest::newRow("a wrong place changes nothing, however often")
            << QList<QPoint>{{0, 0}, {15, 0}, {0, 0}} << "RRR";
        QTest::newRow("board place and tray place are not the same number")
            << QList<QPoint>{{0, 0}, {14, 0}} << "RP";
        QTest::newRow("a placed piece is gone from the tray; wrong drops between right ones")
            << QList<QPoint>{{14, 0}, {14, 0}, {3, 3}, {2, 3}} << "PRRP";
        QTest::newRow("numbers out of range")
            << QList<QPoint>{{-1, 0}, {16, 0}, {14, 16}, {0, -1}} << "RRRR";
        QTest::newRow("every piece in reverse order: only the sixteenth solves")
            << all << QString(15, QLatin1Char('P')) + QLatin1Char('S');
    }
    void drops()
    {
        QFETCH(QList<QPoint>, drops);
        QFETCH(QString, outcomes);
        ScriptedRandom random(tieDeal());
        PuzzleGame game(random);
        game.DealPieces();
        QString seen;
        for (const QPoint &drop : drops)
            seen += QLatin1Char("RPS"[int(game.DropPiece(drop.x(), drop.y()))]);
        QCOMPARE(seen, outcomes);
        const int taken = int(outcomes.count(QLatin1Char('P')) + outcomes.count(QLatin1Char('S')));
        QCOMPARE(game.piecesInTray(), PuzzleGame::Pieces - taken);
        for (int k = 0; k < PuzzleGame::Pieces; ++k) {
            // A carried cell is filled on the board exactly when its piece has left the tray.
            QCOMPARE(game.Placed(game.PieceCell(k)), !game.InTray(k));
            // Only a piece still in the tray can be picked up.
            QCOMPARE(game.PickUpPiece(k), game.InTray(k));
        }
    }
};

QTEST_GUILESS_MAIN(TestPuzzleGame)
#include "tst_puzzlegame.moc"
