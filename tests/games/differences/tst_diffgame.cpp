/*
 * Checks the spot-the-difference rules one at a time: parseDiffRecords turning lines into pairs,
 * ChooseDiffRecord drawing one pair, SetUpDiffGame reading the kit's file, and ClickPicture's hit
 * test and scoring. Lines come from pairLine in the file's layout. Draws come from a
 * ScriptedRandom built from a list of floats, so every data row fixes its outcome. Places and
 * clicks are written in pixels and turned into twips at the scale each test gives.
 */
#include "games/differences/diffgame.h"
#include "scriptedrandom.h"
#include "testkit.h"

#include <QTest>

#include <cmath>

namespace {

// A line of the file with differences at places (the rest 0), count and attempts.
QString pairLine(const QList<QPoint> &places, int count, int attempts)
{
    QStringList pieces{QStringLiteral("σωστό.bmp"), QStringLiteral("λάθος.bmp")};
    // Every line names the same two pictures, and any place beyond those given is written as 0.
    for (int i = 0; i < 5; ++i)
        pieces << QString::number(i < places.size() ? places[i].x() : 0)
               << QString::number(i < places.size() ? places[i].y() : 0);
    // Fourteen pieces joined with '|': right picture, left picture, the x and y of five places,
    // Count and Attempts.
    return (pieces << QString::number(count) << QString::number(attempts)).join(u'|');
}

} // namespace

// The pairs come from a file teachers edit: a pair that could never be won or lost is left out
// with its line. The hit test is a square of 150 twips either way around each difference not
// yet found, with the screen's twips per pixel.
class TestDiffGame : public QObject
{
    Q_OBJECT

    TestKit m_kit;

private slots:
    void initTestCase() { QVERIFY(m_kit.isValid()); }

