#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

// The differences between a picture and a copy of it that a teacher changed in a paint program,
// as the places a child should click.
struct DifferenceRegion
{
    QRect bounds;  // every differing pixel of the region lies inside
    QPoint centre; // the middle of bounds: the proposed place
    int pixels = 0;
};

struct FoundDifferences
{
    // A line of the pair file lists at most this many differences.
    static constexpr int MaxProposed = 5;

    QList<DifferenceRegion> regions; // the largest first (ties: the topmost, then leftmost)

    // The regions proposed as the pair's differences: the MaxProposed largest.
    QList<DifferenceRegion> proposed() const { return regions.mid(0, MaxProposed); }
    // Those left over when there are more.
    QList<DifferenceRegion> leftOver() const { return regions.mid(MaxProposed); }
    QList<QPoint> proposedPlaces() const;
};

// The regions where changed differs from right, over the area both cover. Both are first
// averaged over 3 x 3 pixels, so the scattered noise of a JPEG copy does not count while a change
// of a few pixels across does; a pixel then differs when one channel differs by more than the
// kit checker's level. Differing pixels at most MergeGap apart in x and in y belong to one
// region, so a change drawn in two touching strokes, or with a gap in its outline, is one
// difference; a region of fewer than MinPixels pixels is noise.
struct DifferenceFinder
{
    static constexpr int MergeGap = 2;
    static constexpr int MinPixels = 6;
};
FoundDifferences FindDifferences(const QImage &right, const QImage &changed);
