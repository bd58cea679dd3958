#pragma once

#include <QElapsedTimer>
#include <QObject>

class MainWindow;

// With DIATROFI_TRACE_STARTUP set, the program tells on standard error when its main window
// is first painted and when the start page has loaded; the start-up benchmark and the package
// test read it:
//   diatrofi: window-painted 80 ms
//   diatrofi: page-loaded ok 230 ms
class StartupTrace : public QObject
{
public:
    // Traces window (and is owned by it) when the environment asks for it.
    static void traceIfAsked(MainWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit StartupTrace(MainWindow *window);

    QElapsedTimer m_clock;
    bool m_painted = false;
};
