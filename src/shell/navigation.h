#pragma once

#include <QString>

#include <array>
#include <optional>

// The main window's ten picture buttons: what each one is called, which layout group it
// joins, which page it shows and whether it also opens the game selection.
struct NavigationButton
{
    QString tooltip;
    QString tag; // "up", "down" or empty
    QString page;
    bool opensGameSelection = false;
};

inline constexpr int NavigationButtonCount = 10;

const std::array<NavigationButton, NavigationButtonCount> &navigationButtons();

// The button of index i; none outside 0 to 9.
std::optional<NavigationButton> navigationFor(int index);

// Keyboard focus passes through the buttons in this order.
inline constexpr std::array<int, NavigationButtonCount> NavigationFocusOrder = {0, 2, 1, 3, 4,
                                                                                5, 6, 7, 9, 8};
