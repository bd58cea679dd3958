#include "games/hangman/hangmangame.h"

#include "games/catalogueentry.h"

// The game in the catalogue: its key, its title, and its file's reading from its model.
CatalogueRow hangmanCatalogueRow()
{
    CatalogueRow row = catalogueRow<HangmanGame>("kremala", "Κρεμάλα");
    row.exampleLine = QStringLiteral("ΜΗΛΟ=φρούτο\r\n");
    row.examplePicture = QStringLiteral("kr3.bmp");
    // On paper: each hint with a box per letter of its word.
    row.worksheet = SheetKind::WordsWithHints;
    return row;
}
