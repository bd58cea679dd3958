#pragma once

#include "core/dataproblem.h"

#include <QPixmap>

#include <optional>

struct Picture
{
    QPixmap pixmap;
    std::optional<DataProblem> problem;

    bool ok() const { return !problem.has_value(); }
};

// Loads AppFolder + relativeName (BMP, JPEG or PNG; "\\" or "/" in the name). A missing or
// unreadable picture gives a problem naming relativeName as written.
Picture LoadPicture(const QString &relativeName);
