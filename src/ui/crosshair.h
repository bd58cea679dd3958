#pragma once

#include <QWidget>

// A cross-hair the keyboard moves over a picture: a cross with a ring, drawn dark with a light
// edge so it shows over any picture. It lets every click through to what lies under it.
class CrossHair : public QWidget
{
    Q_OBJECT
public:
    explicit CrossHair(QWidget *parent = nullptr);

    // Puts the centre on point of the parent, in pixels.
    void setCentre(QPoint point);
    QPoint centre() const { return geometry().center(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};