    void linesBecomePairs_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("kept");
        // good has two differences, Count 2 and Attempts 3; the rows below break one piece of it
        // at a time.
        const QString good = pairLine({{10, 20}, {50, 60}}, 2, 3);
        QTest::newRow("thirteen pieces are too few, fifteen are fine")
            << QStringList{good.section(u'|', 0, 12), good + "|σχόλιο", QString()} << QList<int>{2};
        QTest::newRow("blanks around numbers are accepted")
            << QStringList{QString(good).replace(u'|', QStringLiteral(" \t| "))} << QList<int>{1};
        // 32767 is the largest Attempts kept, and 32768 is refused. replace changes every match,
        // so the third line reads 3.0 for Attempts, and the last two put x or an empty piece into
        // the unused places.
        QTest::newRow("numbers must be whole and fit 16 bits")
            << QStringList{pairLine({{10, 20}}, 1, 32767), pairLine({{10, 20}}, 1, 32768),
                           QString(good).replace(QStringLiteral("|3"), QStringLiteral("|3.0")),
                           QString(good).replace(QStringLiteral("|0|0"), QStringLiteral("|x|0")),
                           QString(good).replace(QStringLiteral("|0|0"), QStringLiteral("||0"))}
            << QList<int>{1};
        QTest::newRow("nothing inside a number, not even a NUL or a blank")
            << QStringList{QString(good).replace(QStringLiteral("|60|"),
                                                 QStringLiteral("|6") + QChar(0) + "0|"),
                           QString(good).replace(QStringLiteral("|60|"), QStringLiteral("|6 0|")),
                           QString(good).replace(QStringLiteral("|60|"), QStringLiteral("|+60|"))}
            << QList<int>{3};
        QTest::newRow("count from 1 to 5: with none any press wins")
            << QStringList{pairLine({}, 0, 1), pairLine({}, -1, 1),
                           pairLine({{9, 9}, {50, 9}, {90, 9}, {130, 9}, {170, 9}}, 5, 1),
                           pairLine({{9, 9}, {50, 9}, {90, 9}, {130, 9}, {170, 9}}, 6, 1)}
            << QList<int>{3};
        QTest::newRow("no attempt, or fewer: never lost")
            << QStringList{pairLine({{10, 20}}, 1, 0), pairLine({{10, 20}}, 1, -2), good}
            << QList<int>{3};
        // A place with x 0 or -1 inside Count is refused. The 0, 0 of the third line lies beyond
        // its Count of 1 and is ignored.
        QTest::newRow("an x of 0 or less among the first Count: never won")
            << QStringList{pairLine({{10, 20}, {0, 20}}, 2, 3),
                           pairLine({{10, 20}, {-1, 20}}, 2, 3), pairLine({{10, 20}, {0, 0}}, 1, 3)}
            << QList<int>{3};
        // A press on a pixel of the 300 x 300 pictures reaches 9 pixels around it.
        QTest::newRow("a difference no press on the pictures reaches: never won")
            << QStringList{pairLine({{308, -9}}, 1, 3), pairLine({{309, 10}}, 1, 3),
                           pairLine({{10, 308}}, 1, 3), pairLine({{10, 309}}, 1, 3),
                           pairLine({{300, -5}}, 1, 3), pairLine({{10, -10}}, 1, 3)}
            << QList<int>{1, 3, 5};
        // The checker given to parseDiffRecords refuses a picture named χαμένο on either side, so
        // both of those lines are left out and the good third line is kept.
        QTest::newRow("a pair with either picture unusable is left out before the draw")
            << QStringList{QString(good).replace(QStringLiteral("σωστό"), QStringLiteral("χαμένο")),
                           QString(good).replace(QStringLiteral("λάθος"), QStringLiteral("χαμένο")),
                           good}
            << QList<int>{3};
        QTest::newRow("a picture name longer than a file name can be")
            << QStringList{QString(good).replace(QStringLiteral("λάθος"), QString(300, u'λ')), good}
            << QList<int>{2};
        QStringList twelve(12, good);
        twelve[4].clear();
        QTest::newRow("only the first ten lines; a bad one is not replaced by the eleventh")
            << twelve << QList<int>{1, 2, 3, 4, 6, 7, 8, 9, 10};
    }
    void linesBecomePairs()
    {
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, kept);
        // The window cannot show the picture "χαμένο.bmp".
        const Records<DiffRecord> records = parseDiffRecords(lines, [](const QString &file) {
            return file.contains(QStringLiteral("χαμένο"))
                       ? std::optional<DataProblem>(
                             {file, 0, QStringLiteral("η εικόνα δεν βρέθηκε.")})
                       : std::nullopt;
        });
        QCOMPARE(records.lineNumbers, kept);
        // Every other line of the first ten is told as left out.
        QCOMPARE(records.leftOut.size(), qMin(lines.size(), 10) - kept.size());
    }

    void choiceIsOneDrawOverTheUsablePairs_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("pair");
        // The rows fit v = r × 10000, rounded to the nearest whole number with halves to even,
        // then pair = v mod lines + 1. For example, 0.03125 gives 312.5, which rounds to 312, and
        // 312 mod 10 = 2 gives pair 3; 0.09375 gives 937.5, which rounds to 938, giving pair 9.
        QTest::newRow("r 0 gives pair 1") << 0.0f << 10 << 1;
        QTest::newRow("r 0.5 with three: v 5000, pair 3") << 0.5f << 3 << 3;
        QTest::newRow("312.5 rounds down to even: pair 3 of ten") << 0.03125f << 10 << 3;
        QTest::newRow("937.5 rounds up to even: pair 9 of ten") << 0.09375f << 10 << 9;
        // The float just below 1, times 10000, rounds to 10000, and 10000 mod 3 = 1 gives pair 2.
        QTest::newRow("the largest r rounds to 10000: pair 2 of three")
            << std::nextafter(1.0f, 0.0f) << 3 << 2;
    }
    void choiceIsOneDrawOverTheUsablePairs()
    {
        QFETCH(float, r);
        QFETCH(int, lines);
        QFETCH(int, pair);
        ScriptedRandom random({r});
        QCOMPARE(ChooseDiffRecord(random, lines), pair);
        QCOMPARE(random.draws(), 1);
    }

    // Names as they stand, numbers with blanks and a sign, pieces after the fourteenth ignored.
    void setUpReadsThePiecesOfTheFirstTenLines()
    {
        QStringList lines(11, pairLine({{10, 20}}, 1, 3));
        // The blanks around the names stay, the numbers carry blanks and a sign, and a fifteenth
        // piece follows Attempts.
        lines[9] = QStringLiteral(" δεξιά.bmp | αριστερή.bmp |1|2|3|4|5|6|7|8|9|10| 2 |+4|άλλο");
        QVERIFY(m_kit.writeGreek(QStringLiteral("files/diff.txt"), lines.join("\r\n") + "\r\n"));
        ScriptedRandom random({0.0009f}); // v 9: pair 10 of ten; the eleventh is never read
        DiffGame game;
        QVERIFY(!game.SetUpDiffGame(m_kit.kit(), random).has_value());
        // Places are read in x, y order, so x takes the odd numbers and y the even ones. Count is
        // 2 from " 2 " and Attempts is 4 from +4.
        const DiffRecord expected{QStringLiteral(" δεξιά.bmp "),
                                  QStringLiteral(" αριστερή.bmp "),
                                  {1, 3, 5, 7, 9},
                                  {2, 4, 6, 8, 10},
                                  2,
                                  4};
        QCOMPARE(game.pair(), expected);
        QCOMPARE(DiffGame::pictureFile(expected.RightPicture),
                 QStringLiteral("files\\ δεξιά.bmp "));
        QCOMPARE(game.AttemptsLeft(), 4);
    }

    void hitAreaIsASquareInTwips_data()
    {
        QTest::addColumn<QPointF>("offset"); // pixels from difference 1 at (100, 100)
        QTest::addColumn<QPointF>("scale");  // twips per pixel across and down
        QTest::addColumn<bool>("hit");
        // At 15 twips per pixel the square reaches 150 twips: 9.9 pixels is 148.5 twips, a hit,
        // while 10 pixels is 150, a miss. At 12 twips, 12 pixels is 144, a hit, and 13 pixels is
        // 156, a miss.
        const QPointF at15(15, 15);
        QTest::newRow("9 pixels right and down") << QPointF(9, 9) << at15 << true;
        QTest::newRow("9 pixels left and up") << QPointF(-9, -9) << at15 << true;
        QTest::newRow("the square's corner, beyond a circle") << QPointF(9.9, -9.9) << at15 << true;
        QTest::newRow("10 pixels right") << QPointF(10, 0) << at15 << false;
        QTest::newRow("10 pixels up") << QPointF(0, -10) << at15 << false;
        QTest::newRow("12 pixels at 12 twips across") << QPointF(12, 0) << QPointF(12, 15) << true;
        QTest::newRow("13 pixels at 12 twips down") << QPointF(0, 13) << QPointF(15, 12) << false;
    }
    void hitAreaIsASquareInTwips()
    {
        QFETCH(QPointF, offset);
        QFETCH(QPointF, scale);
        QFETCH(bool, hit);
        const float tx = float(scale.x()), ty = float(scale.y());
        DiffGame game;
        // Difference 1 is at (100, 100) and difference 2 at (200, 200), with Count 2 and 3
        // attempts, so one hit neither wins nor loses.
        game.start({{}, {}, {100, 200}, {100, 200}, 2, 3});
        const ClickOutcome outcome = game.ClickPicture(float((100 + offset.x()) * tx),
                                                       float((100 + offset.y()) * ty), tx, ty);
        const QList<FoundDifference> found{{1, QPointF(100 * scale.x(), 100 * scale.y())}};
        QCOMPARE(outcome.found, hit ? found : QList<FoundDifference>{});
        // A found difference has its x set to -1, which keeps it from being found again.
        QCOMPARE(game.pair().DiffX[0], hit ? -1 : 100);
        // A hit costs no attempt; a miss costs one.
        QCOMPARE(game.AttemptsLeft(), hit ? 3 : 2);
    }

    void clicksPlayTheGame_data()
    {
        QTest::addColumn<QList<QPoint>>("places"); // differences 1, 2, ...
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<QList<QPoint>>("clicks"); // pixels
        QTest::addColumn<QList<QPoint>>("after");  // Found and AttemptsLeft after each click
        QTest::addColumn<QStringList>("messages"); // of the last click
        const QStringList won{DiffGame::wonMessage()}, lost{DiffGame::lostMessage()};
        const QList<QPoint> two{{100, 100}, {200, 200}};
        const QPoint miss(250, 20);
        // The click at (106, 102) is 6 and 2 pixels from both (100, 100) and (112, 104), so both
        // are found with one click and no attempt spent. Count 3 keeps the game going.
        QTest::newRow("one click finds two")
            << QList<QPoint>{{100, 100}, {112, 104}, {200, 200}} << 3 << 3
            << QList<QPoint>{{106, 102}} << QList<QPoint>{{2, 3}} << QStringList{};
        QTest::newRow("a found difference is a miss again")
            << two << 2 << 3 << QList<QPoint>{{100, 100}, {100, 100}}
            << QList<QPoint>{{1, 3}, {1, 2}} << QStringList{};
        // The second click is 6 pixels from the found (100, 100), whose x is now -1, and 9 pixels
        // from (115, 100), which it finds to win.
        QTest::newRow("beside a found one, one not yet found is still found")
            << QList<QPoint>{{100, 100}, {115, 100}} << 2 << 3
            << QList<QPoint>{{100, 100}, {106, 100}} << QList<QPoint>{{1, 3}, {2, 3}} << won;
        QTest::newRow("a difference beyond Count is no difference")
            << two << 1 << 3 << QList<QPoint>{{200, 200}} << QList<QPoint>{{0, 2}} << QStringList{};
        // Attempts go from 2 to 1 on the first miss, stay at 1 on the hit, then reach 0 on the
        // second miss, which loses.
        QTest::newRow("two misses with Attempts 2 lose; a hit between costs nothing")
            << two << 2 << 2 << QList<QPoint>{miss, {100, 100}, miss}
            << QList<QPoint>{{0, 1}, {1, 1}, {1, 0}} << lost;
        // (299, 0) is 1 pixel across and 5 down from (300, -5), inside the 9-pixel reach.
        QTest::newRow("beyond the pictures' corner, found from their last pixel")
            << QList<QPoint>{{300, -5}} << 1 << 3 << QList<QPoint>{{299, 0}}
            << QList<QPoint>{{1, 3}} << won;
    }
    void clicksPlayTheGame()
    {
        QFETCH(QList<QPoint>, places);
        QFETCH(int, count);
        QFETCH(int, attempts);
        QFETCH(QList<QPoint>, clicks);
        QFETCH(QList<QPoint>, after);
        QFETCH(QStringList, messages);
        DiffGame game;
        game.start(parseDiffRecords({pairLine(places, count, attempts)}).entries.value(0));
        QList<QPoint> seen;
        ClickOutcome last;
        for (const QPoint &click : clicks) {
            last = game.ClickPicture(click.x() * 15.0f, click.y() * 15.0f, 15, 15);
            seen << QPoint(game.Found(), game.AttemptsLeft());
        }
        QCOMPARE(seen, after);
        QCOMPARE(last.messages(), messages);
    }
};

QTEST_GUILESS_MAIN(TestDiffGame)
#include "tst_diffgame.moc"
