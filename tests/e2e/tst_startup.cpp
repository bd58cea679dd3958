/*
 * Runs the program's own windows against the kit folder fixed at build time (DIATROFI_KIT_DIR),
 * with the real browser engine; the last test runs the built executable instead. Each test that
 * builds windows first points the app folder at the kit with setAppFolder, then resets it with an
 * empty string at its end. The executable test starts DIATROFI_EXECUTABLE as its own offscreen
 * process and judges it only by the trace it writes to standard error.
 */
#include "core/modules.h"
#include "core/randomsource.h"
#include "games/hangman/hangmanwindow.h"
#include "player.h"
#include "shell/gametable.h"
#include "shell/mainwindow.h"
#include "shell/pages.h"
#include "shell/selectgamewindow.h"
#include "ui/designwindow.h"
#include "ui/htmlview.h"
#include "ui/webengineprocess.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

// The real program on the real kit, with the real browser engine.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void kitHoldsEveryPageTheProgramNames()
    {
        const QStringList pages = kitPages();
        // The count is fixed: a page added to or dropped from kitPages must change this number
        // too.
        QCOMPARE(pages.size(), 16);
        for (const QString &name : pages)
            QVERIFY2(QFileInfo(QStringLiteral(DIATROFI_KIT_DIR "/") + name).isFile(),
                     qPrintable(name));
        QVERIFY(QFileInfo(QStringLiteral(DIATROFI_EXECUTABLE)).isExecutable());
        // The executable must sit in the kit folder itself. The last test relies on this when it
        // starts the program from the root folder.
        QCOMPARE(QFileInfo(QStringLiteral(DIATROFI_EXECUTABLE)).absolutePath(),
                 QFileInfo(QStringLiteral(DIATROFI_KIT_DIR)).absoluteFilePath());
    }

    void mainWindowRendersTheStartupPage()
    {
        setAppFolder(QStringLiteral(DIATROFI_KIT_DIR));
        MainWindow main(sharedRandom());
        main.showMaximizedOnScreen();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QVERIFY(main.htmlView()->engineView());
        QSignalSpy loaded(main.htmlView(), &HtmlView::loadFinished);
        QVERIFY(loaded.wait(30000));
        QCOMPARE(loaded.first().first().toBool(), true);
        QCOMPARE(main.htmlView()->engineView()->url(),
                 QUrl::fromLocalFile(QStringLiteral(DIATROFI_KIT_DIR "/startup.html")));
        QVERIFY(!main.htmlView()->engineView()->title().isEmpty());
        setAppFolder(QString());
    }

    // A game is played with keys: a click on its page strip must not take them away.
    void aClickOnAGamesPageKeepsTheKeysWithTheGame()
    {
        setAppFolder(QStringLiteral(DIATROFI_KIT_DIR));
        HangmanWindow w(sharedRandom());
        bool guessed = false;
        QVERIFY(RunModal(w, [&] {
            w.showStartPage(appPath(QStringLiteral("start0.html")));
            QSignalSpy loaded(w.htmlView(), &HtmlView::loadFinished);
            QVERIFY(loaded.wait(30000));
            // focusProxy is the widget the page takes focus through. It may be null, and the check
            // below allows that.
            QWidget *page = w.htmlView()->engineView()->focusProxy();
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {},
                              w.htmlView()->geometry().center());
            QVERIFY(!page || !page->hasFocus());
            // used(0) must hold after typing α, which shows the key still reached the game after
            // the click.
            TypeAt(&w, QStringLiteral("α"));
            guessed = w.game().used(0);
        }));
        QVERIFY(guessed);
        setAppFolder(QString());
    }

    // Escape closes each game window with its page drawn, and then the selection, wherever
    // the keyboard focus lies.
    void escapeClosesEveryGameThenTheSelection()
    {
        setAppFolder(QStringLiteral(DIATROFI_KIT_DIR));
        SelectGameWindow selection(sharedRandom());
        selection.show();
        QVERIFY(QTest::qWaitForWindowActive(&selection));
        QStringList stayed;
        for (const GameRow &row : gameTable()) {
            bool timedOut = false;
            // The check and the action are handed to WhenReady before the click below, which is
            // the step that opens the game window.
            WhenReady(
                [&] {
                    DesignWindow *game = selection.gameWindow(row.button);
                    // Escape is pressed only once the game is the active modal window and its page
                    // has finished, so it meets a drawn page.
                    return IsActiveModal(game) && game->htmlView()->pageFinished();
                },
                [&] {
                    DesignWindow *game = selection.gameWindow(row.button);
                    Settle(100);
                    PressAt(game, Qt::Key_Escape);
                    // A window that Escape left open is named and closed by hand, so the loop can
                    // go on to the next game.
                    if (game->isVisible()) {
                        stayed << game->objectName();
                        game->close();
                    }
                },
                &timedOut);
            Control<QPushButton>(&selection, QStringLiteral("Command%1").arg(row.button))->click();
            QVERIFY(!timedOut);
            QTRY_VERIFY(selection.isActiveWindow());
        }
        PressAt(&selection, Qt::Key_Escape);
        QVERIFY(!selection.isVisible());
        // Compared with an empty list, so a failure prints the names of the games that stayed
        // open.
        QCOMPARE(stayed, QStringList());
        setAppFolder(QString());
    }

    void theExecutableStartsAndRendersFromItsOwnFolder()
    {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DIATROFI_TRACE_STARTUP"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // A user's session has a runtime folder; without one Qt says so on every start.
        QTemporaryDir runtime;
        // Owner-only permissions on the runtime folder, the mode Qt accepts without a warning.
        QVERIFY(QFile::setPermissions(runtime.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        program.setProcessEnvironment(env);
        // Starting from the root folder means the program cannot find its kit through the current
        // directory, only from its own folder.
        program.setWorkingDirectory(QStringLiteral("/"));
        program.start(QStringLiteral(DIATROFI_EXECUTABLE), {});
        QVERIFY(program.waitForStarted());
        QByteArray trace;
        QDeadlineTimer deadline(30000);
        // Reads standard error in 200 ms steps until "page-loaded" shows up, 30 seconds pass or
        // the program stops.
        while (!trace.contains("page-loaded") && !deadline.hasExpired() &&
               program.state() == QProcess::Running) {
            program.waitForReadyRead(200);
            trace += program.readAllStandardError();
        }
        program.kill();
        program.waitForFinished();
        QVERIFY2(trace.contains("window-painted"), trace.constData());
        QVERIFY2(trace.contains("page-loaded ok"), trace.constData());
        // A normal start says nothing but the trace asked for.
        QStringList said;
        for (const QByteArray &line : trace.split('\n'))
            if (!line.trimmed().isEmpty() && !line.startsWith("diatrofi: "))
                said << QString::fromLocal8Bit(line);
        QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char *argv[])
{
    prepareWebEngineProcess();
    QApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_startup.moc"
