#include "teacher/pictures/differencefinder.h"

#include "games/differences/paircomparison.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// For each pixel and channel, the sum over the 3 x 3 pixels around it of right minus changed
// (pixels outside the pictures count as equal), row by row, three ints a pixel.
std::vector<int> boxedDifference(const QImage &right, const QImage &changed, int width, int height)
{
    const size_t stride = size_t(width) * 3;
    std::vector<int> rows(stride * height);
    std::vector<int> line(stride + 6);
    for (int y = 0; y < height; ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(right.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(changed.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            line[3 + 3 * x] = qRed(a[x]) - qRed(b[x]);
            line[4 + 3 * x] = qGreen(a[x]) - qGreen(b[x]);
            line[5 + 3 * x] = qBlue(a[x]) - qBlue(b[x]);
        }
        int *out = &rows[stride * y];
        for (size_t i = 0; i < stride; ++i)
            out[i] = line[i] + line[i + 3] + line[i + 6];
    }
    std::vector<int> sums(rows.size());
    for (int y = 0; y < height; ++y) {
        const int *above = y > 0 ? &rows[stride * (y - 1)] : nullptr;
        const int *here = &rows[stride * y];
        const int *below = y + 1 < height ? &rows[stride * (y + 1)] : nullptr;
        int *out = &sums[stride * y];
        for (size_t i = 0; i < stride; ++i)
            out[i] = here[i] + (above ? above[i] : 0) + (below ? below[i] : 0);
    }
    return sums;
}

} // namespace

QList<QPoint> FoundDifferences::proposedPlaces() const
{
    QList<QPoint> places;
    for (const DifferenceRegion &region : proposed())
        places.append(region.centre);
    return places;
}

FoundDifferences FindDifferences(const QImage &right, const QImage &changed)
{
    FoundDifferences found;
    const int width = qMin(right.width(), changed.width());
    const int height = qMin(right.height(), changed.height());
    if (width <= 0 || height <= 0)
        return found;
    const std::vector<int> sums =
        boxedDifference(right.convertToFormat(QImage::Format_RGB32),
                        changed.convertToFormat(QImage::Format_RGB32), width, height);
    const int level = PairComparison::ChangeLevel * 9;
    std::vector<char> differs(size_t(width) * height);
    for (size_t p = 0; p < differs.size(); ++p)
        differs[p] = std::abs(sums[3 * p]) > level || std::abs(sums[3 * p + 1]) > level ||
                     std::abs(sums[3 * p + 2]) > level;

    // Each region grows from its first pixel, row by row, through every differing pixel within
    // MergeGap of one already in it.
    std::vector<int> stack;
    const int gap = DifferenceFinder::MergeGap;
    for (int start = 0; start < width * height; ++start) {
        if (!differs[start])
            continue;
        differs[start] = 0;
        stack.assign(1, start);
        DifferenceRegion region;
        int left = width, top = height, right_ = -1, bottom = -1;
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            const int x = p % width, y = p / width;
            ++region.pixels;
            left = qMin(left, x);
            right_ = qMax(right_, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
            for (int yy = qMax(0, y - gap); yy <= qMin(height - 1, y + gap); ++yy)
                for (int xx = qMax(0, x - gap); xx <= qMin(width - 1, x + gap); ++xx) {
                    const int q = yy * width + xx;
                    if (differs[q]) {
                        differs[q] = 0;
                        stack.push_back(q);
                    }
                }
        }
        if (region.pixels < DifferenceFinder::MinPixels)
            continue;
        region.bounds = QRect(QPoint(left, top), QPoint(right_, bottom));
        region.centre = QPoint((left + right_ + 1) / 2, (top + bottom + 1) / 2);
        found.regions.append(region);
    }
    // Found top to bottom already, so a stable sort keeps that order among equals.
    std::stable_sort(
        found.regions.begin(), found.regions.end(),
        [](const DifferenceRegion &x, const DifferenceRegion &y) { return x.pixels > y.pixels; });
    return found;
}
