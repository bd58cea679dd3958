#include "games/words/wordswindow.h"

#include "shell/gametable.h"

// The game's button in the selection window, Command5, and how its window is made.
GameButton wordsButton()
{
    return {5, makeGameWindow<WordsWindow>};
}
