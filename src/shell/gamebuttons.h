#pragma once

#include "shell/gametable.h"

#include <QList>

// Each game's selection button, in the order of the program's list of games (made from that
// list).
QList<GameButton> listedGameButtons();
