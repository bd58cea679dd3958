/*
 * Builds the game-selection dialog from the game table, with one bold button per row, placed and
 * captioned from the row. A click opens that row's game window, which is created on its first use,
 * stored in m_games by row and reused afterwards. Every activation of a game window draws a new
 * start page from the shared random source.
 */
#include "shell/selectgamewindow.h"

#include "core/modules.h"
#include "core/randomsource.h"
#include "shell/pages.h"
#include "ui/activation.h"
#include "ui/classiclook.h"
#include "ui/controldesign.h"
#include "ui/designwindow.h"
#include "ui/enterpresses.h"

#include <QPushButton>
#include <QShowEvent>

SelectGameWindow::SelectGameWindow(RandomSource &random, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint),
      m_random(random)
{
    useClassicLook(this);
    setObjectName(QStringLiteral("frmselectgame"));
    setWindowTitle(QStringLiteral("Διαλέξτε Παιχνίδι"));
    // The height depends on the number of games, so a longer table gives a taller window.
    resize(twipsToPixels(SelectionWindowWidth), twipsToPixels(selectionWindowHeight(GameCount)));

    QPushButton *previous = nullptr;
    for (int row = 0; row < GameCount; ++row) {
        const GameRow &game = gameTable()[row];
        // Object names follow the row's button number, e.g. "Command3"; gameWindow looks rows up
        // by that number.
        const QByteArray name = "Command" + QByteArray::number(game.button);
        auto *button = placeControl<QPushButton>(this, {name.constData(),
                                                        -1,
                                                        game.place,
                                                        9.75,
                                                        ControlDesign::Font::Bold,
                                                        {},
                                                        game.caption()});
        // Auto-default is off, so QDialog does not turn whichever button has focus into the
        // default button.
        button->setAutoDefault(false);
        pressWithEnter(button);
        connect(button, &QPushButton::clicked, this, [this, row] { openGame(row); });
        // Tab order follows the table rows.
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
}

void SelectGameWindow::showModal()
{
    exec();
    // Runs only after exec returns, when the dialog has been closed.
    returnActivation(parentWidget());
}

void SelectGameWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show made by the program asks for activation; spontaneous shows from the window
    // system are left alone.
    if (!event->spontaneous())
        activateWindow();
}

DesignWindow *SelectGameWindow::gameWindow(int button) const
{
    // A linear search from button number to row gives null for a number that is not in the table,
    // and also for a game never opened.
    for (int row = 0; row < GameCount; ++row)
        if (gameTable()[row].button == button)
            return m_games[row];
    return nullptr;
}

void SelectGameWindow::openGame(int row)
{
    // A reference into m_games, so assigning the new window stores it for later openings.
    DesignWindow *&window = m_games[row];
    if (!window) {
        window = gameTable()[row].makeWindow(m_random, this);
        DesignWindow *w = window;
        // Connected once, at creation, so each later activation draws exactly one start page,
        // never two.
        connect(w, &DesignWindow::activated, this,
                [this, w] { w->showStartPage(AppFolder() + startPageName(m_random.next())); });
    }
    window->showModal();
}
