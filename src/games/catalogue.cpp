#include "games/catalogue.h"

#include "games/gamelist.h"

#include <QSet>

const QList<CatalogueRow> &catalogue()
{
    static const QList<CatalogueRow> games = [] {
        const QList<CatalogueRow> listed = listedCatalogueRows();
        QSet<QString> keys;
        for (const CatalogueRow &game : listed) {
            if (keys.contains(game.window))
                qFatal("Δύο παιχνίδια με το ίδιο όνομα παραθύρου: %s (two games share a key)",
                       qPrintable(game.window));
            keys.insert(game.window);
        }
        return listed;
    }();
    return games;
}

const CatalogueRow *catalogueGame(const QString &window)
{
    for (const CatalogueRow &game : catalogue())
        if (game.window == window)
            return &game;
    return nullptr;
}
