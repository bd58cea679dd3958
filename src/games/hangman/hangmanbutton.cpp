#include "games/hangman/hangmanwindow.h"

#include "shell/gametable.h"

// The game's button in the selection window, Command4, and how its window is made.
GameButton hangmanButton()
{
    return {4, makeGameWindow<HangmanWindow>};
}
