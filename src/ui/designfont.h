#pragma once

#include <QFont>

// The windows' design font, "MS Sans Serif", bold, at a point size; where it is missing (it is
// a Windows font) DejaVu Sans stands in, so Greek never shows as empty boxes.
inline QFont DesignFont(double pointSize, bool bold = true)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
