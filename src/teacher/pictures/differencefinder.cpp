#include "teacher/pictures/differencefinder.h"

#include "games/differences/diffgame.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int Reach = DiffGame::HitReach;
// Along an edge of both pictures a pixel differs only by more than this many times the edge's
// strength (the mean change across it from pixel to pixel): a JPEG copy blurs colour edges.
constexpr double EdgeFactor = 1.0;
// Pieces of a change turned over are looked for within this many pixels, among this many
// pieces at most.
constexpr int MirroredPatch = 64;
constexpr size_t MaxPieces = 64;
constexpr int MirrorSlack = 4;
// The pictures are cut into blocks of this side to see whether their edges agree.
constexpr int AlignBlock = 50;

// One picture's channels, each width x height bytes.
struct Planes
{
    int width = 0;
    int height = 0;
    std::array<std::vector<uint8_t>, 3> channel;
};

Planes planes(const QImage &picture, int width, int height)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    Planes result{width, height, {}};
    for (auto &c : result.channel)
        c.resize(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        const size_t at = size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            result.channel[0][at + x] = uint8_t(qRed(row[x]));
            result.channel[1][at + x] = uint8_t(qGreen(row[x]));
            result.channel[2][at + x] = uint8_t(qBlue(row[x]));
        }
    }
    return result;
}

// For each channel, what a value of right becomes in changed when the whole copy was made
// brighter, darker or of another contrast: the straight line fitted over the pixels kept (all of
// them when keep is empty), rounded and kept within 0 to 255.
using Tone = std::array<std::array<int, 256>, 3>;

Tone fitTone(const Planes &a, const Planes &b, const std::vector<char> &keep)
{
    Tone tone;
    for (int c = 0; c < 3; ++c) {
        const std::vector<uint8_t> &x = a.channel[c], &y = b.channel[c];
        // Every other pixel of every other row is enough for a straight line.
        qint64 count = 0, sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
        for (int row = 0; row < a.height; row += 2)
            for (size_t p = size_t(row) * a.width, end = p + a.width; p < end; p += 2) {
                const qint64 k = keep.empty() ? 1 : keep[p];
                const qint64 u = x[p] * k, v = y[p] * k;
                count += k;
                sumX += u;
                sumY += v;
                sumXX += u * u;
                sumXY += u * v;
            }
        const double n = double(count), sx = double(sumX), sy = double(sumY);
        const double sxx = double(sumXX), sxy = double(sumXY);
        double gain = 1, offset = 0;
        const double spread = n * sxx - sx * sx;
        if (n > 0 && spread > 4 * n * n) // values spread enough to fit a slope on
            gain = (n * sxy - sx * sy) / spread;
        // A slope far from 1 is no change of brightness but a different picture: compare as is.
        if (gain < 0.5 || gain > 2)
            gain = 1;
        if (n > 0)
            offset = (sy - gain * sx) / n;
        for (int v = 0; v < 256; ++v)
            tone[c][v] = qBound(0, int(std::lround(gain * v + offset)), 255);
    }
    return tone;
}

// The largest channel difference of each pixel from its expected value.
std::vector<int> largestDifference(const Planes &a, const Planes &b, const Tone &tone)
{
    std::vector<int> d(a.channel[0].size(), 0);
    for (int c = 0; c < 3; ++c)
        for (size_t p = 0; p < d.size(); ++p)
            d[p] = std::max(d[p], std::abs(int(b.channel[c][p]) - tone[c][a.channel[c][p]]));
    return d;
}

// The median of values that are never negative, counted.
int median(const std::vector<int> &values)
{
    if (values.empty())
        return 0;
    const int most = *std::max_element(values.begin(), values.end());
    std::vector<int> counts(size_t(most) + 1, 0);
    for (int v : values)
        ++counts[size_t(v)];
    size_t seen = 0;
    for (int v = 0; v <= most; ++v)
        if ((seen += size_t(counts[size_t(v)])) > values.size() / 2)
            return v;
    return most;
}

