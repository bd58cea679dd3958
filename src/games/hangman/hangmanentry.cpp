#include "games/hangman/hangmangame.h"

#include "games/catalogueentry.h"

// The game in the catalogue: its key, its title, and its file's reading from its model.
CatalogueRow hangmanCatalogueRow()
{
    return catalogueRow<HangmanGame>("kremala", "Κρεμάλα");
}
