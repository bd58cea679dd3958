#include "ui/gridkeys.h"

#include <Qt>

// Splits cell into row and column and moves only where a neighbour exists; e.g. with 4 columns and
// 3 rows, cell 7 is row 1, column 3, so Right keeps 7 and Down gives 11.
int cellAfterArrow(int cell, int key, int columns, int rows)
{
    const int row = cell / columns;
    const int column = cell % columns;
    switch (key) {
    case Qt::Key_Left:
        return column > 0 ? cell - 1 : cell;
    case Qt::Key_Right:
        return column < columns - 1 ? cell + 1 : cell;
    case Qt::Key_Up:
        return row > 0 ? cell - columns : cell;
    case Qt::Key_Down:
        return row < rows - 1 ? cell + columns : cell;
    default:
        return -1;
    }
}