// The sum over the 3 x 3 pixels around each (those outside count as 0).
std::vector<int> boxSum(const std::vector<int> &values, int width, int height)
{
    std::vector<int> rows(values.size()), sums(values.size());
    for (int y = 0; y < height; ++y) {
        const int *in = &values[size_t(y) * width];
        int *out = &rows[size_t(y) * width];
        for (int x = 0; x < width; ++x)
            out[x] = in[x] + (x > 0 ? in[x - 1] : 0) + (x + 1 < width ? in[x + 1] : 0);
    }
    for (int y = 0; y < height; ++y) {
        const int *here = &rows[size_t(y) * width];
        int *out = &sums[size_t(y) * width];
        for (int x = 0; x < width; ++x)
            out[x] =
                here[x] + (y > 0 ? here[x - width] : 0) + (y + 1 < height ? here[x + width] : 0);
    }
    return sums;
}

// The strength of the edges at each pixel: the largest, over the channels, of the change from
// pixel to pixel across and down.
std::vector<int> edgeStrength(const Planes &picture)
{
    const int w = picture.width, h = picture.height;
    std::vector<int> edge(size_t(w) * h, 0);
    for (const std::vector<uint8_t> &v : picture.channel)
        for (int y = 0; y < h; ++y) {
            const uint8_t *row = &v[size_t(y) * w];
            const uint8_t *up = y > 0 ? row - w : row;
            const uint8_t *down = y + 1 < h ? row + w : row;
            int *out = &edge[size_t(y) * w];
            for (int x = 0; x < w; ++x) {
                const int left = row[x > 0 ? x - 1 : x], right = row[x + 1 < w ? x + 1 : x];
                const int across = std::abs(right - left),
                          down_ = std::abs(int(down[x]) - int(up[x]));
                out[x] = std::max(out[x], (across + down_) / 2);
            }
        }
    return edge;
}

// The summed brightness of the three channels, expected values for right, averaged over 3 x 3.
std::vector<int> brightness(const Planes &picture, const Tone *tone)
{
    std::vector<int> sum(picture.channel[0].size(), 0);
    for (int c = 0; c < 3; ++c)
        for (size_t p = 0; p < sum.size(); ++p) {
            const int v = picture.channel[c][p];
            sum[p] += tone ? (*tone)[c][v] : v;
        }
    return boxSum(sum, picture.width, picture.height);
}

// Whether most of the pictures' edges differ as a small shift of the copy would make them: in
// each block, the difference of the two (blurred) brightnesses is fitted by the brightness's
// slope times a shift; a block is shifted when that shift is a fifth of a pixel or more and
// explains most of the difference. A change painted into the copy explains itself so in no
// block, a JPEG copy's noise in none, a copy a little smaller or turned in most.
bool edgesShifted(const Planes &a, const Planes &b, const Tone &tone)
{
    const int w = a.width, h = a.height;
    const std::vector<int> ya = brightness(a, &tone), yb = brightness(b, nullptr);
    const int columns = std::max(1, w / AlignBlock), rows = std::max(1, h / AlignBlock);
    int textured = 0, shifted = 0;
    for (int by = 0; by < rows; ++by)
        for (int bx = 0; bx < columns; ++bx) {
            double sxx = 0, syy = 0, sxy = 0, sxr = 0, syr = 0, srr = 0;
            const int x0 = std::max(1, bx * w / columns),
                      x1 = std::min(w - 1, (bx + 1) * w / columns);
            const int y0 = std::max(1, by * h / rows), y1 = std::min(h - 1, (by + 1) * h / rows);
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const size_t p = size_t(y) * w + x;
                    // Brightnesses are sums over 3 x 3 pixels and 3 channels: 27 times a value.
                    const double gx = (ya[p + 1] - ya[p - 1] + yb[p + 1] - yb[p - 1]) / 4.0;
                    const double gy = (ya[p + w] - ya[p - w] + yb[p + w] - yb[p - w]) / 4.0;
                    const double r = yb[p] - ya[p];
                    sxx += gx * gx;
                    syy += gy * gy;
                    sxy += gx * gy;
                    sxr += gx * r;
                    syr += gy * r;
                    srr += r * r;
                }
            const double n = double(x1 - x0) * (y1 - y0);
            const double det = sxx * syy - sxy * sxy;
            // Too smooth a block cannot show a shift: an edge of 2 a pixel is needed in both
            // directions on average.
            if (n <= 0 || sxx < n * 54 * 54 || syy < n * 54 * 54 || det <= 0)
                continue;
            ++textured;
            // The shift (u, v) minimising the sum of (r - gx u - gy v)^2.
            const double u = (syy * sxr - sxy * syr) / det;
            const double v = (sxx * syr - sxy * sxr) / det;
            const double explained = u * sxr + v * syr;
            if (srr > n * 27 * 27 && explained > 0.5 * srr && u * u + v * v >= 0.04)
                ++shifted;
        }
    return shifted >= 3 && 3 * shifted >= textured;
}

