/*
 * Tests the shell's main window, game selection window and game windows by driving them with real
 * clicks and key presses offscreen, while each HTML view only records its target and how many
 * navigations it made. A ScriptedRandom takes the place of the random source, so tests can count
 * seeds and draws and feed known values. A window that opens modally blocks inside the click or
 * key press that opened it, so each test queues its inner steps with WhenReady before that press
 * and checks the shared timedOut flag afterwards. Two helpers measure luminance and contrast of
 * grabbed pixels for the dark-desktop check.
 */
#include "core/modules.h"
#include "player.h"
#include "scriptedmessageboxes.h"
#include "scriptedrandom.h"
#include "shell/gametable.h"
#include "shell/mainwindow.h"
#include "shell/navigation.h"
#include "shell/pages.h"
#include "shell/selectgamewindow.h"
#include "ui/designwindow.h"
#include "ui/htmlview.h"

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <cmath>

namespace {

// Relative luminance of a colour, 0 (black) to 1 (white), as contrast ratios are measured.
double Luminance(QRgb rgb)
{
    // Turns an 8-bit channel into linear light: 255 gives c = 1 and so 1, while 10 gives c ≈
    // 0.0392, under the 0.03928 bend, and so 0.0392 / 12.92 ≈ 0.003.
    const auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The three weights add up to 1, so a grey of any level gets the same luminance as each of its
    // channels.
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

// The contrast of a text as drawn: its commonest colour (the background) against the colour
// farthest from it in luminance (the strokes of the letters).
double Contrast(const QImage &area)
{
    // Counts each pixel colour of the area. An empty area leaves the hash empty, both loops below
    // do nothing and the ratio comes out as 1.
    QHash<QRgb, int> counts;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            ++counts[area.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    // Only a strictly larger count replaces the current pick, so among equal counts the first one
    // met in hash order wins, and that order is unspecified.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            std::tie(background, most) = std::pair(it.key(), it.value());
    const double b = Luminance(background);
    // Starts at the background itself, so an area of one colour gives 1 : 1.
    double farthest = b;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (std::abs(Luminance(it.key()) - b) > std::abs(farthest - b))
            farthest = Luminance(it.key());
    // The lighter over the darker, each plus 0.05: white on black gives 1.05 / 0.05 = 21, and one
    // colour on itself gives 1.
    return (std::max(b, farthest) + 0.05) / (std::min(b, farthest) + 0.05);
}

} // namespace

// The shell driven through real clicks, offscreen, with the browser engine off: the HTML
// views remember what they were asked to show.
class TestShellWindows : public QObject
{
    Q_OBJECT

    static QString page(const QString &name) { return appPath(name); }
    // All ten navigation buttons share the object name Command1 and are told apart by the index i.
    static QPushButton *button(const MainWindow &main, int i)
    {
        return Control<QPushButton>(&main, QStringLiteral("Command1"), i);
    }
    // Game buttons are named Command plus their number, 3 to 7 for the design's five games.
    static QPushButton *gameButton(const SelectGameWindow *selection, int button)
    {
        return Control<QPushButton>(selection, QStringLiteral("Command%1").arg(button));
    }

private slots:
    // Rendering must be off before any HtmlView is built, and the kit folder set before any page
    // path is asked for.
    void initTestCase()
    {
        HtmlView::setRenderingEnabled(false);
        setAppFolder(QStringLiteral(DIATROFI_KIT_DIR));
    }

    void firstActivationSeedsOnceAndShowsTheStartupPage()
    {
        ScriptedRandom random;
        MainWindow main(random);
        QCOMPARE(main.windowTitle(), QStringLiteral("Διατροφή και Διαπολιτισμική Εκπαίδευση"));
        QCOMPARE(main.htmlView()->navigationCount(), 0);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // Seeding happens on the first activation, not on construction: before show() nothing had
        // navigated either.
        QCOMPARE(random.seeds(), 1);
        QVERIFY(random.lastSeed() >= 0.0f && random.lastSeed() < 86400.0f);
        QCOMPARE(main.htmlView()->target(), page(QStringLiteral("startup.html")));
        QCOMPARE(main.htmlView()->navigationCount(), 1);

        // Another window takes the focus and gives it back: nothing happens.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QCOMPARE(random.seeds(), 1);
        QCOMPARE(random.draws(), 0);
        QCOMPARE(main.htmlView()->navigationCount(), 1);
    }

    // "/\\startup.html" must stay a local file: "//startup.html" would name a network host.
    void kitInTheRootFolderShowsALocalPage()
    {
        // The app folder is global. It is set back before the first check, because a failing
        // QCOMPARE returns from the test and would leave "/" in place for every later test.
        setAppFolder(QStringLiteral("/"));
        ScriptedRandom random;
        MainWindow main(random);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        setAppFolder(QStringLiteral(DIATROFI_KIT_DIR));
        QCOMPARE(main.htmlView()->url(), QUrl(QStringLiteral("file:///startup.html")));
        QVERIFY(main.htmlView()->url().host().isEmpty());
    }

    // Maximized over the work area and kept so: neither a resize nor leaving the maximized
    // state (a window manager's title double-click) changes its size.
    void mainWindowStaysMaximizedAndFixed()
    {
        ScriptedRandom random;
        MainWindow main(random);
        // The size is only read after the maximized state has arrived, so later comparisons use
        // the real maximized size.
        main.showMaximizedOnScreen();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QTRY_VERIFY(main.isMaximized());
        const QSize full = main.size();
        QVERIFY(full.width() > 600);
        main.resize(400, 300);
        QCOMPARE(main.size(), full);
        main.setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(main.isMaximized());
        QCOMPARE(main.size(), full);
    }

    void buttonsCarryTheirPicturesTooltipsAndFocusOrder()
    {
        ScriptedRandom random;
        MainWindow main(random);
        // Checks the widget and the bitmap it comes from. A 60 × 60 opaque picture fits inside the
        // 66 × 66 button.
        for (int i = 0; i < 10; ++i) {
            QPushButton *b = button(main, i);
            QCOMPARE(b->objectName(), QStringLiteral("Command1"));
            QCOMPARE(b->toolTip(), navigationButtons()[i].tooltip);
            QCOMPARE(b->accessibleName(), navigationButtons()[i].tooltip);
            QCOMPARE(b->size(), QSize(66, 66));
            QVERIFY2(!b->icon().isNull(), qPrintable(QString::number(i)));
            const QImage picture(QStringLiteral(":/pictures/button%1.bmp").arg(i));
            QCOMPARE(picture.size(), QSize(60, 60));
            QCOMPARE(picture.depth() == 32 || picture.depth() == 24, true);
            QVERIFY(!picture.hasAlphaChannel());
        }
        // Only button 5 carries the "down" tag, and button 9 carries none.
        QCOMPARE(button(main, 9)->property("Tag").toString(), QString());
        QCOMPARE(button(main, 5)->property("Tag").toString(), QStringLiteral("down"));
        // Focus walks 0, 2, 1, 3, 4, 5, 6, 7, 9, 8.
        const int order[] = {0, 2, 1, 3, 4, 5, 6, 7, 9, 8};
        // Checks the nine links from each button to the next in order. Whether the chain goes from
        // 8 back to 0 is not checked.
        for (int k = 0; k + 1 < 10; ++k)
            QCOMPARE(button(main, order[k])->nextInFocusChain(), button(main, order[k + 1]));
    }

    // Button 3 is left out: it opens the selection window modally, and the click would not return.
    void eachButtonNavigatesToItsPage_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < 10; ++i)
            if (i != 3)
                QTest::newRow(qPrintable(navigationButtons()[i].page + QString::number(i))) << i;
    }
    void eachButtonNavigatesToItsPage()
    {
        QFETCH(int, index);
        ScriptedRandom random;
        MainWindow main(random);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::mouseClick(button(main, index), Qt::LeftButton);
        QCOMPARE(main.htmlView()->target(), page(navigationButtons()[index].page));
        // Two navigations: the startup page on activation, then this click.
        QCOMPARE(main.htmlView()->navigationCount(), 2);
        // The same button again navigates again.
        QTest::mouseClick(button(main, index), Qt::LeftButton);
        QCOMPARE(main.htmlView()->navigationCount(), 3);
        // No button but 3 builds the selection window.
        QVERIFY(!main.selectionWindow());
    }

