/*
 * Compares the two pictures of a pair pixel by pixel over the area both cover, and sorts each
 * differing pixel to the listed places around it. A place with no differing pixel within NearPlace
 * is unchanged. A place whose assigned pixels mostly lie beyond DiffGame::HitReach is out of
 * reach. A differing pixel beyond NearAnyPlace from every place counts as a stray.
 */
#include "games/differences/paircomparison.h"

#include "games/differences/diffgame.h"

#include <cstdlib>

namespace {

bool differs(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) > PairComparison::ChangeLevel ||
           std::abs(qGreen(a) - qGreen(b)) > PairComparison::ChangeLevel ||
           std::abs(qBlue(a) - qBlue(b)) > PairComparison::ChangeLevel;
}

int distance(QPoint pixel, QPoint place)
{
    // The larger of the x and y gaps, so "within d" is a square, like the square hit area of a
    // press.
    return qMax(std::abs(pixel.x() - place.x()), std::abs(pixel.y() - place.y()));
}

} // namespace

PairComparison comparePair(const QImage &right, const QImage &left, const QList<QPoint> &places)
{
    PairComparison result;
    result.sameSize = right.size() == left.size();
    // Both images are converted to 32-bit RGB so that each scan line can be read as QRgb values,
    // whatever the formats of the files.
    const QImage a = right.convertToFormat(QImage::Format_RGB32);
    const QImage b = left.convertToFormat(QImage::Format_RGB32);
    const int width = qMin(a.width(), b.width());
    const int height = qMin(a.height(), b.height());
    QList<bool> changedNear(places.size(), false);
    QList<int> around(places.size(), 0);  // differing pixels that belong to each place
    QList<int> reached(places.size(), 0); // those of them a press on the place reaches
    for (int y = 0; y < height; ++y) {
        const auto *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (!differs(rowA[x], rowB[x]))
                continue;
            const QPoint pixel(x, y);
            qsizetype nearest = -1;
            for (qsizetype i = 0; i < places.size(); ++i) {
                const int d = distance(pixel, places[i]);
                // A pixel can mark several places as changed, but it belongs to one place only:
                // the strict < keeps the first of equally near places.
                if (d <= PairComparison::NearPlace)
                    changedNear[i] = true;
                if (d <= PairComparison::NearAnyPlace &&
                    (nearest < 0 || d < distance(pixel, places[nearest])))
                    nearest = i;
            }
            if (nearest < 0) {
                if (result.strayPixels++ == 0)
                    result.firstStray = pixel;
                continue;
            }
            ++around[nearest];
            if (distance(pixel, places[nearest]) <= DiffGame::HitReach)
                ++reached[nearest];
        }
    }
    for (qsizetype i = 0; i < places.size(); ++i) {
        if (!changedNear[i])
            result.unchanged.append(int(i));
        else if (2 * reached[i] < around[i])
            result.outOfReach.append(int(i));
    }
    return result;
}
