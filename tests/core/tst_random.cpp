/*
 * Tests the rounding and random-draw helpers together with the scripted source used by other
 * tests. roundHalfEven sends exact halves to the even neighbour. scaledDraw multiplies r by scale,
 * adds offset, rounds that way, and takes the remainder by count, as the worked rows trace.
 * GeneratorRandom must stay in [0, 1), repeat for a given seed and differ between seeds.
 * ScriptedRandom hands out its script, then zeros, and counts draws, overruns and seeds.
 */
#include "core/randomsource.h"
#include "core/rounding.h"
#include "scriptedrandom.h"

#include <QTest>

#include <cmath>
#include <limits>

class TestRandom : public QObject
{
    Q_OBJECT
private slots:
    void halvesGoToTheEvenNeighbour_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("expected");
        // Ties go to the even neighbour: 62.5 becomes 62, while 63.5 becomes 64.
        QTest::newRow("tie rounds down to even") << 62.5 << qint64(62);
        QTest::newRow("tie rounds up to even") << 63.5 << qint64(64);
        QTest::newRow("313.5 goes to 314") << 313.5 << qint64(314);
        QTest::newRow("0.5 goes to 0") << 0.5 << qint64(0);
        QTest::newRow("just under a half goes down") << 2.4999 << qint64(2);
        QTest::newRow("just over a half goes up") << 2.5001 << qint64(3);
        // nextafter(1.0f, 0.0f) is the largest float below 1. Times 1000 it lies just under 1000
        // and rounds to 1000, so the top draw reaches the full scale.
        QTest::newRow("just under 1000 goes to 1000")
            << double(std::nextafter(1.0f, 0.0f)) * 1000.0 << qint64(1000);
        QTest::newRow("negative tie to even") << -2.5 << qint64(-2);
        QTest::newRow("whole number unchanged") << 7.0 << qint64(7);
    }
    void halvesGoToTheEvenNeighbour()
    {
        QFETCH(double, value);
        QFETCH(qint64, expected);
        QCOMPARE(qint64(roundHalfEven(value)), expected);
    }

    void scaledDraw_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<double>("scale");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<double>("offset");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("r 0") << 0.0f << 1000.0 << qint64(6) << 0.0 << qint64(0);
        QTest::newRow("62.5 rounds to 62 then mod 6")
            << 0.0625f << 1000.0 << qint64(6) << 0.0 << qint64(2);
        QTest::newRow("offset before rounding: 313.5 -> 314")
            << 0.03125f << 10000.0 << qint64(1000) << 1.0 << qint64(314);
        QTest::newRow("largest r: 1000 mod 6")
            << std::nextafter(1.0f, 0.0f) << 1000.0 << qint64(6) << 0.0 << qint64(4);
    }
    void scaledDraw()
    {
        QFETCH(float, r);
        QFETCH(double, scale);
        QFETCH(qint64, count);
        QFETCH(double, offset);
        QFETCH(qint64, expected);
        QCOMPARE(qint64(::scaledDraw(r, scale, count, offset)), expected);
    }

    void generatorStaysInUnitIntervalAndRepeatsForASeed()
    {
        GeneratorRandom a;
        GeneratorRandom b;
        // Both generators get the same float seed, so every later draw must match draw by draw.
        a.seed(45296.25f);
        b.seed(45296.25f);
        float lowest = 1, highest = 0;
        for (int i = 0; i < 100000; ++i) {
            const float r = a.next();
            QCOMPARE(b.next(), r);
            QVERIFY2(r >= 0.0f && r < 1.0f, qPrintable(QString::number(r)));
            lowest = std::min(lowest, r);
            highest = std::max(highest, r);
        }
        // Uniform: 100000 draws cover nearly the whole interval.
        QVERIFY(lowest < 0.001f);
        QVERIFY(highest > 0.999f);
    }

    void differentSeedsGiveDifferentSequences()
    {
        GeneratorRandom a;
        GeneratorRandom b;
        a.seed(100.0f);
        // Seeds only half a unit apart must still give sequences that differ in at least one of
        // ten draws.
        b.seed(100.5f);
        int same = 0;
        for (int i = 0; i < 10; ++i)
            same += a.next() == b.next();
        QVERIFY(same < 10);
    }

    void scriptedSourceHandsOutItsScriptAndCountsOverruns()
    {
        ScriptedRandom random({0.25f, 0.5f});
        random.seed(12.0f);
        QCOMPARE(random.next(), 0.25f);
        QCOMPARE(random.next(), 0.5f);
        QCOMPARE(random.overruns(), 0);
        // Once the two scripted values are used up, a draw returns 0 and counts as an overrun.
        // draws still counts it, making 3.
        QCOMPARE(random.next(), 0.0f);
        QCOMPARE(random.overruns(), 1);
        QCOMPARE(random.draws(), 3);
        // Each call to seed is counted, and lastSeed keeps the most recent value.
        QCOMPARE(random.seeds(), 1);
        QCOMPARE(random.lastSeed(), 12.0f);
    }
};

QTEST_GUILESS_MAIN(TestRandom)
#include "tst_random.moc"
