#include "games/puzzle/puzzlewindow.h"

#include "ui/htmlview.h"

PuzzleWindow::PuzzleWindow(RandomSource &random, QWidget *parent)
    : DesignWindow(random, QStringLiteral("Puzzle"), QStringLiteral("ΠΑΖΛ"), 9585, 7185, parent)
{
    addHtmlView({120, 5640, 9375, 1095});
}
