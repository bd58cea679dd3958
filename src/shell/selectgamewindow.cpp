#include "shell/selectgamewindow.h"

#include "core/randomsource.h"
#include "games/differences/diffwindow.h"
#include "games/hangman/hangmanwindow.h"
#include "games/puzzle/puzzlewindow.h"
#include "games/quiz/quizwindow.h"
#include "games/words/wordswindow.h"
#include "shell/startpage.h"
#include "ui/designfont.h"
#include "ui/twips.h"

#include <QPushButton>
#include <QShowEvent>

SelectGameWindow::SelectGameWindow(RandomSource &random, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint),
      m_random(random)
{
    setObjectName(QStringLiteral("frmselectgame"));
    setWindowTitle(QStringLiteral("Διαλέξτε Παιχνίδι"));
    resize(TwipsToPixels(5040), TwipsToPixels(1575));

    const QFont font = DesignFont(9.75);

    struct Design
    {
        QPushButton **member;
        const char *name;
        QString caption;
        double left, top, width, height;
    };
    const Design designs[] = {
        {&Command3, "Command3", QStringLiteral("Γνώσεις"), 0, 0, 5040, 600},
        {&Command4, "Command4", QStringLiteral("Κρεμάλα"), 0, 600, 2500, 495},
        {&Command5, "Command5", QStringLiteral("Λέξεις"), 2520, 600, 2520, 495},
        {&Command6, "Command6", QStringLiteral("ΠΑΖΛ"), 0, 1080, 2500, 495},
        {&Command7, "Command7", QStringLiteral("Διαφορές"), 2520, 1080, 2520, 495},
    };
    int button = 3;
    for (const Design &d : designs) {
        auto *b = new QPushButton(d.caption, this);
        b->setObjectName(QLatin1String(d.name));
        b->setFont(font);
        b->setGeometry(TwipsRect(d.left, d.top, d.width, d.height));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, button] { OpenGame(button); });
        *d.member = b;
        ++button;
    }
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Command5);
    setTabOrder(Command5, Command6);
    setTabOrder(Command6, Command7);
}

void SelectGameWindow::ShowModal()
{
    exec();
    ReturnActivation(parentWidget());
}

void SelectGameWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        activateWindow();
}

DesignWindow *SelectGameWindow::GameWindow(int button) const
{
    if (button < 3 || button > 7)
        return nullptr;
    return m_games[button - 3];
}

void SelectGameWindow::OpenGame(int button)
{
    DesignWindow *&window = m_games[button - 3];
    if (!window) {
        switch (button) {
        case 3: window = new QuizWindow(m_random, this); break;
        case 4: window = new HangmanWindow(m_random, this); break;
        case 5: window = new WordsWindow(m_random, this); break;
        case 6: window = new PuzzleWindow(m_random, this); break;
        default: window = new DiffWindow(m_random, this); break;
        }
        DesignWindow *w = window;
        connect(w, &DesignWindow::Activate, this, [this, w] { ShowStartPage(*w, m_random); });
    }
    window->ShowModal();
}
