#include "ui/controldesign.h"
#include "ui/designfont.h"

#include <QFontMetrics>

#include <cmath>

QFont controlFont(const ControlDesign &design, double pointSize)
{
    const double size = pointSize > 0 ? pointSize : design.pointSize;
    switch (design.font) {
    case ControlDesign::Font::Window:
        break;
    case ControlDesign::Font::Bold:
        return designFont(size);
    case ControlDesign::Font::BoldItalic:
        return designFont(size, true, true);
    case ControlDesign::Font::Regular:
        return designFont(size, false);
    }
    return QFont();
}

namespace {

// Whether text shows whole in the label with font: within its place less frame and margin, and
// less the indent a framed label keeps on the sides its text is aligned to.
bool fits(const ControlDesign &design, const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    QRect room = design.place.pixels();
    room.moveTo(0, 0);
    const int inset = design.frameWidth + design.margin;
    room.adjust(inset, inset, -inset, -inset);
    if (design.frameWidth > 0) {
        const int indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2 - design.margin;
        if (indent > 0)
            room.adjust(design.alignment & Qt::AlignLeft ? indent : 0,
                        design.alignment & Qt::AlignTop ? indent : 0,
                        design.alignment & Qt::AlignRight ? -indent : 0,
                        design.alignment & Qt::AlignBottom ? -indent : 0);
    }
    const int flags = int(design.alignment) | (design.wordWrap ? Qt::TextWordWrap : 0);
    const auto fitsWhole = [&](QStringView part) {
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, part.toString());
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    // A text needs at least the room of its beginning: the beginning is measured first, twice as
    // long each time, so that a text far too long is given up after a few short measures.
    for (qsizetype part = 64; part < text.size(); part *= 2) {
        qsizetype cut = part;
        if (text.at(cut - 1).isHighSurrogate())
            --cut; // never half a character
        if (!fitsWhole(QStringView(text).left(cut)))
            return false;
    }
    return fitsWhole(text);
}

} // namespace

TextFit fitText(const ControlDesign &design, const QString &text)
{
    QFont font = controlFont(design);
    if (fits(design, text, font))
        return {font, true};
    if (design.smallestPointSize <= 0 || font.pointSizeF() - 0.5 < design.smallestPointSize)
        return {font, false};
    // The smallest size the steps of half a point reach: a text that does not fit in it fits
    // in none, and is measured no more.
    const double steps = std::floor((font.pointSizeF() - design.smallestPointSize) / 0.5);
    QFont smallest = font;
    smallest.setPointSizeF(font.pointSizeF() - 0.5 * steps);
    if (!fits(design, text, smallest))
        return {smallest, false};
    while (!fits(design, text, font))
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return {font, true};
}
