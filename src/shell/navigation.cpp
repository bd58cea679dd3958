/*
 * Holds the ten navigation buttons as one table built on its first use and handed out by
 * reference; navigationFor returns a copy of one entry after a bounds check.
 */
#include "shell/navigation.h"

const std::array<NavigationButton, NavigationButtonCount> &navigationButtons()
{
    // A function-local static: built once, on the first call. Only index 3 opens the game
    // selection, and index 9 has an empty tag, so the layout places it as the bottom anchor only.
    static const std::array<NavigationButton, NavigationButtonCount> buttons = {{
        {QStringLiteral("Αρχή"), QStringLiteral("up"), QStringLiteral("startup0.html")},
        {QStringLiteral("Διαπολιτισμική Εκπαίδευση"), QStringLiteral("up"),
         QStringLiteral("diap.html")},
        {QStringLiteral("Συνταγές"), QStringLiteral("up"), QStringLiteral("synt.html")},
        {QStringLiteral("Παιχνίδια"), QStringLiteral("up"), QStringLiteral("map.html"), true},
        {QStringLiteral("Ξέρεις ότι ...."), QStringLiteral("up"), QStringLiteral("know.html")},
        {QStringLiteral("Εναλλακτικές Δραστηριότητες"), QStringLiteral("down"),
         QStringLiteral("enal.html")},
        {QStringLiteral("Υγιεινή   Διατροφή"), QStringLiteral("up"), QStringLiteral("diat.html")},
        {QStringLiteral("Χάρτης"), QStringLiteral("up"), QStringLiteral("map.html")},
        {QStringLiteral("Στόχοι"), QStringLiteral("down"), QStringLiteral("startup4.html")},
        {QStringLiteral("Κατασκευή CD"), QString(), QStringLiteral("about.html")},
    }};
    return buttons;
}

std::optional<NavigationButton> navigationFor(int index)
{
    // Example: navigationFor(10) and navigationFor(-1) both give no entry.
    if (index < 0 || index >= NavigationButtonCount)
        return std::nullopt;
    return navigationButtons()[index];
}
