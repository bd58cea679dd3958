/*
 * Turns Return or Enter on a button into a click: an event filter, owned by the button, calls
 * click() and consumes the key.
 */
#include "ui/enterpresses.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

class EnterPresses final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (!button || !button->isEnabled())
            return false;
        button->click();
        // Consuming the key stops the button and any further filter from acting on it, so each
        // Enter press gives exactly one click.
        return true;
    }
};

} // namespace

void pressWithEnter(QAbstractButton *button)
{
    // The filter is a child of the button, so it is deleted along with the button.
    button->installEventFilter(new EnterPresses(button));
}
