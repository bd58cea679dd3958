/*
 * Applies a ControlSpec to a widget: its name, array index, geometry from twips, a DesignFont
 * chosen by the spec's font kind and its text colour. A label then gets plain text and alignment,
 * and a button gets only its text.
 */
#include "ui/controlspec.h"

#include "ui/designfont.h"
#include "ui/textcolour.h"

#include <QAbstractButton>
#include <QLabel>

void ApplySpec(QWidget *control, const ControlSpec &spec)
{
    control->setObjectName(QLatin1String(spec.name));
    if (spec.index >= 0)
        control->setProperty("index", spec.index);
    control->setGeometry(spec.place.pixels());
    switch (spec.font) {
    // Window keeps the font inherited from the parent. The other kinds call DesignFont, which is
    // bold by default; BoldItalic adds italic and Regular turns bold off.
    case ControlSpec::Font::Window:
        break;
    case ControlSpec::Font::Bold:
        control->setFont(DesignFont(spec.pointSize));
        break;
    case ControlSpec::Font::BoldItalic:
        control->setFont(DesignFont(spec.pointSize, true, true));
        break;
    case ControlSpec::Font::Regular:
        control->setFont(DesignFont(spec.pointSize, false));
        break;
    }
    if (spec.textColour.isValid())
        SetTextColour(control, spec.textColour);
    if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setTextFormat(Qt::PlainText);
        if (spec.alignment)
            label->setAlignment(spec.alignment);
        label->setText(spec.text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->setText(spec.text);
    }
}
