#include "games/differences/diffwindow.h"

#include "shell/gametable.h"

// The game's button in the selection window, Command7, and how its window is made.
GameButton differencesButton()
{
    return {7, makeGameWindow<DiffWindow>};
}
