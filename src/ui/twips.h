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

inline QRect TwipsRect(double left, double top, double width, double height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}
