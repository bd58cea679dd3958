#include "games/hangman/hangmanwindow.h"

#include "ui/htmlview.h"

HangmanWindow::HangmanWindow(QWidget *parent)
    : DesignWindow(QStringLiteral("kremala"), QStringLiteral("ΚΡΕΜΑΛΑ"), 9600, 7200, parent)
{
    addHtmlView(0, 5880, 9495, 975);
}
