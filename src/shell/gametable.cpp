#include "shell/gametable.h"

#include "games/catalogue.h"
#include "games/differences/diffwindow.h"
#include "games/hangman/hangmanwindow.h"
#include "games/puzzle/puzzlewindow.h"
#include "games/quiz/quizwindow.h"
#include "games/words/wordswindow.h"

namespace {

template <class Window> DesignWindow *make(RandomSource &random, QWidget *parent)
{
    return new Window(random, parent);
}

} // namespace

const std::array<GameRow, GameCount> &GameTable()
{
    static const std::array<GameRow, GameCount> games = {{
        {3, QStringLiteral("gnosis"), {0, 0, 5040, 600}, make<QuizWindow>},
        {4, QStringLiteral("kremala"), {0, 600, 2500, 495}, make<HangmanWindow>},
        {5, QStringLiteral("lexis"), {2520, 600, 2520, 495}, make<WordsWindow>},
        {6, QStringLiteral("Puzzle"), {0, 1080, 2500, 495}, make<PuzzleWindow>},
        {7, QStringLiteral("Diff"), {2520, 1080, 2520, 495}, make<DiffWindow>},
    }};
    return games;
}

const CatalogueRow &GameRow::game() const
{
    // Every row names a game of the catalogue: the selection window shows each caption.
    return *CatalogueGame(window);
}

QString GameRow::caption() const
{
    return game().title;
}
