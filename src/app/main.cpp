#include "core/randomsource.h"
#include "shell/mainwindow.h"
#include "ui/htmlview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <cstdio>

namespace {

// With DIATROFI_TRACE_STARTUP set, the program tells on standard error when its main window
// is first painted and when the start page has loaded; the start-up benchmark reads it.
class StartupTrace : public QObject
{
public:
    explicit StartupTrace(MainWindow *window) : QObject(window)
    {
        m_clock.start();
        qApp->installEventFilter(this);
        connect(window->htmlView(), &HtmlView::loadFinished, this, [this](bool ok) {
            std::fprintf(stderr, "diatrofi: page-loaded %s %lld ms\n", ok ? "ok" : "failed",
                         static_cast<long long>(m_clock.elapsed()));
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == parent()) {
            m_painted = true;
            std::fprintf(stderr, "diatrofi: window-painted %lld ms\n",
                         static_cast<long long>(m_clock.elapsed()));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer m_clock;
    bool m_painted = false;
};

} // namespace

int main(int argc, char *argv[])
{
    HtmlView::PrepareProcess();
    QApplication app(argc, argv);

    MainWindow window(SharedRandom());
    if (qEnvironmentVariableIsSet("DIATROFI_TRACE_STARTUP"))
        new StartupTrace(&window);
    window.showMaximizedOnScreen();
    return app.exec();
}
