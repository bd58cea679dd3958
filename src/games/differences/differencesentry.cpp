#include "games/differences/diffgame.h"

#include "games/catalogueentry.h"

// The game in the catalogue: its key, its title, and its file's reading from its model.
CatalogueRow differencesCatalogueRow()
{
    return catalogueRow<DiffGame>("Diff", "Διαφορές");
}
