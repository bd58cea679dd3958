#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// A control's text colour: the games show state by it (a chosen letter in red, a hidden
// letter in its box's own background colour).
inline void setTextColour(QWidget *control, const QColor &colour)
{
    QPalette p = control->palette();
    p.setColor(QPalette::WindowText, colour);
    control->setPalette(p);
}
