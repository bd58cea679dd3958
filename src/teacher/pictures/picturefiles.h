#pragma once

#include "core/dataproblem.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// Pictures a teacher brings to the workshop, made into the pictures the games read.

// A picture the teacher chose, upright, or why there is none.
struct Photo
{
    QImage image;
    std::optional<DataProblem> problem; // names the file as the teacher chose it

    bool ok() const { return !problem.has_value(); }
};

// Reads any picture file (BMP, JPEG, PNG, GIF, WebP, told by its content) with the kit's picture
// checks and messages: a missing, special, cut-short or unreadable file, or one larger than the
// kit reads, gives the kit's problem. A photograph whose EXIF data says it was taken turned
// comes upright, and transparent parts come on white. A large JPEG comes at a half, a quarter or
// an eighth of its size (never under 1200 pixels across unless memory needs it), as a puzzle
// picture needs no more.
Photo readPhoto(const QString &path);
// The file dialogs' filter of the pictures ReadPhoto reads.
QString photoFilter();

// The largest square of size centred in it.
QRect largestCentredSquare(QSize size);
// The part square of image (clipped to the image) scaled smoothly to side x side pixels.
QImage squarePicture(const QImage &image, const QRect &square, int side);

// The puzzle picture of a photo's square: 280 x 280 pixels.
QImage puzzlePicture(const QImage &photo, const QRect &square);

// Two pictures of a pair brought to one size: when they differ in size both are cut to the area
// they share from the top-left corner (a paint program grows a picture to the right and down),
// then both are cut to the same largest centred square and scaled smoothly to 300 x 300.
struct PreparedPair
{
    QImage right;
    QImage changed;
};
PreparedPair preparePair(const QImage &right, const QImage &changed);

// The first free name stem + n + suffix (n = 1, 2, ...) in folder for every suffix at once:
// "eikona" with {".bmp"} gives "eikona1" when files/eikona1.bmp does not exist. stem is plain
// Latin, so the names need no quoting in a data file.
QString freePictureStem(const QString &folder, const QString &stem, const QStringList &suffixes);

// Writes picture as a BMP file named name in folder, never over an existing file (even one made
// since the name was chosen). The Greek reason when it could not; nothing is left behind then.
std::optional<QString> writeNewPicture(const QImage &picture, const QString &folder,
                                       const QString &name);
