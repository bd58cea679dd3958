/*
 * Checks comparePair on pairs drawn on the spot: a white 300 by 300 right picture and a left copy
 * in which each listed pixel has its blue channel lowered by the row's amount. Each row gives the
 * difference places and expects three results: the indexes of places with no change near them, the
 * count of changed pixels far from every place, and the indexes of places whose change lies mostly
 * beyond a press's reach.
 */
#include "games/differences/paircomparison.h"

#include <QTest>

// The kit checker's comparison of a pair drawn here: a white right picture, and a left one
// with single pixels changed.
class TestPairComparison : public QObject
{
    Q_OBJECT
private slots:
    void comparesThePairWithItsPlaces_data()
    {
        QTest::addColumn<QList<QPoint>>("places");
        QTest::addColumn<QList<QPoint>>("changes");
        QTest::addColumn<int>("amount"); // taken off the blue channel
        QTest::addColumn<QList<int>>("unchanged");
        QTest::addColumn<int>("strays");
        QTest::addColumn<QList<int>>("outOfReach");
        QTest::newRow("a change at every place")
            << QList<QPoint>{{50, 50}, {150, 150}} << QList<QPoint>{{50, 50}, {150, 150}} << 100
            << QList<int>{} << 0 << QList<int>{};
        // (58,42) is 8 off on both axes and still counts for place 0; (159,150), 9 off on one
        // axis, leaves place 1 unchanged yet is too close to be a stray.
        QTest::newRow("8 pixels off is near a place, 9 is not")
            << QList<QPoint>{{50, 50}, {150, 150}} << QList<QPoint>{{58, 42}, {159, 150}} << 100
            << QList<int>{1} << 0 << QList<int>{};
        // (78,22) is 28 off on each axis; (79,50) and (50,80), 29 and 30 off, are the two strays.
        QTest::newRow("28 pixels from a place is no stray, 29 is")
            << QList<QPoint>{{50, 50}} << QList<QPoint>{{50, 50}, {78, 22}, {79, 50}, {50, 80}}
            << 100 << QList<int>{} << 2 << QList<int>{};
        QTest::newRow("a channel 24 apart is no change")
            << QList<QPoint>{{50, 50}} << QList<QPoint>{{50, 50}} << 24 << QList<int>{0} << 0
            << QList<int>{};
        QTest::newRow("a channel 25 apart is a change")
            << QList<QPoint>{{50, 50}} << QList<QPoint>{{50, 50}} << 25 << QList<int>{} << 0
            << QList<int>{};
        // A press reaches 9 pixels: a line of change 7 to 17 pixels from its place is mostly
        // beyond it, one 5 to 14 pixels away half within.
        QList<QPoint> offCentre;
        // Place 0 gets 11 pixels at 7 to 17, only 3 of them within 9; place 1 gets 10 pixels at 5
        // to 14, 5 of them within 9.
        for (int d = 7; d <= 17; ++d)
            offCentre << QPoint(50 + d, 50);
        for (int d = 5; d <= 14; ++d)
            offCentre << QPoint(150, 150 - d);
        QTest::newRow("a change mostly beyond a press's reach warns, half of it does not")
            << QList<QPoint>{{50, 50}, {150, 150}} << offCentre << 100 << QList<int>{} << 0
            << QList<int>{0};
    }
    void comparesThePairWithItsPlaces()
    {
        QFETCH(QList<QPoint>, places);
        QFETCH(QList<QPoint>, changes);
        QFETCH(int, amount);
        QFETCH(QList<int>, unchanged);
        QFETCH(int, strays);
        QFETCH(QList<int>, outOfReach);
        QImage right(300, 300, QImage::Format_RGB32);
        right.fill(Qt::white);
        QImage left = right;
        for (const QPoint &p : changes)
            left.setPixel(p, qRgb(255, 255, 255 - amount));
        const PairComparison result = comparePair(right, left, places);
        QCOMPARE(result.unchanged, unchanged);
        QCOMPARE(result.strayPixels, strays);
        QCOMPARE(result.outOfReach, outOfReach);
    }
};

QTEST_GUILESS_MAIN(TestPairComparison)
#include "tst_paircomparison.moc"