// Marks each pixel with the square from Reach left of and above it to Reach - 1 right of and
// below it: the marks of two pixels overlap or touch, corner to corner at least, exactly when
// they are at most twice Reach apart in x and in y, so that a press half-way reaches both.
std::vector<char> spread(const std::vector<char> &marked, int width, int height)
{
    std::vector<char> across(marked.size()), result(marked.size());
    // A pixel is marked by those from Reach - 1 before it to Reach after it.
    for (int y = 0; y < height; ++y) {
        const char *in = &marked[size_t(y) * width];
        char *out = &across[size_t(y) * width];
        int count = 0;
        for (int x = 0; x < Reach && x < width; ++x)
            count += in[x];
        for (int x = 0; x < width; ++x) {
            if (x + Reach < width)
                count += in[x + Reach];
            if (x - Reach >= 0)
                count -= in[x - Reach];
            out[x] = count > 0;
        }
    }
    for (int x = 0; x < width; ++x) {
        int count = 0;
        for (int y = 0; y < Reach && y < height; ++y)
            count += across[size_t(y) * width + x];
        for (int y = 0; y < height; ++y) {
            if (y + Reach < height)
                count += across[size_t(y + Reach) * width + x];
            if (y - Reach >= 0)
                count -= across[size_t(y - Reach) * width + x];
            result[size_t(y) * width + x] = count > 0;
        }
    }
    return result;
}

} // namespace

QList<QPoint> FoundDifferences::proposedPlaces() const
{
    QList<QPoint> places;
    for (const DifferenceRegion &region : proposed())
        places.append(region.centre);
    return places;
}

QStringList placeWarnings(const PairComparison &comparison)
{
    QStringList lines;
    for (int i : comparison.unchanged)
        lines << QStringLiteral("Η διαφορά %1 δεν έχει καμία αλλαγή κοντά της.").arg(i + 1);
    for (int i : comparison.outOfReach)
        lines << QStringLiteral("Η αλλαγή της διαφοράς %1 είναι πολύ μεγαλύτερη από το τετράγωνο "
                                "που φτάνει ένα πάτημα: το παιδί θα πρέπει να πατήσει κοντά στο "
                                "κέντρο της. Σημειώστε μια μικρότερη αλλαγή ή κρατήστε τη.")
                     .arg(i + 1);
    if (comparison.strayPixels > 0)
        lines << QStringLiteral("Υπάρχουν αλλαγές μακριά από κάθε κύκλο (π.χ. στο σημείο %1, "
                                "%2): το παιδί θα τις δει χωρίς να μπορεί να τις βρει.")
                     .arg(comparison.firstStray.x())
                     .arg(comparison.firstStray.y());
    return lines;
}

