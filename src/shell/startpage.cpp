/*
 * Picks a game window's start page from a random draw, opens it in the window's HTML view if there
 * is one, and clears the word game's selecting.
 */
#include "shell/startpage.h"

#include "core/modules.h"
#include "core/randomsource.h"
#include "core/rounding.h"
#include "games/words/wordswindow.h"
#include "ui/designwindow.h"
#include "ui/htmlview.h"

int StartPageNumber(float r)
{
    // Same rule as startPageNumber: the draw is scaled by 1000 and folded into six pages.
    return int(ScaledDraw(r, 1000.0, 6));
}

QString StartPageName(float r)
{
    return QStringLiteral("start%1.html").arg(StartPageNumber(r));
}

void ShowStartPage(DesignWindow &window, RandomSource &random)
{
    // The draw is taken before the view check, so the random source advances even for a window
    // with no view.
    const QString page = StartPageName(random.next());
    if (window.WebBrowser1)
        window.WebBrowser1->Navigate(AppFolder() + page);
    if (auto *words = qobject_cast<WordsWindow *>(&window))
        words->ClearSelecting();
}
