// Saves a PNG of every window of the program, on the real kit with the real HTML view:
// diatrofi_screens KIT_DIR OUTPUT_DIR. Exits non-zero when a window could not be shown.

#include "screens.h"
#include "core/modules.h"
#include "core/randomsource.h"
#include "player.h"
#include "shell/gametable.h"
#include "shell/mainwindow.h"
#include "shell/navigation.h"
#include "shell/selectgamewindow.h"
#include "ui/designwindow.h"
#include "ui/htmlview.h"
#include "ui/webengineprocess.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {
// The output folder, set once in main from argv[2]; Save writes each PNG into it.
QString g_output;
// Counts every Fail. Both run modes exit 1 when it is not zero.
int g_failures = 0;
} // namespace

void WaitForPage(HtmlView *view)
{
    // A page that does not finish loading is counted as a failure, but the caller still grabs the
    // window after the settle.
    if (!WaitForPageLoaded(view))
        Fail(QStringLiteral("a page did not finish loading"));
    Settle(400);
}

void Save(QWidget *window, const QString &name)
{
    // For example, output "shots" and name "main-1024x768" give "shots/main-1024x768.png". The
    // format follows the .png suffix.
    const QString path = g_output + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!window->grab().save(path)) {
        Fail(QStringLiteral("could not save ") + path);
        return;
    }
    std::printf("saved %s\n", qPrintable(path));
}

// Failures go to stderr, saved paths to stdout.
void Fail(const QString &what)
{
    std::fprintf(stderr, "%s\n", qPrintable(what));
    ++g_failures;
}

void OpenGame(SelectGameWindow *selection, int number,
              const std::function<void(DesignWindow *)> &shoot)
{
    bool timedOut = false;
    // Set up before the click below so it is already waiting when the game window opens; timedOut
    // is read only after the click returns.
    WhenReady(
        [selection, number] {
            DesignWindow *game = selection->gameWindow(number);
            // Ready only when the game window exists, is the active modal widget and its view has
            // begun at least one navigation, so WaitForPage has a page to wait for.
            return game && IsActiveModal(game) && game->htmlView()->navigationCount() > 0;
        },
        [selection, number, shoot] {
            DesignWindow *game = selection->gameWindow(number);
            WaitForPage(game->htmlView());
            shoot(game);
            // The shot may already have closed the window. It is closed here only if still
            // visible, so the selection can take the next button.
            if (game->isVisible())
                game->close();
        },
        &timedOut);
    // Each game's button is named "Command" plus its number, for example Command3 for game 3.
    Control<QPushButton>(selection, QStringLiteral("Command%1").arg(number))->click();
    if (timedOut)
        Fail(QStringLiteral("game window %1 did not open").arg(number));
}

// A game window just as it opens, named by its design name.
static void shootGame(SelectGameWindow *selection, int number)
{
    OpenGame(selection, number, [](DesignWindow *game) { Save(game, game->objectName()); });
}

// The main window and every game window as it opens, at the scale factor the run was started
// with: "main@2x.png", "kremala@2x.png", ...
static int shootWindowsAtScale()
{
    // QT_SCALE_FACTOR=2 gives "@2x", and unset gives "@1x". The value is used as written, so "1.5"
    // gives "@1.5x".
    const QString scale = QStringLiteral("@%1x").arg(
        qgetenv("QT_SCALE_FACTOR").isEmpty() ? QStringLiteral("1")
                                             : QString::fromLatin1(qgetenv("QT_SCALE_FACTOR")));
    MainWindow main(sharedRandom());
    main.resize(1024, 768);
    main.show();
    WaitForPage(main.htmlView());
    // The main window is sized at 1024 x 768 and grabbed after its page loads and an extra settle.
    Settle(1500); // a scaled page takes longer to draw its first frame
    Save(&main, QStringLiteral("main") + scale);
    bool timedOut = false;
    // The same wait as in OpenGame, here for the selection window. The action opens each game
    // listed in gameTable() in turn and closes the selection at the end.
    WhenReady([&] { return main.selectionWindow() && IsActiveModal(main.selectionWindow()); },
              [&] {
                  SelectGameWindow *selection = main.selectionWindow();
                  for (const GameRow &game : gameTable())
                      OpenGame(selection, game.button, [&](DesignWindow *window) {
                          Save(window, window->objectName() + scale);
                      });
                  selection->close();
              },
              &timedOut);
    Control<QPushButton>(&main, QStringLiteral("Command1"), 3)->click();
    if (timedOut)
        Fail(QStringLiteral("the game selection did not open"));
    return g_failures == 0 ? 0 : 1;
}

int main(int argc, char *argv[])
{
    prepareWebEngineProcess();
    QApplication app(argc, argv);
    // Both folders are required; a missing one prints the usage.
    if (argc < 3) {
        std::fprintf(stderr, "usage: diatrofi_screens KIT_DIR OUTPUT_DIR [--windows]\n"
                             "  --windows: only the main window and each game window as it\n"
                             "  opens, named for the scale factor (QT_SCALE_FACTOR)\n");
        // Exit code 2 marks wrong usage, apart from 1 for windows that failed.
        return 2;
    }
    setAppFolder(QString::fromLocal8Bit(argv[1]));
    g_output = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(g_output);
    // Only argv[3] is examined. Any other third argument falls through to the full run.
    if (argc > 3 && QByteArray(argv[3]) == "--windows")
        return shootWindowsAtScale();

    // The full run: the main window at two sizes, each page a button shows, then the selection and
    // its games, then the main window again once the selection closes.
    MainWindow main(sharedRandom());
    main.resize(1280, 1024);
    main.show();
    WaitForPage(main.htmlView());
    Save(&main, QStringLiteral("main-1280x1024"));
    main.resize(1024, 768);
    // Gives the page time to lay itself out at the new size before the second grab.
    Settle(500);
    Save(&main, QStringLiteral("main-1024x768"));

    // Every page a button shows, at 1024 x 768.
    for (int i = 0; i < NavigationButtonCount; ++i) {
        const NavigationButton &button = navigationButtons()[i];
        // The button that opens the game selection is skipped here; its windows are shot below
        // through WhenReady.
        if (button.opensGameSelection)
            continue;
        Control<QPushButton>(&main, QStringLiteral("Command1"), i)->click();
        WaitForPage(main.htmlView());
        // Named after the page's file name without ".html", so "a.html" is saved as "page-a.png".
        Save(&main,
             QStringLiteral("page-%1").arg(QString(button.page).remove(QStringLiteral(".html"))));
    }

    bool timedOut = false;
    WhenReady([&] { return main.selectionWindow() && IsActiveModal(main.selectionWindow()); },
              [&] {
                  SelectGameWindow *selection = main.selectionWindow();
                  // A short wait so the selection window has drawn itself before the grab.
                  Settle(200);
                  Save(selection, QStringLiteral("select-game"));
                  // Every game as it opens, then each game's own states.
                  for (const GameRow &game : gameTable())
                      shootGame(selection, game.button);
                  listedGameShots(selection);
                  selection->close();
              },
              &timedOut);
    Control<QPushButton>(&main, QStringLiteral("Command1"), 3)->click();
    if (timedOut)
        Fail(QStringLiteral("the game selection did not open"));
    // After the selection closes, the main window's view is waited for again, then saved as
    // main-map.
    WaitForPage(main.htmlView());
    Save(&main, QStringLiteral("main-map"));
    return g_failures == 0 ? 0 : 1;
}
