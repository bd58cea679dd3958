// Spot the difference: how long opening a game takes (the file, the choice, both pictures), how
// long the window takes until it is on screen and active, and what a press costs.
// diatrofi_bench_differences [KIT_DIR]

#include "median.h"

#include "core/modules.h"
#include "core/randomsource.h"
#include "games/differences/diffgame.h"
#include "games/differences/diffwindow.h"
#include "ui/htmlview.h"
#include "ui/pictures.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setAppFolder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(DIATROFI_KIT_DIR));
    HtmlView::setRenderingEnabled(false); // the start page is the shell's, not the game's
    sharedRandom().seed(secondsSinceMidnight());

    Measure("set-up: file, choice, both pictures", 200, [] {
        DiffGame game;
        if (game.SetUpDiffGame(Kit::program(), sharedRandom()))
            qFatal("no pair to play in %s", qPrintable(AppFolder()));
        loadPicture(Kit::program(), DiffGame::pictureFile(game.pair().RightPicture));
        loadPicture(Kit::program(), DiffGame::pictureFile(game.pair().LeftPicture));
    });

    DiffWindow window(sharedRandom());
    QObject::connect(&window, &DesignWindow::activated, &window, [&window] { window.unload(); });
    Measure("window: loaded, shown and active", 50, [&window] {
        if (!window.showModal())
            qFatal("the window refused to open");
    });

    // A pair that never ends, so every press is counted.
    const DiffRecord pair{{}, {}, {100, 200, 50, 250, 150}, {100, 200, 250, 50, 150}, 5, 32767};
    Measure("ClickPicture: 1000 misses", 200, [&pair] {
        DiffGame game;
        game.start(pair);
        for (int k = 0; k < 1000; ++k)
            game.ClickPicture(15.0f * (k % 40), 15.0f * (k % 30), 15.0f, 15.0f);
    });
    Measure("ClickPicture: start and find all five", 200, [&pair] {
        DiffGame game;
        game.start(pair);
        for (int i = 0; i < DiffRecord::MaxDifferences; ++i)
            game.ClickPicture(15.0f * pair.DiffX[i], 15.0f * pair.DiffY[i], 15.0f, 15.0f);
    });
    return 0;
}
