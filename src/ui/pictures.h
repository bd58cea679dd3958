#pragma once

#include "core/dataproblem.h"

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

// Loads AppFolder + relativeName (BMP, JPEG or PNG, told by its content; "\\" or "/" in the
// name) through the kit's one file reader, so a folder, a pipe or a huge file is refused at
// once. A missing, unreadable or incomplete picture gives a problem naming relativeName as
// written. Needs Qt Gui only: the kit checker uses it too.
//
// With a size, the picture comes scaled to it (smoothly, proportions not kept); a JPEG is then
// decoded at a fraction of its size to begin with, so a large photograph loads in a fraction
// of the time.
PictureImage LoadImage(const QString &relativeName, QSize scaledTo = QSize());

struct Picture
{
    QPixmap pixmap;
    std::optional<DataProblem> problem;

    bool ok() const { return !problem.has_value(); }
};

// Whether relativeName would load, from its header and length, without decoding it: for a
// window that shows its pictures one by one but must not open with one it could not show.
std::optional<DataProblem> CheckPicture(const QString &relativeName);

// LoadImage, ready to draw.
Picture LoadPicture(const QString &relativeName);
