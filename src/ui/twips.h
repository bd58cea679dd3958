#pragma once

#include "core/rounding.h"

#include <QRect>

// Positions and sizes are written in twips, as the window designs give them, and become
// pixels only here: 15 twips a pixel at 96 dpi. Qt scales pixels further on high-dpi screens.
inline constexpr int TwipsPerPixel = 15;

inline int twipsToPixels(double twips)
{
    return int(roundHalfEven(twips / TwipsPerPixel));
}

inline double pixelsToTwips(int pixels)
{
    return double(pixels) * TwipsPerPixel;
}

// A control's place as a window design gives it: left, top, width and height in twips.
struct TwipsRect
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    QRect pixels() const
    {
        return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                     twipsToPixels(height));
    }
};
