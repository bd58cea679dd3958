#pragma once

// Playing windows from a test: finding controls by their design names, clicking as a player
// does, and driving modal windows: a click that opens a modal window only returns when the
// window closes, so what the test does inside it is scheduled beforehand and runs from the
// window's own event loop.

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "ui/htmlview.h"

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
                         ? qPrintable(QApplication::activeModalWidget()->objectName())
                         : "none",
                     QApplication::activeWindow()
                         ? qPrintable(QApplication::activeWindow()->objectName())
                         : "none");
            while (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        }
    });
    timer->start(5);
}

// Element index of the control array called name (or the control called name, for index -1),
// found as tests, screenshots and screen readers find it.
template <class T = QWidget> T *Control(const QWidget *window, const QString &name, int index = -1)
{
    for (T *c : window->findChildren<T *>(name))
        if (index < 0 || (c->property("index").isValid() && c->property("index").toInt() == index))
            return c;
    return nullptr;
}

// Whether w is the window that takes input now.
inline bool IsActiveModal(QWidget *w)
{
    return w && w->isVisible() && QApplication::activeModalWidget() == w && w->isActiveWindow();
}

// Shows w modally (its Form_Load, then its event loop), runs inside once w takes input, and
// closes w if inside did not. False when w refused to open or never took input.
template <class Window> bool RunModal(Window &w, const std::function<void()> &inside)
{
    bool timedOut = false;
    bool ran = false;
    WhenReady([&w] { return IsActiveModal(&w); },
              [&] {
                  ran = true;
                  inside();
                  if (w.isVisible())
                      w.close();
              },
              &timedOut);
    const bool opened = w.showModal();
    return opened && ran && !timedOut;
}

// A click as the player makes it: on the window, at a point of control (its middle by
// default), so whatever lies on top there takes it.
inline void ClickAt(QWidget *control, QPoint pos = QPoint())
{
    if (pos.isNull())
        pos = control->rect().center();
    QWidget *window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(window, pos));
}

// A double-click as the player makes it, on the window at a point of control (its middle by
// default).
inline void DoubleClickAt(QWidget *control, QPoint pos = QPoint())
{
    if (pos.isNull())
        pos = control->rect().center();
    QWidget *window = control->window();
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       control->mapTo(window, pos));
}

// The text a label shows, as a screen reader reads it: markup in it is shown as such only when
// the label takes its text as plain text.
inline QString ShownText(QWidget *label)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Where the system delivers a key typed in window, once it is shown and active: the widget
// with the keyboard focus, or the window itself when none has it.
inline QWidget *KeyTarget(QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && focus->window() == window->window() ? focus : window;
}

// A key typed as the player types it in the window: its text and the key code the platform
// gives it (the capital's code for a letter).
inline void TypeAt(QWidget *window, const QString &text)
{
    const Qt::Key key = Qt::Key(text.front().toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, KeyTarget(window), key, text, Qt::NoModifier);
}

// A key without text (arrows, Enter, Space, Escape) pressed in the window, with modifiers.
inline void PressAt(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(KeyTarget(window), key, modifiers);
}

// Runs the event loop for ms milliseconds.
inline void Settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits until view has loaded the page it was asked for, or timeoutMs have passed; whether it
// has.
inline bool WaitForPageLoaded(HtmlView *view, int timeoutMs = 15000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (view && !view->pageFinished() && !deadline.hasExpired())
        Settle(20);
    return view && view->pageFinished();
}
