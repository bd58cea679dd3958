#include "games/words/wordswindow.h"

#include "ui/htmlview.h"

WordsWindow::WordsWindow(RandomSource &random, QWidget *parent)
    : DesignWindow(random, QStringLiteral("lexis"), QStringLiteral("ΛΕΞΕΙΣ"), 9585, 6705, parent)
{
    addHtmlView({120, 5520, 9375, 1095});
}

std::optional<DataProblem> WordsWindow::load()
{
    m_selecting = false;
    return std::nullopt;
}
