// Memory of the whole process tree (the program and the browser engine's processes): after
// start, and after each round of opening and closing every game window.
//   diatrofi_bench_memory KIT_DIR [ROUNDS]
// Run it under an X server (bench/run starts one). Prints PSS (shared pages counted once) and
// RSS summed, in MiB; with DIATROFI_BENCH_DETAIL set, also each process's PSS.

#include "core/modules.h"
#include "core/randomsource.h"
#include "player.h"
#include "shell/gametable.h"
#include "shell/mainwindow.h"
#include "shell/selectgamewindow.h"
#include "ui/designwindow.h"
#include "ui/htmlview.h"
#include "ui/webengineprocess.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

// The processes under pid, pid included.
QList<int> tree(int pid)
{
    // Maps each parent pid to its children by reading the stat file of every numeric /proc entry;
    // processes that end meanwhile or can't be read are skipped.
    QMultiHash<int, int> children;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const int child = entry.toInt(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(child));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The command name in stat is in parentheses and may hold spaces or ')', so fields start
        // after the last ')' and its space: fields[0] is then the state and fields[1] the parent
        // pid.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            children.insert(fields[1].toInt(), child);
    }
    QList<int> all{pid};
    // Breadth-first walk: all grows while it is read by index, so grandchildren are appended and
    // visited too; pid 10 with child 11 whose child is 12 gives {10, 11, 12}.
    for (int k = 0; k < all.size(); ++k)
        all += children.values(all[k]);
    return all;
}

void printMemory(const char *when)
{
    Settle(1000);
    qint64 pss = 0, rss = 0;
    const QList<int> processes = tree(int(getpid()));
    QStringList each;
    for (int pid : processes) {
        QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
        if (!rollup.open(QIODevice::ReadOnly))
            continue;
        // smaps_rollup values are in kB; own keeps this process's Pss for the detail line, while
        // Rss goes straight into the total.
        qint64 own = 0;
        for (const QByteArray &line : rollup.readAll().split('\n')) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() >= 2 && parts[0] == "Pss:")
                own = parts[1].toLongLong();
            else if (parts.size() >= 2 && parts[0] == "Rss:")
                rss += parts[1].toLongLong();
        }
        pss += own;
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
        // A process that has ended gives an empty command line here and is labelled "program".
        command.open(QIODevice::ReadOnly);
        const QByteArray line = command.readAll();
        // Arguments in cmdline are separated by NUL, so the text after "--type=" up to the next
        // NUL is the process's type.
        const QByteArray type = line.contains("--type=")
                                    ? line.mid(line.indexOf("--type=") + 7).split('\0').first()
                                    : "program";
        each << QStringLiteral("%1 %2").arg(QString::fromLatin1(type)).arg(own / 1024);
    }
    // The kB sums divided by 1024 give whole MiB, rounded down.
    std::printf("%-28s PSS %4lld MiB   RSS %4lld MiB   %lld processes\n", when, pss / 1024,
                rss / 1024, static_cast<long long>(processes.size()));
    if (qEnvironmentVariableIsSet("DIATROFI_BENCH_DETAIL"))
        std::printf("    PSS in MiB: %s\n", qPrintable(each.join(QStringLiteral(", "))));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    prepareWebEngineProcess();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: diatrofi_bench_memory KIT_DIR [ROUNDS]\n");
        return 2;
    }
    setAppFolder(QString::fromLocal8Bit(argv[1]));
    // A ROUNDS that is not a number gives 0, and then only the start figure is printed.
    const int rounds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5;

    MainWindow main(sharedRandom());
    main.showMaximizedOnScreen();
    WaitForPageLoaded(main.htmlView());
    printMemory("after start");

    // The rounds run once the selection window exists and is the active modal window.
    WhenReady([&] { return main.selectionWindow() && IsActiveModal(main.selectionWindow()); },
              [&] {
                  SelectGameWindow *selection = main.selectionWindow();
                  for (int round = 1; round <= rounds; ++round) {
                      for (const GameRow &game : gameTable()) {
                          // The closing is set up before the click that opens the game's window:
                          // it closes the window once it is active and its page has finished.
                          WhenReady(
                              [&] {
                                  DesignWindow *w = selection->gameWindow(game.button);
                                  return w && IsActiveModal(w) && w->htmlView()->pageFinished();
                              },
                              [&] { selection->gameWindow(game.button)->close(); });
                          Control<QPushButton>(selection,
                                               QStringLiteral("Command%1").arg(game.button))
                              ->click();
                      }
                      // Read after every game in the table has been opened and closed once in this
                      // round.
                      printMemory(qPrintable(QStringLiteral("after round %1").arg(round)));
                  }
                  selection->close();
              });
    Control<QPushButton>(&main, QStringLiteral("Command1"), 3)->click();
    return 0;
}
