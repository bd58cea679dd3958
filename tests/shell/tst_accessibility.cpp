/*
 * Walks the accessibility tree of the main window, the game selection window, every game window
 * and a message box through QAccessible. collectNameless recurses from a window's interface, skips
 * invisible subtrees, and records each control whose Name text is blank, tagged with its object
 * name, index property and role. Every window here is modal, so each check is scheduled with
 * WhenReady before the click that opens the window, and it runs from that window's event loop.
 */
#include "core/modules.h"
#include "player.h"
#include "scriptedrandom.h"
#include "shell/gametable.h"
#include "shell/mainwindow.h"
#include "shell/selectgamewindow.h"
#include "ui/designwindow.h"
#include "ui/htmlview.h"
#include "ui/messageboxes.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>

namespace {

// Every visible control under iface that a screen reader would have nothing to say of.
void collectNameless(QAccessibleInterface *iface, QStringList &nameless)
{
    // An invisible interface is pruned together with all its children.
    if (!iface || iface->state().invisible)
        return;
    if (iface->text(QAccessible::Name).trimmed().isEmpty()) {
        const QObject *object = iface->object();
        // The index property tells apart members of a control array that share one object name.
        nameless << QStringLiteral("%1(%2) role %3")
                        .arg(object ? object->objectName() : QStringLiteral("?"),
                             object ? object->property("index").toString() : QString())
                        .arg(int(iface->role()));
    }
    for (int i = 0; i < iface->childCount(); ++i)
        collectNameless(iface->child(i), nameless);
}

QStringList nameless(QWidget *window)
{
    QStringList found;
    collectNameless(QAccessible::queryAccessibleInterface(window), found);
    return found;
}

} // namespace

// A screen reader can read and drive every window: each control it reaches has a name.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        HtmlView::setRenderingEnabled(false);
        setAppFolder(QStringLiteral(DIATROFI_KIT_DIR));
    }

    void everyControlOfEveryWindowHasAName()
    {
        ScriptedRandom random;
        MainWindow main(random);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QStringList missing;
        // The main window is checked before any modal window opens.
        missing << nameless(&main);
        bool timedOut = false;
        // Scheduled before the games button is clicked below, because that click returns only once
        // the selection window closes.
        WhenReady([&] { return main.selectionWindow() && IsActiveModal(main.selectionWindow()); },
                  [&] {
                      SelectGameWindow *selection = main.selectionWindow();
                      missing << nameless(selection);
                      for (const GameRow &game : gameTable()) {
                          // Each game window's check is scheduled before its button is clicked.
                          // The click blocks until the step closes the window, so the captured
                          // game and selection references are still alive when the step runs.
                          WhenReady(
                              [&] {
                                  DesignWindow *w = selection->gameWindow(game.button);
                                  return w && IsActiveModal(w);
                              },
                              [&] {
                                  DesignWindow *w = selection->gameWindow(game.button);
                                  for (const QString &control : nameless(w))
                                      missing << w->objectName() + QLatin1Char(' ') + control;
                                  w->close();
                              },
                              &timedOut);
                          Control<QPushButton>(selection,
                                               QStringLiteral("Command%1").arg(game.button))
                              ->click();
                      }
                      // Closing the selection window lets the games button's click below return.
                      selection->close();
                  },
                  &timedOut);
        // Button 3 of the Command1 array opens the game selection.
        Control<QPushButton>(&main, QStringLiteral("Command1"), 3)->click();
        // A time-out means some window never became the active modal window, and WhenReady closed
        // it so the test could go on.
        QVERIFY(!timedOut);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    // A message box is an alert: a screen reader reads it out as it appears.
    void messageBoxesAreAlerts()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QAccessible::Role role = QAccessible::NoRole;
        QString said;
        bool timedOut = false;
        WhenReady([] { return QApplication::activeModalWidget() != nullptr; },
                  [&] {
                      QWidget *box = QApplication::activeModalWidget();
                      QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
                      role = iface->role();
                      // Name, Description and Value are joined so the message counts wherever the
                      // box exposes it.
                      said = iface->text(QAccessible::Name) + QLatin1Char(' ') +
                             iface->text(QAccessible::Description) + QLatin1Char(' ') +
                             iface->text(QAccessible::Value);
                      box->close();
                  },
                  &timedOut);
        // Blocks until the scheduled step closes the box.
        MessageBoxes::ok(&window, QStringLiteral("Κερδίσατε...."));
        QVERIFY(!timedOut);
        QCOMPARE(role, QAccessible::AlertMessage);
        QVERIFY2(said.contains(QStringLiteral("Κερδίσατε....")), qPrintable(said));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
