#pragma once

#include "ui/twips.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <Qt>

class QWidget;

// One control of a window design, as data: its design name (and index in its control array),
// its place in twips, its font and text. A window lists its controls as a table of these and
// places each with placeControl, so its constructor reads as the design.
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
    bool wordWrap = false;
    int frameWidth = 0;           // a plain box around a label, in pixels
    int margin = 0;               // between a label's frame and its text, in pixels
    double smallestPointSize = 0; // a label's text too long for it is drawn smaller, down to this
};

// The font of a control of that design: the window's own, or the design's at pointSize (its
// design size when 0).
QFont controlFont(const ControlDesign &design, double pointSize = 0);

// How text shows in a label of that design: in its design font or, where the design allows, in
// the largest smaller one that shows it whole; whole tells whether it is shown whole, on one
// line or word-wrapped as the label is. This is the measure of the kit checker too.
struct TextFit
{
    QFont font;
    bool whole = true;
};
TextFit fitText(const ControlDesign &design, const QString &text);

// Gives control its design name (objectName), index, geometry, font, alignment, text, text
// colour, and a label its word wrap, frame and margin. Labels take their text as plain text: what a
// teacher writes is shown as written.
void applyDesign(QWidget *control, const ControlDesign &design);

template <class Control> Control *placeControl(QWidget *parent, const ControlDesign &design)
{
    auto *control = new Control(parent);
    applyDesign(control, design);
    return control;
}
