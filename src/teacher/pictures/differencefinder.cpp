#include "teacher/pictures/differencefinder.h"

#include "games/differences/paircomparison.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The sum of each channel over the 3 x 3 pixels around every pixel (fewer at the border, scaled
// up to nine), as three planes of ints, row by row.
std::vector<int> boxSums(const QImage &image, int width, int height)
{
    std::vector<int> rows(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int *out = &rows[size_t(y) * width * 3];
        for (int x = 0; x < width; ++x) {
            int r = 0, g = 0, b = 0, n = 0;
            for (int dx = -1; dx <= 1; ++dx) {
                const int xx = x + dx;
                if (xx < 0 || xx >= width)
                    continue;
                r += qRed(line[xx]);
                g += qGreen(line[xx]);
                b += qBlue(line[xx]);
                ++n;
            }
            out[3 * x] = r * 3 / n;
            out[3 * x + 1] = g * 3 / n;
            out[3 * x + 2] = b * 3 / n;
        }
    }
    std::vector<int> sums(rows.size());
    const size_t stride = size_t(width) * 3;
    for (int y = 0; y < height; ++y) {
        const int top = qMax(0, y - 1), bottom = qMin(height - 1, y + 1);
        const int n = bottom - top + 1;
        for (size_t i = 0; i < stride; ++i) {
            int s = 0;
            for (int yy = top; yy <= bottom; ++yy)
                s += rows[size_t(yy) * stride + i];
            sums[size_t(y) * stride + i] = s * 3 / n;
        }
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
    const std::vector<int> a = boxSums(right.convertToFormat(QImage::Format_RGB32), width, height);
    const std::vector<int> b =
        boxSums(changed.convertToFormat(QImage::Format_RGB32), width, height);
    const int level = PairComparison::ChangeLevel * 9;
    std::vector<char> differs(size_t(width) * height);
    for (size_t p = 0; p < differs.size(); ++p)
        differs[p] = std::abs(a[3 * p] - b[3 * p]) > level ||
                     std::abs(a[3 * p + 1] - b[3 * p + 1]) > level ||
                     std::abs(a[3 * p + 2] - b[3 * p + 2]) > level;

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
