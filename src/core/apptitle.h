#pragma once

#include <QString>

// The application's title: the main window's caption and the title bar of every message box.
inline QString applicationTitle()
{
    return QStringLiteral("Διατροφή και Διαπολιτισμική Εκπαίδευση");
}
