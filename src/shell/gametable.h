#pragma once

#include "games/gamecount.h"
#include "ui/twips.h"

#include <QString>

#include <array>

class DesignWindow;
class QWidget;
class RandomSource;
struct CatalogueRow;

// A game's button in the selection window, as its folder gives it: the button's number
// (Command3, Command4, ...) and how its window is made.
struct GameButton
{
    int button;
    DesignWindow *(*makeWindow)(RandomSource &random, QWidget *parent);
};

template <class Window> DesignWindow *makeGameWindow(RandomSource &random, QWidget *parent)
{
    return new Window(random, parent);
}

// The games of the selection window, one row each in the order of their buttons: its button
// and place, the game in the catalogue (its caption, data file and line format), and how its
// window is made. Each row comes from a game of the program's list of games.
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

// The place of the selection window's button at index (in the order of the buttons): the first
// across the whole window, the others two to a row below it.
TwipsRect gameButtonPlace(int index);
// The selection window's width, and its height holding count buttons.
inline constexpr double SelectionWindowWidth = 5040;
double selectionWindowHeight(int count);

const std::array<GameRow, GameCount> &gameTable();
