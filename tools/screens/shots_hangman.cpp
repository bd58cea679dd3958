#include "screens.h"

#include "ui/designwindow.h"

void ShootHangman(SelectGameWindow *selection)
{
    OpenGame(selection, 4, [](DesignWindow *game) { Save(game, QStringLiteral("kremala")); });
}
