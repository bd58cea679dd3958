// Opening each game as the player does: from the click on its button in the selection window
// to its window painted with its board or question ready (its page strip may come later).
//   diatrofi_bench_opening KIT_DIR [RUNS]
// Run it under an X server (bench/run starts one).

#include "core/modules.h"
#include "core/randomsource.h"
#include "median.h"
#include "player.h"
#include "shell/gametable.h"
#include "shell/mainwindow.h"
#include "shell/selectgamewindow.h"
#include "ui/designwindow.h"
#include "ui/htmlview.h"
#include "ui/webengineprocess.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Notes the time of the first paint of a game window after the click, then closes it.
class FirstPaint : public QObject
{
public:
    QElapsedTimer clock;
    double paintedMs = -1;
    DesignWindow *window = nullptr;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && paintedMs < 0 && window && watched == window) {
            paintedMs = double(clock.nsecsElapsed()) / 1e6;
            QTimer::singleShot(0, window, [w = window] { w->close(); });
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    prepareWebEngineProcess();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: diatrofi_bench_opening KIT_DIR [RUNS]\n");
        return 2;
    }
    setAppFolder(QString::fromLocal8Bit(argv[1]));
    const int runs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10;

    MainWindow main(sharedRandom());
    main.showMaximizedOnScreen();
    FirstPaint painted;
    app.installEventFilter(&painted);
    WhenReady(
        [&] { return main.selectionWindow() && IsActiveModal(main.selectionWindow()); },
        [&] {
            SelectGameWindow *selection = main.selectionWindow();
            for (const GameRow &game : gameTable()) {
                auto *button =
                    Control<QPushButton>(selection, QStringLiteral("Command%1").arg(game.button));
                QList<double> times;
                for (int run = 0; run <= runs; ++run) { // the first opening makes the window
                    painted.window = selection->gameWindow(game.button);
                    painted.paintedMs = -1;
                    painted.clock.start();
                    if (!painted.window) // made by the click: caught by its first paint
                        QTimer::singleShot(
                            0, [&] { painted.window = selection->gameWindow(game.button); });
                    button->click();
                    if (run > 0 && painted.paintedMs >= 0)
                        times.append(painted.paintedMs);
                }
                std::sort(times.begin(), times.end());
                const QString name = QStringLiteral("opening %1 (click to painted)")
                                         .arg(selection->gameWindow(game.button)->objectName());
                std::printf("%-48s median %9.4f ms   (%.4f to %.4f, %lld runs)\n", qPrintable(name),
                            times.value(times.size() / 2), times.value(0),
                            times.value(times.size() - 1), static_cast<long long>(times.size()));
                std::fflush(stdout);
            }
            selection->close();
        });
    Control<QPushButton>(&main, QStringLiteral("Command1"), 3)->click();
    return 0;
}
