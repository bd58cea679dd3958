#pragma once

#include "core/dataproblem.h"
#include "core/kitpictures.h"

#include <QImage>
#include <QPixmap>
#include <QSize>

#include <optional>

// A picture of the kit as an image (for cutting and comparing), or why there is none.
struct PictureImage
{
    QImage image;
    std::optional<DataProblem> problem;

    bool ok() const { return !problem.has_value(); }
};

// Loads the kit's relativeName (BMP, JPEG or PNG, told by its content; "\\" or "/" in the
// name) through the kit's one file reader, so a folder, a pipe or a huge file is refused at
// once. A missing, unreadable or incomplete picture gives a problem naming relativeName as
// written. Needs Qt Gui only: the kit checker uses it too.
//
// A photograph is turned upright as its orientation says. With a size, the largest centred
// part of the picture with that size's proportions comes scaled to it (smoothly): a panorama
// gives its middle, not stripes. A JPEG is then decoded at a fraction of its size to begin
// with, so a large photograph loads in a fraction of the time.
PictureImage loadImage(const Kit &kit, const QString &relativeName, QSize scaledTo = QSize());

struct Picture
{
    QPixmap pixmap;
    std::optional<DataProblem> problem;

    bool ok() const { return !problem.has_value(); }
};

// Whether relativeName loads through loadImage at scaledTo, and if not why: for a game that
// draws among the lines of its file, or a window that shows its pictures one by one, which must
// not open with a picture it could not show. The header and the length tell most at once (a
// picture too large to load, cut short); a picture whose header reads is then decoded as the
// game decodes it, since only that tells broken data behind a right header. size, if given,
// gets the picture's own size, upright.
std::optional<DataProblem> checkPicture(const Kit &kit, const QString &relativeName,
                                        QSize scaledTo = QSize(), QSize *size = nullptr);

// checkPicture in kit at scaledTo as a model takes it: what a game window, the checker and the
// workshop give a game that draws among the pictures of its file.
PictureCheck pictureCheck(const Kit &kit, QSize scaledTo = QSize());

// What the header and the length of the picture file at path say against it, without decoding
// it (for a photograph from anywhere, which its reader decodes in its own way, at scaledTo if
// given); messages name name.
std::optional<DataProblem> checkPictureHeaderAt(const QString &path, const QString &name,
                                                QSize scaledTo = QSize());

// loadImage, ready to draw.
Picture loadPicture(const Kit &kit, const QString &relativeName);
