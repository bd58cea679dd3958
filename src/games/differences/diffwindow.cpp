#include "games/differences/diffwindow.h"

#include "ui/htmlview.h"

DiffWindow::DiffWindow(RandomSource &random, QWidget *parent)
    : DesignWindow(random, QStringLiteral("Diff"), QStringLiteral("ΔΙΑΦΟΡΕΣ"), 9585, 7185, parent)
{
    addHtmlView({0, 4920, 9495, 1215});
}
