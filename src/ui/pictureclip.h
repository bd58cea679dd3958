#pragma once

#include <QImage>
#include <QSize>

// A picture cut into a grid of equal cells, the way a picture-clip control hands them out:
// cell (row, column), row 0 at the top and column 0 at the left. A picture of another size
// than the one its window is laid out for is scaled to that size first (smoothly, proportions
// not kept), so every cell fills the place designed for it. Needs Qt Gui only.
class PictureClip
{
public:
    // rows, columns >= 1. An empty size keeps the picture's own.
    PictureClip(const QImage &picture, int rows, int columns, QSize size = QSize());

    // The picture as it is cut: scaled to the size asked for.
    const QImage &picture() const { return m_picture; }
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

    // A null image outside the grid. Where the size does not divide evenly, cells differ by at
    // most a pixel and every pixel of the picture lies in exactly one of them.
    QImage cell(int row, int column) const;

private:
    QImage m_picture;
    int m_rows;
    int m_columns;
};
