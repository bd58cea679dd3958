#pragma once

#include "ui/twips.h"

#include <QString>

#include <array>

class DesignWindow;
class QWidget;
class RandomSource;
struct CatalogueRow;

// The games of the selection window, one row each: its button (Command3 to Command7) and
// place, the game in the catalogue (its caption, data file and line format), and how its
// window is made. Adding a game is adding a row here and one in the catalogue.
struct GameRow
{
    int button;
    QString window; // the game's key in the catalogue
    TwipsRect place;
    DesignWindow *(*makeWindow)(RandomSource &random, QWidget *parent);

    const CatalogueRow &game() const;
    // The button's caption, the game's title: "Κρεμάλα".
    QString caption() const;
};

inline constexpr int GameCount = 5;

const std::array<GameRow, GameCount> &GameTable();