    // The keyboard alone: Tab walks the buttons in the design's order, Enter and Space press
    // them, Escape closes a game window and then the selection.
    void keyboardAlone()
    {
        ScriptedRandom random;
        MainWindow main(random);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        button(main, 0)->setFocus();
        QList<int> walked;
        // Records the focused index before each Tab, so the list starts at button 0 and the tenth
        // Tab goes unrecorded.
        for (int k = 0; k < 10; ++k) {
            walked << QApplication::focusWidget()->property("index").toInt();
            PressAt(&main, Qt::Key_Tab);
        }
        QCOMPARE(walked, (QList<int>{0, 2, 1, 3, 4, 5, 6, 7, 9, 8}));
        button(main, 2)->setFocus();
        PressAt(&main, Qt::Key_Return);
        QCOMPARE(main.htmlView()->target(), page(QStringLiteral("synt.html")));
        button(main, 4)->setFocus();
        PressAt(&main, Qt::Key_Space);
        QCOMPARE(main.htmlView()->target(), page(QStringLiteral("know.html")));

        QStringList log;
        bool timedOut = false;
        // Queued before the Return press on button 3, which opens the selection modally and
        // returns only once it is closed.
        WhenReady(
            [&] { return main.selectionWindow() && IsActiveModal(main.selectionWindow()); },
            [&] {
                // The steps run after this one has returned: they keep their own copy of the
                // window's address, not a reference to this frame.
                SelectGameWindow *selection = main.selectionWindow();
                // Queued before the Enter press on game button 3, which itself blocks until the
                // game window closes.
                WhenReady([selection] { return IsActiveModal(selection->gameWindow(3)); },
                          [selection, &log] {
                              log << QStringLiteral("game open");
                              PressAt(selection->gameWindow(3), Qt::Key_Escape);
                          },
                          &timedOut);
                gameButton(selection, 3)->setFocus();
                PressAt(selection, Qt::Key_Enter);
                // Runs once that Enter press has returned, that is after the Escape step closed
                // the game, so the log shows "game closed 1".
                log << QStringLiteral("game closed %1").arg(!selection->gameWindow(3)->isVisible());
                // Escape on the selection ends its modal loop, and then the Return press on the
                // main window returns.
                WhenReady([selection] { return IsActiveModal(selection); },
                          [selection] { PressAt(selection, Qt::Key_Escape); }, &timedOut);
            },
            &timedOut);
        button(main, 3)->setFocus();
        PressAt(&main, Qt::Key_Return);
        QVERIFY(!timedOut);
        QCOMPARE(log, (QStringList{"game open", "game closed 1"}));
        // The selection window is kept after closing: it is hidden, not destroyed.
        QVERIFY(!main.selectionWindow()->isVisible());
    }

