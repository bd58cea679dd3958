#pragma once

#include <QFont>

// The windows' design font, "MS Sans Serif", at a point size, bold unless told otherwise; where
// it is missing (it is a Windows font) DejaVu Sans stands in, so Greek never shows as empty
// boxes.
inline QFont designFont(double pointSize, bool bold = true, bool italic = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
