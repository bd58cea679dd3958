#pragma once

#include <QColor>
#include <QLineF>
#include <QWidget>

// A straight line drawn on a window, as the window designs place them: from (X1, Y1) to
// (X2, Y2) in twips of the parent's client area, BorderWidth pixels thick. It only draws:
// it has no background and lets every click through to whatever lies under it.
class LineControl : public QWidget
{
    Q_OBJECT
public:
    explicit LineControl(QWidget *parent = nullptr);

    // End points in twips; the control covers the line's bounding box (plus the pen) and no more.
    void SetLine(double x1, double y1, double x2, double y2);
    double X1() const { return m_x1; }
    double Y1() const { return m_y1; }
    double X2() const { return m_x2; }
    double Y2() const { return m_y2; }

    // Pen width in pixels, at least 1.
    void SetBorderWidth(int pixels);
    int BorderWidth() const { return m_borderWidth; }

    // An invalid colour (the default) draws in the palette's window-text colour.
    void SetBorderColor(const QColor &colour);
    QColor BorderColor() const;

    // The line in pixels of the parent's client area.
    QLineF PixelLine() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    int m_borderWidth = 1;
    QColor m_colour;
};
