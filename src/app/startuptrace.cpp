/*
 * Prints start-up times on standard error when DIATROFI_TRACE_STARTUP is set. An object owned by
 * the main window filters every event of the application to catch the first paint of any widget in
 * that window, and reports the start page's load result, both timed from its construction.
 */
#include "startuptrace.h"

#include "shell/mainwindow.h"
#include "ui/htmlview.h"

#include <QApplication>
#include <QEvent>

#include <cstdio>

void StartupTrace::traceIfAsked(MainWindow *window)
{
    // The object is made only when asked, so untraced runs install no application-wide event
    // filter.
    if (qEnvironmentVariableIsSet("DIATROFI_TRACE_STARTUP"))
        new StartupTrace(window);
}

StartupTrace::StartupTrace(MainWindow *window) : QObject(window)
{
    m_clock.start();
    qApp->installEventFilter(this);
    connect(window->htmlView(), &HtmlView::loadFinished, this, [this](bool ok) {
        std::fprintf(stderr, "diatrofi: page-loaded %s %lld ms\n", ok ? "ok" : "failed",
                     static_cast<long long>(m_clock.elapsed()));
    });
}

bool StartupTrace::eventFilter(QObject *watched, QEvent *event)
{
    // The first paint of any widget whose top-level window is the main window counts, and only
    // once.
    if (event->type() == QEvent::Paint && !m_painted && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == parent()) {
        m_painted = true;
        std::fprintf(stderr, "diatrofi: window-painted %lld ms\n",
                     static_cast<long long>(m_clock.elapsed()));
    }
    // Every event is passed on, so the trace never changes what the program does.
    return QObject::eventFilter(watched, event);
}
