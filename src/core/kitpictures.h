#pragma once

#include "core/dataproblem.h"
#include "core/modules.h"

#include <QString>

#include <functional>
#include <optional>

// The pictures a data file names, one a line ("frouta.bmp" on a line of "files/puzzle.txt").

// Whether the picture relativeName ("files\\frouta.bmp") can be shown, and if not why: given to a
// model on Qt Core by whoever can read pictures (the window, the kit checker). A model given
// none takes every picture as it is named.
using PictureCheck = std::function<std::optional<DataProblem>(const QString &relativeName)>;

// Why name cannot name a file: a part of it (between separators) longer than the 255 bytes a
// file name can have. Such a name is left out at once, before it is looked for or shown.
std::optional<QString> badPictureName(const QString &name);

// What a problem of the picture called name says on the line that names it: "η εικόνα
// «nothere.png» δεν βρέθηκε."
QString pictureOnLine(const DataProblem &picture, const QString &name);

// The file of kit that relativeName names, found as Windows finds it: where the name as
// written does not exist, each part of it may differ from the file's in letter case, may end in
// blanks and dots that the file's name lacks and may be composed where the file's is decomposed
// (as a Mac stores names) or the other way round, provided exactly one entry of its folder
// matches. Returns the name with "/" of the file found, or relativeName itself when none is.
QString findKitFile(const Kit &kit, const QString &relativeName);

// The warning for a picture that findKitFile finds under another name than name, the picture's
// name as its line writes it (relativeName is the program's name for it).
std::optional<QString> nameDiffersFromFile(const Kit &kit, const QString &relativeName,
                                           const QString &name);

// Why the file found (findKitFile's name, in kit) cannot be a picture of the kit: it
// lies outside the kit's files folder, by its name ("../") or through a link. A kit's pictures
// travel with it to another computer only from there. Nothing for a file that does not exist.
std::optional<QString> outsideFilesFolder(const Kit &kit, const QString &found);
