#pragma once

#include "core/dataproblem.h"
#include "core/records.h"

#include <QList>
#include <QSize>
#include <QString>

// What a game reads from the kit, for the kit checker, from the game's own reading of its file:
// every problem of its data file (the file itself, each line left out, nothing to play) and the
// pictures it will load, with the size its window is laid out for.
struct KitPicture
{
    QString file; // as the program names it: "files/kr1.bmp", "files\\fruit.bmp"
    QSize designSize;
    // The size the game loads it at, the checker too; empty: its own size.
    QSize loadSize = QSize();
    // Another size is worth only a warning where the game plays such a picture all the same
    // (shown at its own size, or scaled); elsewhere it is a problem.
    bool otherSizeWarns = false;
    // A picture named on a line of a data file is told on that line, by its name there.
    QString listedIn = QString();
    int line = 0;
    QString name = QString();
};

struct KitNeeds
{
    QList<DataProblem> problems;
    // What works but is worth a look: the game plays, perhaps not as meant.
    QList<DataProblem> warnings;
    QList<KitPicture> pictures;
};

// Each left-out line, then the problem that stops the game, if any.
template <class Entry> QList<DataProblem> problemsOf(const Records<Entry> &records)
{
    QList<DataProblem> problems = records.leftOut;
    if (records.notRead)
        problems.append(*records.notRead);
    if (records.problem)
        problems.append(*records.problem);
    return problems;
}
