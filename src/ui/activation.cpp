/*
 * Activates the window that holds below, if there is one and it is shown, so that input goes back
 * to it.
 */
#include "ui/activation.h"

#include <QWidget>

void returnActivation(QWidget *below)
{
    if (below && below->window()->isVisible())
        below->window()->activateWindow();
}
