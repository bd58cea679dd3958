#pragma once

#include "core/dataproblem.h"

#include <QList>

// Everything wrong with the kit that AppFolder names, read with the very code the program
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

KitReport CheckKit();

// "1 πρόβλημα και 2 προειδοποιήσεις": the counts of the report, worded for the teacher.
QString reportCounts(const KitReport &report);

// "file:line: what", or "file: what" for the file as a whole.
QString ReportLine(const DataProblem &problem);
