/*
 * Places a transparent widget over the line's bounding box and paints the line into it. The end
 * points in twips become parent pixels when divided by TwipsPerPixel; place() sizes the widget
 * from them plus a pen margin; paintEvent shifts the line by the widget's position into the
 * widget's own coordinates. Each setter calls place(), so the box follows every change.
 */
#include "ui/linecontrol.h"

#include "ui/twips.h"

#include <QPainter>

#include <cmath>

LineControl::LineControl(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    place();
}

void LineControl::setLine(double x1, double y1, double x2, double y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    place();
}

void LineControl::setBorderWidth(int pixels)
{
    // Zero or a negative width becomes 1.
    m_borderWidth = qMax(1, pixels);
    place();
}

QColor LineControl::borderColor() const
{
    return palette().color(QPalette::WindowText);
}

QLineF LineControl::pixelLine() const
{
    return QLineF(m_x1 / TwipsPerPixel, m_y1 / TwipsPerPixel, m_x2 / TwipsPerPixel,
                  m_y2 / TwipsPerPixel);
}

void LineControl::place()
{
    // Room for half the pen on every side, and a pixel for antialiasing.
    const double margin = m_borderWidth / 2.0 + 1.0;
    // For example, with a 1-pixel pen the margin is 1.5, so a line from pixel (10, 20) to (4, 20)
    // gives a box from 2.5 to 11.5 across and 18.5 to 21.5 down. Flooring and ceiling widen this
    // to 2..12 and 18..22, so no pixel of the pen is clipped.
    const QRectF box = QRectF(pixelLine().p1(), pixelLine().p2())
                           .normalized()
                           .adjusted(-margin, -margin, margin, margin);
    setGeometry(QRect(QPoint(int(std::floor(box.left())), int(std::floor(box.top()))),
                      QPoint(int(std::ceil(box.right())), int(std::ceil(box.bottom())))));
    update();
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(borderColor(), m_borderWidth, Qt::SolidLine, Qt::RoundCap));
    // pos() is in the parent's pixels, the same space as pixelLine(), so subtracting it moves the
    // line into this widget's coordinates.
    painter.drawLine(pixelLine().translated(-QPointF(pos())));
}
