/*
 * A 25-pixel cross-hair widget that ignores the mouse and focus and starts hidden. setCentre
 * places it by its middle pixel. paintEvent draws the ring and four ticks twice, first wide and
 * white, then narrow and blue on top, giving a light edge that shows on any background.
 */
#include "ui/crosshair.h"

#include <QPainter>

namespace {
constexpr int Size = 25; // odd: the centre is a pixel
} // namespace

CrossHair::CrossHair(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    resize(Size, Size);
    hide();
}

void CrossHair::setCentre(QPoint point)
{
    // Size / 2 is 12, so a centre at (100, 50) puts the widget's corner at (88, 38) and its middle
    // pixel on the point.
    move(point - QPoint(Size / 2, Size / 2));
}

void CrossHair::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c(Size / 2.0, Size / 2.0);
    for (const auto &[colour, width] :
         {std::pair{QColor(255, 255, 255), 5.0}, std::pair{QColor(30, 100, 200), 2.0}}) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(c, 6.0, 6.0);
        painter.drawLine(QPointF(c.x(), 2), QPointF(c.x(), 8));
        painter.drawLine(QPointF(c.x(), Size - 2), QPointF(c.x(), Size - 8));
        painter.drawLine(QPointF(2, c.y()), QPointF(8, c.y()));
        painter.drawLine(QPointF(Size - 2, c.y()), QPointF(Size - 8, c.y()));
    }
}