FoundDifferences findDifferences(const QImage &right, const QImage &changed)
{
    FoundDifferences found;
    const int width = qMin(right.width(), changed.width());
    const int height = qMin(right.height(), changed.height());
    if (width < 3 || height < 3)
        return found;
    const Planes a = planes(right, width, height), b = planes(changed, width, height);
    const size_t count = size_t(width) * height;

    // The brightness fitted over all pixels, then again over those that fit it, so that the
    // changes themselves do not pull it.
    Tone tone = fitTone(a, b, {});
    for (int pass = 0; pass < 2; ++pass) {
        const std::vector<int> d = largestDifference(a, b, tone);
        const int cut = std::max(6, 3 * median(d));
        std::vector<char> keep(count);
        for (size_t p = 0; p < count; ++p)
            keep[p] = d[p] <= cut;
        tone = fitTone(a, b, keep);
    }
    if (edgesShifted(a, b, tone)) {
        found.mismatch = QStringLiteral(
            "οι δύο εικόνες δεν ταιριάζουν: η εικόνα με τις αλλαγές είναι λίγο μετατοπισμένη, "
            "στραμμένη ή σε άλλο μέγεθος από τη σωστή, και διαφέρει έτσι σε όλα τα περιγράμματα. "
            "Κάντε τις αλλαγές σε ένα αντίγραφο της σωστής εικόνας, χωρίς να το κόψετε, να το "
            "στρέψετε ή να αλλάξετε το μέγεθός του.");
        return found;
    }

    // Each channel's difference averaged over 3 x 3 (as sums of nine), the largest of the three.
    std::vector<int> differences(count, 0);
    {
        std::vector<int> channel(count);
        for (int c = 0; c < 3; ++c) {
            for (size_t p = 0; p < count; ++p)
                channel[p] = int(b.channel[c][p]) - tone[c][a.channel[c][p]];
            const std::vector<int> sums = boxSum(channel, width, height);
            for (size_t p = 0; p < count; ++p)
                differences[p] = std::max(differences[p], std::abs(sums[p]));
        }
    }
    // Along an edge the weaker of the two pictures' edges counts: an object painted on a plain
    // area, or one painted out, leaves no edge in one of them.
    std::vector<int> edges = edgeStrength(a);
    {
        const std::vector<int> other = edgeStrength(b);
        for (size_t p = 0; p < count; ++p)
            edges[p] = std::min(edges[p], other[p]);
        edges = boxSum(edges, width, height);
    }
    const int level = std::max(DifferenceFinder::MinLevel * 9,
                               DifferenceFinder::NoiseFactor * median(differences));
    std::vector<char> differs(count), clear(count);
    for (size_t p = 0; p < count; ++p) {
        differs[p] = differences[p] > level + EdgeFactor * edges[p];
        clear[p] = 2 * differences[p] > 3 * (level + EdgeFactor * edges[p]);
    }

    // Regions: the differing pixels joined through others at most twice Reach away, found as the
    // pieces of the spread marks, row by row.
    const std::vector<char> marks = spread(differs, width, height);
    std::vector<int> piece(count, -1);
    std::vector<int> stack;
    int pieces = 0;
    for (size_t start = 0; start < count; ++start) {
        if (!marks[start] || piece[start] >= 0)
            continue;
        piece[start] = pieces;
        stack.assign(1, int(start));
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            const int x = p % width, y = p / width;
            for (int yy = std::max(0, y - 1); yy <= std::min(height - 1, y + 1); ++yy)
                for (int xx = std::max(0, x - 1); xx <= std::min(width - 1, x + 1); ++xx) {
                    const int q = yy * width + xx;
                    if (marks[q] && piece[q] < 0) {
                        piece[q] = pieces;
                        stack.push_back(q);
                    }
                }
        }
        ++pieces;
    }
    struct Piece
    {
        int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1, pixels = 0;
    };
    std::vector<Piece> parts(static_cast<size_t>(pieces));
    // The clearly differing pixels counted over every rectangle: sat[(y) * (width + 1) + x] holds
    // those above and left of (x, y).
    std::vector<int> sat(size_t(width + 1) * (height + 1), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t p = size_t(y) * width + x;
            sat[size_t(y + 1) * (width + 1) + x + 1] =
                clear[p] + sat[size_t(y) * (width + 1) + x + 1] +
                sat[size_t(y + 1) * (width + 1) + x] - sat[size_t(y) * (width + 1) + x];
            if (!clear[p])
                continue;
            Piece &part = parts[size_t(piece[p])];
            part.left = std::min(part.left, x);
            part.right = std::max(part.right, x);
            part.top = std::min(part.top, y);
            part.bottom = std::max(part.bottom, y);
            ++part.pixels;
        }
    const auto within = [&](int x, int y) {
        const int x0 = std::max(0, x - Reach), x1 = std::min(width, x + Reach + 1);
        const int y0 = std::max(0, y - Reach), y1 = std::min(height, y + Reach + 1);
        const size_t w1 = size_t(width) + 1;
        return sat[y1 * w1 + x1] - sat[y0 * w1 + x1] - sat[y1 * w1 + x0] + sat[y0 * w1 + x0];
    };
    // Two pieces side by side, each the other's mirror image of right, are one change: a patch
    // turned over, unchanged in its middle, whose two sides lie beyond one press's reach.
    const auto mirrorImages = [&](const Piece &one, const Piece &two, bool across) {
        const int left = std::min(one.left, two.left), right = std::max(one.right, two.right);
        const int top = std::min(one.top, two.top), bottom = std::max(one.bottom, two.bottom);
        // Twice the mirror's line: the bounds' middle, give or take what the averaging and the
        // faint pixels moved it.
        const int middle = across ? left + right : top + bottom;
        qint64 asIs = 0, turned = -1;
        for (int sides = middle - MirrorSlack; sides <= middle + MirrorSlack; ++sides) {
            qint64 still = 0, over = 0;
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x) {
                    const size_t p = size_t(y) * width + x;
                    const int mx = across ? sides - x : x, my = across ? y : sides - y;
                    if (!clear[p] || mx < 0 || mx >= width || my < 0 || my >= height)
                        continue;
                    const size_t q = size_t(my) * width + mx;
                    for (int c = 0; c < 3; ++c) {
                        still += std::abs(int(b.channel[c][p]) - tone[c][a.channel[c][p]]);
                        over += std::abs(int(b.channel[c][p]) - tone[c][a.channel[c][q]]);
                    }
                }
            asIs = still;
            if (turned < 0 || over < turned)
                turned = over;
        }
        return 3 * turned < asIs;
    };
    const auto sideBySide = [](const Piece &one, const Piece &two, bool across) {
        const int firstA = across ? one.top : one.left, lastA = across ? one.bottom : one.right;
        const int firstB = across ? two.top : two.left, lastB = across ? two.bottom : two.right;
        const int shared = std::min(lastA, lastB) - std::max(firstA, firstB) + 1;
        const int smaller = std::min(lastA - firstA, lastB - firstB) + 1;
        const int from = across ? std::min(one.left, two.left) : std::min(one.top, two.top);
        const int to = across ? std::max(one.right, two.right) : std::max(one.bottom, two.bottom);
        const int gap = across ? std::max(one.left, two.left) - std::min(one.right, two.right)
                               : std::max(one.top, two.top) - std::min(one.bottom, two.bottom);
        return 2 * shared >= smaller && gap > 1 && to - from < MirroredPatch;
    };
    std::vector<size_t> kept;
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i].pixels >= DifferenceFinder::MinPixels)
            kept.push_back(i);
    for (size_t i = 0; kept.size() <= MaxPieces && i < kept.size(); ++i)
        for (size_t j = i + 1; j < kept.size(); ++j) {
            Piece &one = parts[kept[i]], &two = parts[kept[j]];
            if (one.pixels == 0 || two.pixels == 0)
                continue;
            const bool across = sideBySide(one, two, true);
            if (!(across || sideBySide(one, two, false)) || !mirrorImages(one, two, across))
                continue;
            one.left = std::min(one.left, two.left);
            one.right = std::max(one.right, two.right);
            one.top = std::min(one.top, two.top);
            one.bottom = std::max(one.bottom, two.bottom);
            one.pixels += two.pixels;
            two.pixels = 0;
        }
    for (const Piece &part : parts) {
        if (part.pixels < DifferenceFinder::MinPixels)
            continue;
        DifferenceRegion region;
        region.bounds = QRect(QPoint(part.left, part.top), QPoint(part.right, part.bottom));
        region.pixels = part.pixels;
        // The place nearest to the middle of the change's bounds among those a press on which
        // reaches at least half the most of it; the game takes no place at x 0.
        const double middleX = (part.left + part.right) / 2.0;
        const double middleY = (part.top + part.bottom) / 2.0;
        const int x0 = std::max(1, part.left), x1 = std::max(1, part.right);
        int most = 0;
        for (int y = part.top; y <= part.bottom; ++y)
            for (int x = x0; x <= x1; ++x)
                most = std::max(most, within(x, y));
        double nearest = -1;
        for (int y = part.top; y <= part.bottom; ++y)
            for (int x = x0; x <= x1; ++x) {
                const int reached = within(x, y);
                const double d = (x - middleX) * (x - middleX) + (y - middleY) * (y - middleY);
                if (2 * reached >= most && (nearest < 0 || d < nearest)) {
                    region.centre = QPoint(x, y);
                    nearest = d;
                }
            }
        found.regions.append(region);
    }
    // Found top to bottom already, so a stable sort keeps that order among equals.
    std::stable_sort(
        found.regions.begin(), found.regions.end(),
        [](const DifferenceRegion &x, const DifferenceRegion &y) { return x.pixels > y.pixels; });
    return found;
}
