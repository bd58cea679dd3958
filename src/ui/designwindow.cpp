/*
 * Runs a game window through its life. The constructor fixes the dialog's look and size, showModal
 * calls load and either reports the problem or runs the modal loop, and done tears down what the
 * opening held. The design background is loaded only when it is needed for drawing, and event
 * emits activated once per opening. Each exit from showModal hands activation back to the parent
 * window.
 */
#include "ui/designwindow.h"

#include "core/memoryreturn.h"
#include "ui/activation.h"
#include "ui/classiclook.h"
#include "ui/htmlview.h"
#include "ui/messageboxes.h"

#include <QEvent>
#include <QPainter>
#include <QShowEvent>

DesignWindow::DesignWindow(RandomSource &random, const QString &designName, const QString &caption,
                           double clientWidthTwips, double clientHeightTwips, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_random(random)
{
    useClassicLook(this);
    setObjectName(designName);
    setWindowTitle(caption);
    setFixedSize(twipsToPixels(clientWidthTwips), twipsToPixels(clientHeightTwips));
    setSizeGripEnabled(false);
}

HtmlView *DesignWindow::addHtmlView(TwipsRect place)
{
    m_htmlView = new HtmlView(this);
    m_htmlView->Move(place);
    m_htmlView->setTakesFocus(false);
    return m_htmlView;
}

void DesignWindow::showStartPage(const QString &page)
{
    if (m_htmlView)
        m_htmlView->Navigate(page);
    startPageShown();
}

bool DesignWindow::showModal()
{
    // Cleared before load so that activated can fire again in this opening, whatever earlier
    // openings did.
    m_activatedThisOpening = false;
    if (const std::optional<DataProblem> problem = load()) {
        // unloaded is called here because done will not call it: m_loaded is still false, so a
        // failed load still discards what it added.
        unloaded();
        MessageBoxes::ok(this, problem->message());
        returnActivation(parentWidget());
        return false;
    }
    // Set before exec so that done knows a load happened and calls unloaded once for it.
    m_loaded = true;
    exec();
    returnActivation(parentWidget());
    return true;
}

void DesignWindow::unload()
{
    done(QDialog::Rejected);
}

void DesignWindow::done(int result)
{
    QDialog::done(result);
    // A closed window shows nothing: its page is let go at once, not kept for the next opening.
    if (m_htmlView)
        m_htmlView->release();
    if (m_loaded) {
        m_loaded = false;
        unloaded();
    }
    m_background = QPixmap();
    // What the game and its page held is free now, and a next game may never come.
    returnFreedMemory();
}

void DesignWindow::setBackground(const QPixmap &picture)
{
    m_background = picture;
    update();
}

void DesignWindow::setDesignBackground(const QString &resource)
{
    m_designBackground = resource;
    m_background = QPixmap();
    update();
}

QPixmap DesignWindow::background() const
{
    // The design picture is read from its resource only when it is first needed after being set or
    // after a close. It is kept in the mutable member until done drops it.
    if (m_background.isNull() && !m_designBackground.isEmpty())
        m_background = QPixmap(m_designBackground);
    return m_background;
}

void DesignWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Ask for activation: without a window manager nobody else would.
    if (!event->spontaneous())
        activateWindow();
}

bool DesignWindow::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // This is checked after QDialog has handled the event, and the visibility test ignores
    // activation of a window that is not shown.
    if (event->type() == QEvent::WindowActivate && !m_activatedThisOpening && isVisible()) {
        m_activatedThisOpening = true;
        emit activated();
    }
    return handled;
}

void DesignWindow::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    if (const QPixmap picture = background(); !picture.isNull()) {
        QPainter painter(this);
        // On a high-density screen the picture is scaled up: smoothly, not in blocks.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(0, 0, picture);
    }
}
