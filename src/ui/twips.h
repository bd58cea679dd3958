#pragma once

#include "core/rounding.h"

#include <QRect>

// Positions and sizes are written in twips, as the window designs give them, and become
// pixels only here: 15 twips a pixel at 96 dpi. Qt scales pixels further on high-dpi screens.
inline constexpr int TwipsPerPixel = 15;

inline int TwipsToPixels(double twips)
{
    return int(RoundHalfEven(twips / TwipsPerPixel));
}

inline double PixelsToTwips(int pixels)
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
        return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                     TwipsToPixels(height));
    }
};
