#include "screens.h"

#include "ui/designwindow.h"

void ShootQuiz(SelectGameWindow *selection)
{
    OpenGame(selection, 3, [](DesignWindow *game) { Save(game, QStringLiteral("gnosis")); });
}
