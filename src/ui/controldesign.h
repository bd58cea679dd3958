#pragma once

#include "ui/twips.h"

#include <QColor>
#include <QString>
#include <Qt>

class QWidget;

// One control of a window design, as data: its design name (and index in its control array),
// its place in twips, its font and text. A window lists its controls as a table of these and
// places each with PlaceControl, so its constructor reads as the design.
struct ControlDesign
{
    enum class Font { Window, Bold, BoldItalic, Regular };

    const char *name;
    int index = -1; // -1: not an element of a control array
    TwipsRect place;
    double pointSize = 0; // with font Bold, BoldItalic or Regular
    Font font = Font::Window;
    Qt::Alignment alignment = {};
    QString text = {};
    QColor textColour = {}; // invalid: the palette's
};

// Gives control its design name (objectName), index, geometry, font, alignment, text and text
// colour. Labels take their text as plain text: what a teacher writes is shown as written.
void ApplyDesign(QWidget *control, const ControlDesign &design);

template <class Control> Control *PlaceControl(QWidget *parent, const ControlDesign &design)
{
    auto *control = new Control(parent);
    ApplyDesign(control, design);
    return control;
}
