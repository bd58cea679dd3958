#pragma once

// Driving modal windows from a test: a click that opens a modal window only returns when the
// window closes, so what the test does inside it is scheduled beforehand and runs from the
// window's own event loop.

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Runs step once ready() holds, polling every 5 ms from whichever event loop is running.
// After 10 s it gives up, sets *timedOut and closes every modal window, so a broken window
// makes the test fail instead of hang.
inline void WhenReady(std::function<bool()> ready, std::function<void()> step,
                      bool *timedOut = nullptr)
{
    auto *timer = new QTimer;
    auto deadline = std::make_shared<QDeadlineTimer>(10000);
    QObject::connect(timer, &QTimer::timeout, [=] {
        if (ready()) {
            timer->stop();
            timer->deleteLater();
            step();
            return;
        }
        if (deadline->hasExpired()) {
            timer->stop();
            timer->deleteLater();
            if (timedOut)
                *timedOut = true;
            qWarning("WhenReady gave up: modal %s, active %s",
                     QApplication::activeModalWidget()
                         ? qPrintable(QApplication::activeModalWidget()->objectName()) : "none",
                     QApplication::activeWindow()
                         ? qPrintable(QApplication::activeWindow()->objectName()) : "none");
            while (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        }
    });
    timer->start(5);
}

// Whether w is the window that takes input now.
inline bool IsActiveModal(QWidget *w)
{
    return w && w->isVisible() && QApplication::activeModalWidget() == w && w->isActiveWindow();
}