    void layoutFollowsTheClientSize_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::newRow("1280 x 1024") << QSize(1280, 1024);
        QTest::newRow("1024 x 768") << QSize(1024, 768);
        // A zero-sized window checks that the layout still places the controls by the formulas
        // below.
        QTest::newRow("0 x 0") << QSize(0, 0);
    }
    void layoutFollowsTheClientSize()
    {
        QFETCH(QSize, client);
        ScriptedRandom random;
        MainWindow main(random);
        // Lowers the minimum so the window can take sizes smaller than its own design.
        main.setMinimumSize(0, 0);
        main.resize(client);
        main.show();
        if (!client.isEmpty()) // an empty window is never exposed
            QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Resized again after showing, since showing may change the size. The checks below use
        // what the window really has.
        main.resize(client);
        QCoreApplication::processEvents();
        const int w = main.width(), h = main.height();
        QCOMPARE(main.htmlView()->geometry(), QRect(0, 0, w, h));
        // Buttons hang from the right edge: at 1024 × 768 the column is at x = 938, button 7 at y
        // = 2 + 396 = 398, button 9 at y = 698 and button 8 at y = 566.
        QCOMPARE(button(main, 0)->pos(), QPoint(w - 86, 2));
        QCOMPARE(button(main, 7)->pos(), QPoint(w - 86, 2 + 6 * 66));
        QCOMPARE(button(main, 9)->pos(), QPoint(w - 86, h - 70));
        QCOMPARE(button(main, 8)->pos(), QPoint(w - 86, h - 70 - 2 * 66));
    }

    void gamesButtonShowsTheMapThenEveryGameOpensAndReturns()
    {
        // Distinct draws, so each page tells which draw it came from. A game may draw while it
        // loads (the hangman's word); its start page is always the draw after those.
        QList<float> values{0.0625f, 0.0f,  0.5625f, 0.5f,   std::nextafter(1.0f, 0.0f),
                            0.0035f, 0.25f, 0.75f,   0.125f, 0.875f};
        // Enough more for every game's own draws (a word board takes a hundred and more).
        for (int i = 1; values.size() < 2000; ++i)
            values << float(std::fmod(i * 0.6180339887, 1.0));
        ScriptedRandom random(values);
        MainWindow main(random);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));

        bool timedOut = false;
        QStringList log;
        int drawsWhenShown = 0;
        // Inside the selection window: open each game of the table in turn, check it and close
        // it.
        std::function<void(int)> openGame = [&](int row) {
            SelectGameWindow *selection = main.selectionWindow();
            // After the last row, closing the selection ends the modal loop of the click on button
            // 3 below.
            if (row == GameCount) {
                log << QStringLiteral("close selection");
                selection->close();
                return;
            }
            const int button = gameTable()[row].button;
            WhenReady(
                [selection, button] {
                    DesignWindow *game = selection->gameWindow(button);
                    // Also waits for the first navigation, so the start page is already chosen
                    // when the step runs.
                    return game && IsActiveModal(game) && game->htmlView()->navigationCount() == 1;
                },
                [&log, &random, &values, &drawsWhenShown, selection, button] {
                    DesignWindow *game = selection->gameWindow(button);
                    drawsWhenShown = random.draws();
                    // By the test's own rule the start page comes from the most recent value
                    // drawn, values[draws − 1].
                    const QString expected = page(startPageName(values[random.draws() - 1]));
                    log << game->objectName() + (game->htmlView()->target() == expected
                                                     ? QStringLiteral(" last draw")
                                                     : game->htmlView()->target());
                    game->close();
                },
                &timedOut);
            // Returns only after the queued step has closed the game, so the "back" entry follows
            // the game's own entry in the log.
            QTest::mouseClick(gameButton(selection, button), Qt::LeftButton);
            // Back in the selection window: the game window showed exactly one page, and
            // closing it drew nothing.
            log << QStringLiteral("back %1 pages %2 draws %3")
                       .arg(button)
                       .arg(selection->gameWindow(button)->htmlView()->navigationCount())
                       .arg(random.draws() == drawsWhenShown ? "none more" : "more");
            WhenReady([selection] { return IsActiveModal(selection); },
                      [&openGame, row] { openGame(row + 1); }, &timedOut);
        };
        // Queued before the click on button 3, which blocks until the selection is closed after
        // the last game.
        WhenReady([&] { return main.selectionWindow() && IsActiveModal(main.selectionWindow()); },
                  [&] {
                      log << QStringLiteral("selection over ") + main.htmlView()->target();
                      openGame(0);
                  },
                  &timedOut);
        QTest::mouseClick(button(main, 3), Qt::LeftButton);
        // On a timeout the log shows how far the run got.
        QVERIFY2(!timedOut, qPrintable(log.join(QLatin1String(" | "))));

        QStringList expected{QStringLiteral("selection over ") + page(QStringLiteral("map.html"))};
        for (int k = 0; k < GameCount; ++k) {
            expected << gameTable()[k].window + QStringLiteral(" last draw");
            expected
                << QStringLiteral("back %1 pages 1 draws none more").arg(gameTable()[k].button);
        }
        expected << QStringLiteral("close selection");
        QCOMPARE(log, expected);

        // Back in the main window: the map is still shown and nothing was drawn or seeded.
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QCOMPARE(main.htmlView()->target(), page(QStringLiteral("map.html")));
        // Startup plus map: the games drew and navigated only in their own windows.
        QCOMPARE(main.htmlView()->navigationCount(), 2);
        QCOMPARE(random.seeds(), 1);
        QCOMPARE(random.draws(), drawsWhenShown);
        // No draw ran past the 2000 scripted values.
        QCOMPARE(random.overruns(), 0);
    }

    void selectionWindowDesign()
    {
        ScriptedRandom random;
        SelectGameWindow selection(random);
        QCOMPARE(selection.objectName(), QStringLiteral("frmselectgame"));
        QCOMPARE(selection.windowTitle(), QStringLiteral("Διαλέξτε Παιχνίδι"));
        QCOMPARE(selection.size(), QSize(336, 105));
        // The five game buttons are numbered 3 to 7.
        const QPushButton *buttons[5];
        for (int k = 0; k < 5; ++k)
            buttons[k] = gameButton(&selection, k + 3);
        const QString captions[] = {"Γνώσεις", "Κρεμάλα", "Λέξεις", "ΠΑΖΛ", "Διαφορές"};
        // One wide button on top, then two rows of two halves with a pixel between them.
        const QRect places[] = {{0, 0, 336, 40},
                                {0, 40, 167, 33},
                                {168, 40, 168, 33},
                                {0, 72, 167, 33},
                                {168, 72, 168, 33}};
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(buttons[k]->text(), captions[k]);
            QCOMPARE(buttons[k]->geometry(), places[k]);
            QVERIFY(buttons[k]->font().bold());
            if (k < 4)
                QCOMPARE(buttons[k]->nextInFocusChain(), buttons[k + 1]);
        }
    }

    // A game added to the five takes the next place of the grid, and the window grows to
    // hold it.
    void moreGamesTakeTheNextPlaces_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<int>("height");
        // In twips: the sixth game starts a new row at top 1560, 495 high, so the window grows to
        // 1560 + 495 = 2055.
        QTest::newRow("a sixth game: left, below the last row")
            << 5 << QRect(0, 1560, 2500, 495) << 2055;
        // The seventh shares the sixth's row, so the height of the window stays 2055.
        QTest::newRow("a seventh game: right of the sixth")
            << 6 << QRect(2520, 1560, 2520, 495) << 2055;
    }
    void moreGamesTakeTheNextPlaces()
    {
        QFETCH(int, index);
        QFETCH(QRect, place);
        QFETCH(int, height);
        const TwipsRect given = gameButtonPlace(index);
        // int() truncates any fraction of the twips before comparing.
        QCOMPARE(QRect(int(given.left), int(given.top), int(given.width), int(given.height)),
                 place);
        QCOMPARE(selectionWindowHeight(index + 1), double(height));
    }

    // A row for every game of the table; the design's numbers for the design's five games. A game
    // of the list beyond them is held to what every game window is: named by its key, of a
    // fixed size, with its page strip inside it.
    void gameWindowDesigns_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("strip");
        // The design's caption, client size and page strip for one game window, keyed below by the
        // window's name.
        struct Design
        {
            const char *caption;
            QSize client;
            QRect strip;
        };
        const QHash<QString, Design> designs{
            {"gnosis", {"Γνώσεις...", QSize(601, 450), QRect(8, 344, 585, 81)}},
            {"kremala", {"ΚΡΕΜΑΛΑ", QSize(640, 480), QRect(0, 392, 633, 65)}},
            {"lexis", {"ΛΕΞΕΙΣ", QSize(639, 447), QRect(8, 368, 625, 73)}},
            {"Puzzle", {"ΠΑΖΛ", QSize(639, 479), QRect(8, 376, 625, 73)}},
            {"Diff", {"ΔΙΑΦΟΡΕΣ", QSize(639, 479), QRect(0, 328, 633, 81)}},
        };
        // A game without a design gets an empty caption, which stops the test after the checks
        // shared by every game window.
        for (const GameRow &game : gameTable()) {
            const auto design = designs.constFind(game.window);
            if (design == designs.cend())
                QTest::newRow(qPrintable(game.window))
                    << game.button << game.window << QString() << QSize() << QRect();
            else
                QTest::newRow(qPrintable(game.window))
                    << game.button << game.window << QString::fromUtf8(design->caption)
                    << design->client << design->strip;
        }
    }
    void gameWindowDesigns()
    {
        QFETCH(int, button);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(QRect, strip);
        ScriptedRandom random;
        SelectGameWindow selection(random);
        bool timedOut = false;
        DesignWindow *game = nullptr;
        // Queued before the click, which opens the game modally and blocks until the step closes
        // it.
        WhenReady(
            [&] {
                return selection.gameWindow(button) && IsActiveModal(selection.gameWindow(button));
            },
            [&] {
                game = selection.gameWindow(button);
                game->close();
            },
            &timedOut);
        gameButton(&selection, button)->click();
        QVERIFY(!timedOut);
        QCOMPARE(game->objectName(), name);
        // Equal minimum, maximum and current size keep the window from being resized.
        QCOMPARE(game->minimumSize(), game->size()); // not resizable
        QCOMPARE(game->maximumSize(), game->size());
        QVERIFY(!(game->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(game->rect().contains(game->htmlView()->geometry()));
        if (caption.isEmpty()) // a game the design does not draw
            return;
        QCOMPARE(game->windowTitle(), caption);
        QCOMPARE(game->size(), client);
        QCOMPARE(game->htmlView()->geometry(), strip);
    }

    void reopeningAGameDrawsANewPageButItsMessageBoxesDoNot()
    {
        // Two draws only: the first opening and the reopening each take one, and the pages checked
        // below follow from these values.
        ScriptedRandom random({0.0f, 0.5f});
        SelectGameWindow selection(random);
        selection.show();
        QVERIFY(QTest::qWaitForWindowActive(&selection));
        bool timedOut = false;
        int drawsAfterMessage = -1;
        WhenReady(
            [&] { return selection.gameWindow(3) && IsActiveModal(selection.gameWindow(3)); },
            [&] {
                DesignWindow *game = selection.gameWindow(3);
                // A real message box of the game comes and goes.
                WhenReady(
                    [] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); },
                    [] { QApplication::activeModalWidget()->close(); }, &timedOut);
                MessageBoxes::ok(game, QStringLiteral("δοκιμή"));
                // Counts draws only once the game is the active modal window again, after the
                // message box has gone.
                WhenReady([game] { return IsActiveModal(game); },
                          [&, game] {
                              drawsAfterMessage = random.draws();
                              game->close();
                          },
                          &timedOut);
            },
            &timedOut);
        QTest::mouseClick(gameButton(&selection, 3), Qt::LeftButton);
        QVERIFY(!timedOut);
        // One draw for opening the game, none for the message box.
        QCOMPARE(drawsAfterMessage, 1);
        DesignWindow *game = selection.gameWindow(3);
        QCOMPARE(game->htmlView()->target(), page(QStringLiteral("start0.html")));

        WhenReady([&] { return IsActiveModal(game); }, [&] { game->close(); }, &timedOut);
        QTest::mouseClick(gameButton(&selection, 3), Qt::LeftButton);
        QVERIFY(!timedOut);
        // The game window is kept and shown again, and it draws a new start page.
        QCOMPARE(selection.gameWindow(3), game); // the same window, opened again
        QCOMPARE(random.draws(), 2);
        QCOMPARE(game->htmlView()->target(), page(QStringLiteral("start2.html")));
    }

    // A dark desktop (dark style and palette) changes nothing in our windows: every text shows
    // clearly on what lies under it, and what draws its own background stays light.
    void everyWindowReadsTheSameOnADarkDesktop_data()
    {
        QTest::addColumn<int>("button"); // 0 the main window, 1 the selection, else its game
        QTest::newRow("Main") << 0;
        QTest::newRow("frmselectgame") << 1;
        for (const GameRow &game : gameTable())
            QTest::newRow(qPrintable(game.caption())) << game.button;
    }
    void everyWindowReadsTheSameOnADarkDesktop()
    {
        QFETCH(int, button);
        // Saved to be restored before the final check, so a report of unreadable controls does not
        // leave the dark look for later tests.
        const QString lightStyle = QApplication::style()->name();
        const QPalette lightPalette = QApplication::palette();
        // Debian's dark desktop style where installed, else Qt's own drawn in dark colours.
        QStyle *dark = QStyleFactory::create(QStringLiteral("Adwaita-Dark"));
        QApplication::setStyle(dark ? dark : QStyleFactory::create(QStringLiteral("Fusion")));
        // The palette is built from a dark button colour and a dark window colour, then given
        // light text and a dark base.
        QPalette palette(QColor(0x2d, 0x2d, 0x2d), QColor(0x35, 0x35, 0x35));
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, QColor(0xee, 0xee, 0xee));
        palette.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
        QApplication::setPalette(palette);

        ScriptedRandom random;
        MainWindow main(random);
        SelectGameWindow selection(random);
        QStringList unreadable;
        // Grabs the window once and checks each visible label, button and list against what was
        // drawn under it.
        const auto check = [&](QWidget *window) {
            const QImage seen = window->grab().toImage();
            for (QWidget *control : window->findChildren<QWidget *>()) {
                auto *label = qobject_cast<QLabel *>(control);
                auto *button = qobject_cast<QAbstractButton *>(control);
                auto *list = qobject_cast<QListWidget *>(control);
                if (!control->isVisible() || !(label || button || list))
                    continue;
                // Trims two pixels on every side to leave out frames and focus rings.
                const QImage area =
                    seen.copy(QRect(control->mapTo(window, QPoint()), control->size())
                                  .adjusted(2, 2, -2, -2));
                const QString name = control->objectName() + QLatin1Char('(') +
                                     control->property("index").toString() + QLatin1Char(')');
                // Samples the middle of the left edge: a luminance under 0.4 means the control
                // lost its light background.
                if (button || list || control->autoFillBackground()) {
                    if (Luminance(area.pixel(0, area.height() / 2)) < 0.4)
                        unreadable << name + QStringLiteral(" dark");
                }
                const QPalette &p = control->palette();
                // A label drawn in its own window colour shows no text and is not measured.
                const bool hiddenLetter =
                    label && p.color(QPalette::WindowText) == p.color(QPalette::Window);
                const QString text = label ? label->text() : button ? button->text() : "list";
                if (text.isEmpty() || hiddenLetter)
                    continue;
                // Large bold text, as the design's red headings on white, may read at 3 : 1.
                const bool large = control->font().bold() && control->font().pointSizeF() >= 13.5;
                if (const double c = Contrast(area); c < (large ? 3.0 : 4.5))
                    unreadable << name + QStringLiteral(" %1:1").arg(c, 0, 'f', 1);
            }
        };
        // The row's number picks the window: the main window, the selection window, or a game
        // window opened from the selection.
        if (button == 0) {
            main.show();
            QVERIFY(QTest::qWaitForWindowActive(&main));
            check(&main);
        } else if (button == 1) {
            selection.show();
            QVERIFY(QTest::qWaitForWindowActive(&selection));
            check(&selection);
        } else {
            bool timedOut = false;
            // The game window is checked while it is the active modal, then closed so that the
            // click below returns.
            WhenReady([&] { return IsActiveModal(selection.gameWindow(button)); },
                      [&] {
                          check(selection.gameWindow(button));
                          selection.gameWindow(button)->close();
                      },
                      &timedOut);
            gameButton(&selection, button)->click();
            QVERIFY(!timedOut);
        }
        QApplication::setStyle(lightStyle);
        QApplication::setPalette(lightPalette);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1String(", "))));
    }
};

QTEST_MAIN(TestShellWindows)
#include "tst_shellwindows.moc"
