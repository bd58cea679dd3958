/*
 * Applies one ControlDesign to a widget: its name, array index, geometry converted from twips, and
 * its font and colour where the design sets them. Then it applies label or button settings, chosen
 * by the widget's actual type.
 */
#include "ui/controldesign.h"

#include "ui/textcolour.h"

#include <QAbstractButton>
#include <QLabel>

void applyDesign(QWidget *control, const ControlDesign &design)
{
    control->setObjectName(QLatin1String(design.name));
    // An index of -1 sets no property, so only array elements carry one.
    if (design.index >= 0)
        control->setProperty("index", design.index);
    control->setGeometry(design.place.pixels());
    // Font::Window leaves the control with the font it inherits from its window.
    if (design.font != ControlDesign::Font::Window)
        control->setFont(controlFont(design));
    if (design.textColour.isValid())
        setTextColour(control, design.textColour);
    if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setTextFormat(Qt::PlainText);
        if (design.alignment)
            label->setAlignment(design.alignment);
        label->setWordWrap(design.wordWrap);
        if (design.frameWidth > 0) {
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            label->setLineWidth(design.frameWidth);
        }
        label->setMargin(design.margin);
        label->setText(design.text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->setText(design.text);
    }
}
