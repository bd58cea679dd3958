#include "games/differences/diffgame.h"

#include "games/catalogueentry.h"

// The game in the catalogue: its key, its title, and its file's reading from its model.
CatalogueRow differencesCatalogueRow()
{
    CatalogueRow row = catalogueRow<DiffGame>("Diff", "Διαφορές");
    row.exampleLine = QStringLiteral("r.bmp|l.bmp|50|50|0|0|0|0|0|0|0|0|1|3\r\n");
    row.examplePicture = QStringLiteral("l.bmp");
    row.designPictureSize = QSize(DiffGame::PictureSize, DiffGame::PictureSize);
    // A new pair from a picture and its changed copy, the differences found and marked.
    row.pictureTool = PictureTool::DifferencePair;
    return row;
}
