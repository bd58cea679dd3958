/*
 * Scales the picture once, in the constructor, then cuts a cell on each request using integer
 * edges, so the cells tile the scaled picture exactly. Rows and columns below 1 are raised to 1.
 */
#include "ui/pictureclip.h"

#include <QRect>

PictureClip::PictureClip(const QImage &picture, int rows, int columns, QSize size)
    : m_picture(picture), m_rows(qMax(1, rows)), m_columns(qMax(1, columns))
{
    // Scaled only when a non-empty size differs from the picture's own; a null picture stays null,
    // and every cell is then null.
    if (!size.isEmpty() && !m_picture.isNull() && m_picture.size() != size)
        m_picture = m_picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage PictureClip::cell(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns || m_picture.isNull())
        return QImage();
    // Edges at whole pixels, rounded down, so neighbouring cells share an edge.
    const auto edge = [](int length, int i, int parts) { return int(qint64(length) * i / parts); };
    // For example, a width of 10 in 3 columns gives edges 0, 3, 6 and 10, so the cells are 3, 3
    // and 4 pixels wide. The qint64 product keeps length times i from overflowing.
    const int left = edge(m_picture.width(), column, m_columns);
    const int top = edge(m_picture.height(), row, m_rows);
    const int right = edge(m_picture.width(), column + 1, m_columns);
    const int bottom = edge(m_picture.height(), row + 1, m_rows);
    return m_picture.copy(QRect(left, top, right - left, bottom - top));
}
