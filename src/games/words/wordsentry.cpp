#include "games/words/wordgame.h"

#include "games/catalogueentry.h"

// The game in the catalogue: its key, its title, and its file's reading from its model.
CatalogueRow wordsCatalogueRow()
{
    return catalogueRow<WordGame>("lexis", "Λέξεις");
}
