#include "games/puzzle/puzzlegame.h"

#include "games/catalogueentry.h"

// The game in the catalogue: its key, its title, and its file's reading from its model.
CatalogueRow puzzleCatalogueRow()
{
    return catalogueRow<PuzzleGame>("Puzzle", "ΠΑΖΛ", PuzzleGame::DesignPictureSize);
}
