#pragma once

#include "games/differences/paircomparison.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

// The differences between a picture and a copy of it that a teacher changed in a paint program,
// as the places a child should press.
struct DifferenceRegion
{
    QRect bounds; // every clearly differing pixel of the region lies inside
    // The proposed place: among those a press on which reaches at least half the most of the
    // region's pixels a press can reach, the nearest to the middle of bounds.
    QPoint centre;
    int pixels = 0; // its clearly differing pixels
};

struct FoundDifferences
{
    // A line of the pair file lists at most this many differences.
    static constexpr int MaxProposed = 5;

    QList<DifferenceRegion> regions; // the largest first (ties: the topmost, then leftmost)
    // Why the two pictures cannot be compared pixel by pixel ("οι δύο εικόνες δεν ταιριάζουν:
    // ..."), with no region then; empty when they can.
    QString mismatch;

    // The regions proposed as the pair's differences: the MaxProposed largest.
    QList<DifferenceRegion> proposed() const { return regions.mid(0, MaxProposed); }
    // Those left over when there are more.
    QList<DifferenceRegion> leftOver() const { return regions.mid(MaxProposed); }
    QList<QPoint> proposedPlaces() const;
};

// The regions where changed differs from right, over the area both cover.
// - A change of brightness or contrast over the whole copy is no difference: each channel of
//   changed is compared with a straight-line fit of it on right's (fitted again without the
//   pixels the change took).
// - Both are averaged over 3 x 3 pixels, and a pixel differs when one channel differs by more
//   than the pair's own noise allows (NoiseFactor times its typical difference, never under
//   MinLevel), and more still along an edge both pictures have, where a JPEG copy blurs most.
// - When the copy is slightly shifted, turned or of another scale, so that most of the picture's
//   edges differ the way a small shift would make them, no region is proposed and mismatch says
//   why.
// - Differing pixels at most twice DiffGame::HitReach apart in x and in y belong to one region:
//   a press half-way between them finds both, so they are one change to a child (a mirrored
//   patch, unchanged in its middle, is one); so are two side by side within 64 pixels when each
//   is the other's mirror image of right (the sides of a mirrored patch, further apart). A
//   region's size, bounds and place count only its clearly differing pixels, by half as much
//   again as the level: the faint edge a JPEG copy blurs around a change does not pull its place
//   away. A region of fewer than MinPixels of them is noise.
struct DifferenceFinder
{
    static constexpr int MinPixels = 8;
    static constexpr int MinLevel = 16;
    static constexpr int NoiseFactor = 6;
};
FoundDifferences findDifferences(const QImage &right, const QImage &changed);

// What the teacher is told of the places on a pair, as comparePair found them, a line each: a
// place with no change near it, a change most of which a press on its place does not reach (a
// child pressing on what she sees mostly misses), changes far from every place.
QStringList placeWarnings(const PairComparison &comparison);
