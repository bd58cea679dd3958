#include "games/words/wordgame.h"

#include "games/catalogueentry.h"

// The game in the catalogue: its key, its title, and its file's reading from its model.
CatalogueRow wordsCatalogueRow()
{
    CatalogueRow row = catalogueRow<WordGame>("lexis", "Λέξεις");
    // On paper: a board of the game's own for every copy, with the words to find.
    row.worksheet = SheetKind::WordSearch;
    return row;
}
