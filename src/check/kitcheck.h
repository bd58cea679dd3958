#pragma once

#include "core/dataproblem.h"
#include "core/kitpictures.h"
#include "core/modules.h"

#include <QList>
#include <QStringList>

struct CatalogueRow;

// Everything wrong with a kit, read with the very code the program
// uses: the pages the shell names and every link, stylesheet and picture in them; each game's
// data file, every line a game leaves out and why; the pictures the games load; and for spot
// the difference, whether each pair's pictures differ where its line says and nowhere else.
struct KitReport
{
    QList<DataProblem> problems;
    // What plays, perhaps not as meant (a picture of another size shown as it is, a word a
    // child can hardly find).
    QList<DataProblem> warnings;
};

KitReport checkKit(const Kit &kit);

// Whether a picture of the game's file in kit can be shown, read at the size the game reads it:
// what the checker asks, and the workshop with it.
PictureCheck gamePictureCheck(const Kit &kit, const CatalogueRow &game);
// The warnings of an entry of the game (its fields as the catalogue gives them) that only
// drawing can tell: a hint, a question or an answer too long for its label. Measured by the
// game's own check (gamecheck.h) only, for the checker and the workshop alike.
QStringList textFitWarnings(const CatalogueRow &game, const QStringList &fields);
// Every warning the checker tells on the line of an entry (its fields as the catalogue gives
// them) in kit: textFitWarnings, and of the pictures it names, a size the game plays all the same,
// a name found in other capitals or accents, and where a pair's pictures differ from what its line
// says. The workshop shows them in the entry's row.
QStringList lineWarnings(const Kit &kit, const CatalogueRow &game, const QStringList &fields);
// "1 πρόβλημα και 2 προειδοποιήσεις": the counts of the report, worded for the teacher.
QString reportCounts(const KitReport &report);

// "file:line: what", or "file: what" for the file as a whole.
QString reportLine(const DataProblem &problem);
