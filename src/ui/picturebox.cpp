/*
 * Keeps a picture and a list of circles given in twips, repaints both on every paint with the
 * circles converted to pixels, and reports mouse presses converted back to twips. A new picture
 * clears the circles. Each circle copies the pen width at the moment it is drawn, so a later
 * setPenWidth leaves earlier circles unchanged.
 */
#include "ui/picturebox.h"

#include "ui/twips.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    // Where the picture does not reach, the box shows its own background.
    setAutoFillBackground(true);
}

void PictureBox::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    m_circles.clear();
    update();
}

void PictureBox::setPenWidth(int pixels)
{
    // No repaint is needed, because only circles drawn later use the new width.
    m_penWidth = qMax(1, pixels);
}

void PictureBox::drawCircle(double x, double y, double radius, const QColor &colour)
{
    m_circles.append({QPointF(x, y), radius, colour, m_penWidth});
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A picture larger than the box is clipped at the widget's edge, not scaled.
    if (!m_picture.isNull())
        painter.drawPixmap(0, 0, m_picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const Circle &circle : m_circles) {
        painter.setPen(QPen(circle.colour, circle.penWidth));
        // Centre and radius are both divided by TwipsPerPixel, so a circle stays in place over the
        // picture, which is drawn one pixel to one pixel.
        const double r = circle.radius / TwipsPerPixel;
        painter.drawEllipse(circle.centre / TwipsPerPixel, r, r);
    }
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    // Pixels times TwipsPerPixel gives twips, the units drawCircle takes, so a handler can circle
    // the exact spot that was pressed.
    emit pressed(event->position() * TwipsPerPixel, event->button());
    event->accept();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt would take it as another press.
    event->accept();
}
