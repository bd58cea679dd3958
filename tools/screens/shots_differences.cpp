#include "screens.h"

#include "games/differences/diffwindow.h"
#include "player.h"

// Spot the difference on the real kit: a pair as it opens, then with two differences found, one
// clicked in each picture, so both pictures show both marks and the counters have moved.
void differencesShots(SelectGameWindow *selection)
{
    OpenGame(selection, 7, [](DesignWindow *window) {
        auto *game = qobject_cast<DiffWindow *>(window);
        if (!game || game->game().pair().Count < 3) {
            Fail(
                QStringLiteral("spot the difference did not open with at least three differences"));
            return;
        }
        Save(game, QStringLiteral("Diff-fresh"));
        const DiffRecord &pair = game->game().pair();
        const QPoint first(pair.DiffX[0], pair.DiffY[0]);
        const QPoint second(pair.DiffX[1], pair.DiffY[1]);
        ClickAt(Control<QWidget>(game, QStringLiteral("Picture1")), first);
        ClickAt(Control<QWidget>(game, QStringLiteral("image1")), second);
        Settle(100);
        if (game->game().Found() != 2 || !game->isVisible())
            Fail(QStringLiteral("two clicks on differences did not find two"));
        Save(game, QStringLiteral("Diff-two-found"));
    });
}
