/*
 * Finds a game's check from its catalogue row. The listed checks are built once and must match the
 * catalogue one for one, so the index of the row whose window matches picks the check; no match
 * gives an empty one.
 */
#include "gamecheck.h"

const GameCheck &gameCheck(const CatalogueRow &game)
{
    static const QList<GameCheck> checks = [] {
        const QList<GameCheck> listed = listedGameChecks();
        if (listed.size() != catalogue().size())
            qFatal("Οι έλεγχοι των παιχνιδιών δεν ταιριάζουν με τον κατάλογό τους "
                   "(the games' checks differ from the list of games)");
        return listed;
    }();
    const QList<CatalogueRow> &games = catalogue();
    for (qsizetype k = 0; k < games.size(); ++k)
        if (games[k].window == game.window)
            return checks[k];
    static const GameCheck none;
    return none;
}
