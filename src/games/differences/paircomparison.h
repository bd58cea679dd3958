#pragma once

#include <QImage>
#include <QList>
#include <QPoint>

// Whether a picture pair agrees with the places its line lists, for the kit checker: the two
// pictures must differ near every listed place, so that a child clicking there sees why, and
// nowhere else, so that every difference the child sees can be found. A pixel differs when one
// of its channels differs by more than ChangeLevel.
struct PairComparison
{
    static constexpr int ChangeLevel = 24;
    // A listed place needs a differing pixel at most this far from it in x and in y...
    static constexpr int NearPlace = 8;
    // ...and every differing pixel lies at most this far from a listed place in x and in y.
    static constexpr int NearAnyPlace = 28;

    QList<int> unchanged; // indices into the listed places with no differing pixel near them
    // Indices of listed places most of whose differing pixels lie beyond the reach of a press
    // (DiffGame::HitReach): a child pressing on the change it sees mostly misses. A differing
    // pixel belongs to the nearest place within NearAnyPlace, the first of equals.
    QList<int> outOfReach;
    int strayPixels = 0;  // differing pixels far from every listed place
    QPoint firstStray;    // the first of them, row by row, when there is one
    bool sameSize = true; // only the area both pictures cover is compared

    bool ok() const { return unchanged.isEmpty() && strayPixels == 0 && sameSize; }
};

// Compares right and left over the area both cover; places are pixel positions in the pictures.
PairComparison comparePair(const QImage &right, const QImage &left, const QList<QPoint> &places);
