#include "games/differences/paircomparison.h"

#include <cstdlib>

namespace {

bool differs(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) > PairComparison::ChangeLevel ||
           std::abs(qGreen(a) - qGreen(b)) > PairComparison::ChangeLevel ||
           std::abs(qBlue(a) - qBlue(b)) > PairComparison::ChangeLevel;
}

bool within(QPoint pixel, QPoint place, int distance)
{
    return std::abs(pixel.x() - place.x()) <= distance &&
           std::abs(pixel.y() - place.y()) <= distance;
}

} // namespace

PairComparison ComparePair(const QImage &right, const QImage &left, const QList<QPoint> &places)
{
    PairComparison result;
    result.sameSize = right.size() == left.size();
    const QImage a = right.convertToFormat(QImage::Format_RGB32);
    const QImage b = left.convertToFormat(QImage::Format_RGB32);
    const int width = qMin(a.width(), b.width());
    const int height = qMin(a.height(), b.height());
    QList<bool> changedNear(places.size(), false);
    for (int y = 0; y < height; ++y) {
        const auto *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (!differs(rowA[x], rowB[x]))
                continue;
            const QPoint pixel(x, y);
            bool nearAny = false;
            for (qsizetype i = 0; i < places.size(); ++i) {
                if (within(pixel, places[i], PairComparison::NearPlace))
                    changedNear[i] = true;
                if (within(pixel, places[i], PairComparison::NearAnyPlace))
                    nearAny = true;
            }
            if (!nearAny && result.strayPixels++ == 0)
                result.firstStray = pixel;
        }
    }
    for (qsizetype i = 0; i < places.size(); ++i)
        if (!changedNear[i])
            result.unchanged.append(int(i));
    return result;
}
