/*
 * Builds the main window from the navigation table: an HTML view and ten fixed-size picture
 * buttons, laid out again on every resize by converting their pixel geometry to twips, passing it
 * through computeMainLayout and moving them back. The first activation seeds the shared random
 * source and opens the start page. Clicks look up the button's page, and the game button also
 * opens the selection window, which is created once and kept. When shown maximized, the window
 * pins its size and goes back to maximized whenever a window manager takes it out of that state.
 */
#include "shell/mainwindow.h"

#include "core/apptitle.h"
#include "core/modules.h"
#include "core/randomsource.h"
#include "shell/mainlayout.h"
#include "shell/navigation.h"
#include "shell/pages.h"
#include "shell/selectgamewindow.h"
#include "ui/classiclook.h"
#include "ui/enterpresses.h"
#include "ui/htmlview.h"
#include "ui/twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace {
// Each button is a 990-twip square; the layout reads this size back and never changes it.
constexpr double ButtonSizeTwips = 990;
constexpr int PictureSize = 60;
} // namespace

MainWindow::MainWindow(RandomSource &random, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_random(random)
{
    useClassicLook(this);
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(applicationTitle());
    // The design's client area, until the window is maximized.
    resize(twipsToPixels(12315), twipsToPixels(8475));

    m_htmlView = new HtmlView(this);
    // A first placement in twips; layOut sets the view's size again on every resize.
    m_htmlView->Move({0, 0, pixelsToTwips(width()), pixelsToTwips(height())});

    const auto &table = navigationButtons();
    for (int i = 0; i < NavigationButtonCount; ++i) {
        auto *button = new QPushButton(this);
        // All ten buttons share one object name; the "index" property tells them apart.
        button->setObjectName(QStringLiteral("Command1"));
        button->setProperty("index", i);
        // layOut reads this property back to sort each button into the "up" or "down" chain.
        button->setProperty("Tag", table[i].tag);
        button->setToolTip(table[i].tooltip);
        button->setAccessibleName(table[i].tooltip);
        button->setIcon(QIcon(QStringLiteral(":/pictures/button%1.bmp").arg(i)));
        button->setIconSize(QSize(PictureSize, PictureSize));
        button->setFixedSize(twipsToPixels(ButtonSizeTwips), twipsToPixels(ButtonSizeTwips));
        button->setCursor(Qt::PointingHandCursor);
        // The index is captured by value, so each button reports its own index.
        connect(button, &QPushButton::clicked, this, [this, i] { buttonClicked(i); });
        pressWithEnter(button);
        m_buttons[i] = button;
    }
    // Chains nine pairs, so focus goes 0, 2, 1, 3, ... and ends at 9, then 8.
    for (int k = 0; k + 1 < NavigationButtonCount; ++k)
        setTabOrder(m_buttons[NavigationFocusOrder[k]], m_buttons[NavigationFocusOrder[k + 1]]);
}

void MainWindow::showMaximizedOnScreen()
{
    // Set before anything is shown, so resizeEvent and changeEvent already act on the first
    // maximize.
    m_keepMaximized = true;
    // Without a window manager a maximize request does nothing: take the work area first.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        setGeometry(screen->availableGeometry());
        // A new work area (another resolution, a panel added) is filled again.
        connect(screen, &QScreen::availableGeometryChanged, this, [this] {
            // resizeEvent pinned the old size; until that is released, showMaximized cannot take
            // the new work area.
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            showMaximized();
        });
    }
    showMaximized();
}

void MainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The window has no maximize box and its edges cannot be dragged: when a window manager
    // takes it out of the maximized state (a double-click on its title), it goes back.
    if (event->type() == QEvent::WindowStateChange && m_keepMaximized &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        QMetaObject::invokeMethod(this, &QWidget::showMaximized, Qt::QueuedConnection);
}

bool MainWindow::event(QEvent *event)
{
    // The base class handles the event first; the extra steps only add to it.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        onActivated();
    else if (event->type() == QEvent::Show)
        activateWindow();
    return handled;
}

void MainWindow::onActivated()
{
    if (!m_firstActivation)
        return;
    // The seed comes from the clock, so runs on different seconds draw different start pages.
    m_random.seed(secondsSinceMidnight());
    m_htmlView->Navigate(AppFolder() + StartupPage);
    m_firstActivation = false;
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Maximized, the window keeps its size: nothing can make it smaller or larger.
    if (m_keepMaximized && isMaximized())
        setFixedSize(size());
    // Runs after every resize, including the pinned maximized one, so the column follows the right
    // and bottom edges.
    layOut();
}

void MainWindow::layOut()
{
    // Current pixel geometry goes in as twips, so buttons with an unknown tag keep their place.
    std::array<LayoutButton, 10> buttons;
    for (int i = 0; i < 10; ++i) {
        const QRect g = m_buttons[i]->geometry();
        buttons[i] = {float(pixelsToTwips(g.x())), float(pixelsToTwips(g.y())),
                      float(pixelsToTwips(g.width())), float(pixelsToTwips(g.height())),
                      m_buttons[i]->property("Tag").toString()};
    }
    const MainLayout layout =
        computeMainLayout(float(pixelsToTwips(width())), float(pixelsToTwips(height())), buttons);
    m_htmlView->Move({0, 0, layout.viewWidth, layout.viewHeight});
    for (int i = 0; i < 10; ++i)
        m_buttons[i]->move(twipsToPixels(layout.buttons[i].left),
                           twipsToPixels(layout.buttons[i].top));
}

void MainWindow::buttonClicked(int index)
{
    // An index outside 0 to 9 gives no entry, and the click is ignored.
    const auto button = navigationFor(index);
    if (!button)
        return;
    m_htmlView->Navigate(AppFolder() + button->page);
    if (button->opensGameSelection) {
        // Created on the first click only and parented to this window, so later clicks reuse the
        // same dialog.
        if (!m_selection)
            m_selection = new SelectGameWindow(m_random, this);
        // Blocks until the selection window is closed; the page navigation above has already been
        // started.
        m_selection->showModal();
    }
}
