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
    void setLine(double x1, double y1, double x2, double y2);

    // Pen width in pixels, at least 1.
    void setBorderWidth(int pixels);
    int borderWidth() const { return m_borderWidth; }

    // The palette's window-text colour.
    QColor borderColor() const;

    // The line in pixels of the parent's client area.
    QLineF pixelLine() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    int m_borderWidth = 1;
};
