#include "games/puzzle/puzzlegame.h"

#include "games/catalogueentry.h"

// The game in the catalogue: its key, its title, and its file's reading from its model.
CatalogueRow puzzleCatalogueRow()
{
    CatalogueRow row = catalogueRow<PuzzleGame>("Puzzle", "ΠΑΖΛ", PuzzleGame::DesignPictureSize);
    row.exampleLine = QStringLiteral("p.bmp\r\n");
    row.examplePicture = QStringLiteral("p.bmp");
    row.designPictureSize = PuzzleGame::DesignPictureSize;
    // A new picture from a square of any photo.
    row.pictureTool = PictureTool::SquarePicture;
    return row;
}
