#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QWidget>

// A picture box as the window designs have them: a picture shown at its own size from the
// top-left corner and clipped to the box, with unfilled circles drawn over it that stay until
// the next picture. It tells every press of a mouse button with its place in twips from the
// box's top-left corner, which is also the picture's.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Shows picture in place of the last one, with no circles over it.
    void setPicture(const QPixmap &picture);
    QPixmap picture() const { return m_picture; }

    // The pen of the circles drawn from now on, in pixels, at least 1.
    void setPenWidth(int pixels);
    int penWidth() const { return m_penWidth; }

    // Draws the outline of a circle centred at (x, y) twips with radius twips in colour, over
    // the picture and every circle before it.
    void drawCircle(double x, double y, double radius, const QColor &colour);

    struct Circle
    {
        QPointF centre; // twips
        double radius = 0;
        QColor colour;
        int penWidth = 1;
    };
    const QList<Circle> &circles() const { return m_circles; }

signals:
    // A press of any mouse button. The second press of a double-click is not a press of its own.
    void pressed(QPointF twips, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QPixmap m_picture;
    QList<Circle> m_circles;
    int m_penWidth = 1;
};
