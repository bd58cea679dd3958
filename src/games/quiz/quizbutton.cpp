#include "games/quiz/quizwindow.h"

#include "shell/gametable.h"

// The game's button in the selection window, Command3, and how its window is made.
GameButton quizButton()
{
    return {3, makeGameWindow<QuizWindow>};
}
