#pragma once

#include "ui/twips.h"

#include <QString>

#include <array>

class DesignWindow;
class QWidget;
class RandomSource;

// The games of the selection window, one row each: its button (Command3 to Command7), caption
// and place, and how its window is made. Adding a game is adding a row.
struct GameRow
{
    int button;
    QString caption;
    TwipsRect place;
    DesignWindow *(*makeWindow)(RandomSource &random, QWidget *parent);
};

inline constexpr int GameCount = 5;

const std::array<GameRow, GameCount> &GameTable();

// The row of button (3 to 7), or null.
const GameRow *GameForButton(int button);
