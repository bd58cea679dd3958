#pragma once

#include "check/kitcheck.h"
#include "core/modules.h"
#include "games/catalogue.h"

#include <QList>
#include <QStringList>

// What a game adds to the checker's own checks, which every game gets from its catalogue row
// (its file read as it reads it, its pictures' sizes and names): the checks that need drawing or
// the contents of its pictures. A game gives them in its own folder, in
// src/games/<game>/<game>check.cpp, as GameCheck <game>Check(); a game without that file has the
// checker's own checks only. Any of the three may be null.
struct GameCheck
{
    // The warnings of an entry (its fields as the catalogue gives them) that only drawing can
    // tell: a text too long for its label. The checker tells them on the entry's line, and the
    // workshop in its row.
    QStringList (*textFit)(const CatalogueRow &game, const QStringList &fields) = nullptr;
    // What the workshop tells in the row of an entry of what fileChecks finds over the whole
    // file, all of it as warnings: the game plays the line.
    QStringList (*rowChecks)(const Kit &kit, const CatalogueRow &game,
                             const QStringList &fields) = nullptr;
    // The checker's look at the whole file once its lines and pictures are read, adding to
    // report what it finds.
    void (*fileChecks)(const Kit &kit, const CatalogueRow &game, KitReport &report) = nullptr;
};

// Each game's check, in the order of the program's list of games, an empty one for a game with
// none of its own (made from that list).
QList<GameCheck> listedGameChecks();
// The check of the catalogue's game whose key game has; an empty one for another.
const GameCheck &gameCheck(const CatalogueRow &game);
