#include "games/puzzle/puzzlewindow.h"

#include "shell/gametable.h"

// The game's button in the selection window, Command6, and how its window is made.
GameButton puzzleButton()
{
    return {6, makeGameWindow<PuzzleWindow>};
}
