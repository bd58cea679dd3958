/*
 * Tests the shell model without widgets. computeMainLayout places the ten navigation buttons,
 * startPageName and startPageNumber pick one of six start pages from a random value, and
 * navigationFor looks up each button's tooltip, tag, page and whether it opens the game selection.
 * Layout tests are fed designButtons, whose distinct lefts and tops show which buttons keep their
 * design place and which are moved into a group.
 */
#include "shell/mainlayout.h"
#include "shell/navigation.h"
#include "shell/pages.h"

#include <QTest>

#include <cmath>

namespace {

// The ten design buttons, 990 twips square, with the tags of the navigation table.
std::array<LayoutButton, 10> designButtons()
{
    // Button i starts at left 100 × i and top 7 × i, so a button that is left in place is easy to
    // spot: button 2 sits at (200, 14).
    std::array<LayoutButton, 10> buttons;
    for (int i = 0; i < 10; ++i)
        buttons[i] = {float(100 * i), float(7 * i), 990, 990, navigationButtons()[i].tag};
    return buttons;
}

} // namespace

class TestShellModel : public QObject
{
    Q_OBJECT
private slots:
    // Expected tops are listed in index order 0..9.
    void layout_data()
    {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<QList<float>>("tops");
        QTest::addColumn<float>("column");
        // Up-tagged buttons 0 to 4, 6 and 7 stack from 30 in steps of 990. Buttons 9, 5 and 8
        // stack upward from the bottom at height − 1050, − 2040 and − 3030. At 8475, button 8's
        // top of 5445 lies above 6960, where button 7 ends.
        QTest::newRow("design size: bottom group overlaps the top group")
            << 12315.f << 8475.f
            << QList<float>{30, 1020, 2010, 3000, 3990, 6435, 4980, 5970, 5445, 7425} << 11025.f;
        // Button 8's top of 6960 is exactly where button 7 ends.
        QTest::newRow("height 9990: the groups just meet")
            << 15000.f << 9990.f
            << QList<float>{30, 1020, 2010, 3000, 3990, 7950, 4980, 5970, 6960, 8940} << 13710.f;
        QTest::newRow("1280 x 1024 pixels")
            << 19200.f << 15360.f
            << QList<float>{30,           1020, 2010, 3000,         3990,
                            15360 - 2040, 4980, 5970, 15360 - 3030, 15360 - 1050}
            << 17910.f;
        // Nothing is clamped, so the bottom group and the column go negative: 0 − 990 − 300 =
        // −1290.
        QTest::newRow("0 x 0: negative places, no failure")
            << 0.f << 0.f
            << QList<float>{30, 1020, 2010, 3000, 3990, -2040, 4980, 5970, -3030, -1050} << -1290.f;
    }
    void layout()
    {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(QList<float>, tops);
        QFETCH(float, column);
        // The column is width − 990 − 300, so 12315 gives 11025.
        const MainLayout layout = computeMainLayout(width, height, designButtons());
        QCOMPARE(layout.viewWidth, width);
        QCOMPARE(layout.viewHeight, height);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(layout.buttons[i].top, tops[i]);
            QCOMPARE(layout.buttons[i].left, column);
            QCOMPARE(layout.buttons[i].width, 990.f);
            QCOMPARE(layout.buttons[i].height, 990.f);
        }
    }

    void tagOutsideBothGroupsKeepsItsPlaceAndIsNoReference()
    {
        auto buttons = designButtons();
        buttons[2].tag = QStringLiteral("Up"); // tags are case-sensitive
        const MainLayout layout = computeMainLayout(12315, 8475, buttons);
        // A button tagged neither up nor down keeps its design left and top.
        QCOMPARE(layout.buttons[2].left, 200.f);
        QCOMPARE(layout.buttons[2].top, 14.f);
        // Button 3 stacks under button 1, the last "up" button.
        QCOMPARE(layout.buttons[3].top, 2010.f);
    }

    void changingATagMovesAButtonToTheOtherGroup()
    {
        auto buttons = designButtons();
        buttons[7].tag = QStringLiteral("down");
        const MainLayout layout = computeMainLayout(15000, 9990, buttons);
        QCOMPARE(layout.buttons[7].top, 8940.f - 2 * 990); // above button 5
        QCOMPARE(layout.buttons[8].top, 8940.f - 3 * 990); // above button 7
        QCOMPARE(layout.buttons[6].top, 4980.f);           // the top group closes up
    }

    void column9FollowsButton0Width()
    {
        auto buttons = designButtons();
        buttons[0].width = 500;
        const MainLayout layout = computeMainLayout(10000, 10000, buttons);
        // The column follows button 0's width, not each button's own: 10000 − 500 − 300 = 9200.
        QCOMPARE(layout.buttons[9].left, 10000.f - 500 - 300);
        QCOMPARE(layout.buttons[5].left, 10000.f - 500 - 300);
    }

    void startPage_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<QString>("page");
        // Every row agrees with rounding r × 1000 half to even and taking the remainder by 6:
        // 0.5625 gives 562, and 562 = 93 × 6 + 4 gives start4.
        QTest::newRow("r 0") << 0.0f << "start0.html";
        QTest::newRow("62.5 rounds to even 62") << 0.0625f << "start2.html";
        QTest::newRow("562.5 rounds to even 562") << 0.5625f << "start4.html";
        QTest::newRow("r 0.5") << 0.5f << "start2.html";
        // Just below 1 the product rounds to 1000, and 1000 = 166 × 6 + 4.
        QTest::newRow("largest value below 1 rounds to 1000")
            << std::nextafter(1.0f, 0.0f) << "start4.html";
        QTest::newRow("0.0035 -> 3.5 -> 4") << 0.0035f << "start4.html";
    }
    void startPage()
    {
        QFETCH(float, r);
        QFETCH(QString, page);
        QCOMPARE(startPageName(r), page);
    }

    void startPagesAreNearlyEquallyLikely()
    {
        // Over every 1/4096 step of r, each page comes up about a sixth of the time.
        int counts[6] = {};
        // 4096 evenly spaced values in [0, 1). 4096 / 6 is 682, and each count must lie within 9
        // of it. Each returned number must be 0 to 5 to index counts.
        for (int i = 0; i < 4096; ++i)
            ++counts[startPageNumber(float(i) / 4096.0f)];
        for (int count : counts)
            QVERIFY2(std::abs(count - 4096 / 6) < 10, qPrintable(QString::number(count)));
    }

    void navigationTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("opensGames");
        // clang-format off
        QTest::newRow("0 home") << 0 << "Αρχή" << "up" << "startup0.html" << false;
        QTest::newRow("1") << 1 << "Διαπολιτισμική Εκπαίδευση" << "up" << "diap.html" << false;
        QTest::newRow("2") << 2 << "Συνταγές" << "up" << "synt.html" << false;
        QTest::newRow("3 games") << 3 << "Παιχνίδια" << "up" << "map.html" << true;
        QTest::newRow("4") << 4 << "Ξέρεις ότι ...." << "up" << "know.html" << false;
        QTest::newRow("5") << 5 << "Εναλλακτικές Δραστηριότητες" << "down" << "enal.html" << false;
        // Tooltips are compared exactly, so the three blanks must be kept.
        QTest::newRow("6 three blanks") << 6 << "Υγιεινή   Διατροφή" << "up" << "diat.html" << false;
        // Index 7 shows the same page as index 3 but does not open the game selection.
        QTest::newRow("7 map opens nothing") << 7 << "Χάρτης" << "up" << "map.html" << false;
        QTest::newRow("8") << 8 << "Στόχοι" << "down" << "startup4.html" << false;
        // Index 9 has an empty tag, yet the layout tests still put it at the bottom of the column.
        QTest::newRow("9 no tag") << 9 << "Κατασκευή CD" << "" << "about.html" << false;
        // clang-format on
    }
    void navigationTable()
    {
        QFETCH(int, index);
        QFETCH(QString, tooltip);
        QFETCH(QString, tag);
        QFETCH(QString, page);
        QFETCH(bool, opensGames);
        // navigationFor returns an optional, and each index from 0 to 9 has an entry.
        const auto button = navigationFor(index);
        QVERIFY(button.has_value());
        QCOMPARE(button->tooltip, tooltip);
        QCOMPARE(button->tag, tag);
        QCOMPARE(button->page, page);
        QCOMPARE(button->opensGameSelection, opensGames);
    }

    void indexOutsideTheTableDoesNothing()
    {
        // Indices out of range, whether negative or as large as 32767, give an empty optional.
        QVERIFY(!navigationFor(-1));
        QVERIFY(!navigationFor(10));
        QVERIFY(!navigationFor(32767));
    }
};

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestShellModel)
#include "tst_shellmodel.moc"
