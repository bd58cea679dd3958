#include "games/quiz/quizwindow.h"

#include "ui/htmlview.h"

QuizWindow::QuizWindow(QWidget *parent)
    : DesignWindow(QStringLiteral("gnosis"), QStringLiteral("Γνώσεις..."), 9015, 6750, parent)
{
    addHtmlView(120, 5160, 8775, 1215);
}
