#include "ui/designwindow.h"

#include "ui/htmlview.h"
#include "ui/twips.h"

#include <QEvent>
#include <QShowEvent>
#include <QPainter>

DesignWindow::DesignWindow(RandomSource &random, const QString &designName,
                           const QString &caption, double clientWidthTwips,
                           double clientHeightTwips, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_random(random)
{
    setObjectName(designName);
    setWindowTitle(caption);
    setFixedSize(TwipsToPixels(clientWidthTwips), TwipsToPixels(clientHeightTwips));
    setSizeGripEnabled(false);
}

HtmlView *DesignWindow::addHtmlView(double left, double top, double width, double height)
{
    WebBrowser1 = new HtmlView(this);
    WebBrowser1->Move(left, top, width, height);
    return WebBrowser1;
}

void ReturnActivation(QWidget *below)
{
    if (below && below->window()->isVisible())
        below->window()->activateWindow();
}

bool DesignWindow::ShowModal()
{
    m_activatedThisOpening = false;
    if (!Form_Load()) {
        Form_Unload();
        ReturnActivation(parentWidget());
        return false;
    }
    m_loaded = true;
    exec();
    ReturnActivation(parentWidget());
    return true;
}

void DesignWindow::Unload()
{
    done(QDialog::Rejected);
}

void DesignWindow::done(int result)
{
    QDialog::done(result);
    if (m_loaded) {
        m_loaded = false;
        Form_Unload();
    }
}

void DesignWindow::SetPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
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
    if (event->type() == QEvent::WindowActivate && !m_activatedThisOpening && isVisible()) {
        m_activatedThisOpening = true;
        emit Activate();
    }
    return handled;
}

void DesignWindow::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    if (!m_picture.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_picture);
    }
}
