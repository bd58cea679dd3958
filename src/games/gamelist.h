#pragma once

#include "games/catalogue.h"

// Each game's catalogue row, in the order of the program's list of games (made from that list).
QList<CatalogueRow> listedCatalogueRows();
