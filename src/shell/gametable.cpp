/*
 * Lays out the selection window's game buttons and builds, once, the table that joins each game's
 * button to its catalogue row. gameTable() stops the program unless both lists have GameCount
 * entries and no duplicates. It then sorts the rows by button number and gives each row the place
 * of its sorted position.
 */
#include "shell/gametable.h"

#include "games/catalogue.h"
#include "shell/gamebuttons.h"

#include <algorithm>

TwipsRect gameButtonPlace(int index)
{
    // Example: index 0 is the full-width top strip; index 4 is row 1, right column: left 2520, top
    // 1080, width 2520, height 495.
    if (index == 0)
        return {0, 0, SelectionWindowWidth, 600};
    const int row = (index - 1) / 2;
    const bool right = (index - 1) % 2 == 1;
    return {right ? 2520.0 : 0.0, 600.0 + 480.0 * row, right ? 2520.0 : 2500.0, 495};
}

double selectionWindowHeight(int count)
{
    // A count of 0 gives height 0.
    double height = 0;
    for (int index = 0; index < count; ++index) {
        const TwipsRect place = gameButtonPlace(index);
        height = std::max(height, place.top + place.height);
    }
    return height;
}

const std::array<GameRow, GameCount> &gameTable()
{
    static const std::array<GameRow, GameCount> games = [] {
        const QList<GameButton> buttons = listedGameButtons();
        const QList<CatalogueRow> &listed = catalogue();
        if (buttons.size() != GameCount || listed.size() != GameCount)
            qFatal("Ο κατάλογος των παιχνιδιών δεν ταιριάζει με τα κουμπιά τους "
                   "(the catalogue and the game buttons differ from the list of games)");
        std::array<GameRow, GameCount> rows;
        QStringList keys;
        QList<int> numbers;
        for (int k = 0; k < GameCount; ++k) {
            rows[k] = {buttons[k].button, listed[k].window, {}, buttons[k].makeWindow};
            keys.append(listed[k].window);
            numbers.append(buttons[k].button);
        }
        const QString duplicate = duplicateGame(keys, numbers);
        if (!duplicate.isEmpty())
            qFatal("%s", qPrintable(duplicate));
        std::sort(rows.begin(), rows.end(),
                  [](const GameRow &a, const GameRow &b) { return a.button < b.button; });
        // Places are given after sorting, so button numbers, not list order, decide where each
        // button sits.
        for (int k = 0; k < GameCount; ++k)
            rows[k].place = gameButtonPlace(k);
        return rows;
    }();
    return games;
}

const CatalogueRow &GameRow::game() const
{
    // The catalogue row is looked up by window key on every call.
    const CatalogueRow *row = catalogueGame(window);
    if (!row)
        qFatal("Το παιχνίδι %s δεν υπάρχει στον κατάλογο (no catalogue row for this game)",
               qPrintable(window));
    return *row;
}

QString GameRow::caption() const
{
    return game().title;
}
