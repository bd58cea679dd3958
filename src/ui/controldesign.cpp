#include "ui/controldesign.h"

#include "ui/designfont.h"
#include "ui/textcolour.h"

#include <QAbstractButton>
#include <QLabel>

void ApplyDesign(QWidget *control, const ControlDesign &design)
{
    control->setObjectName(QLatin1String(design.name));
    if (design.index >= 0)
        control->setProperty("index", design.index);
    control->setGeometry(design.place.pixels());
    switch (design.font) {
    case ControlDesign::Font::Window:
        break;
    case ControlDesign::Font::Bold:
        control->setFont(DesignFont(design.pointSize));
        break;
    case ControlDesign::Font::BoldItalic:
        control->setFont(DesignFont(design.pointSize, true, true));
        break;
    case ControlDesign::Font::Regular:
        control->setFont(DesignFont(design.pointSize, false));
        break;
    }
    if (design.textColour.isValid())
        SetTextColour(control, design.textColour);
    if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setTextFormat(Qt::PlainText);
        if (design.alignment)
            label->setAlignment(design.alignment);
        label->setText(design.text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->setText(design.text);
    }
}
