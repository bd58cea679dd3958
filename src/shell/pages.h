#pragma once

#include <QString>
#include <QStringList>

// The pages the shell shows, each directly in AppFolder.

// Shown once, by the main window's first activation.
inline const QString StartupPage = QStringLiteral("startup.html");

// A game window's start pages: "start0.html" to "start5.html".
inline constexpr int StartPageCount = 6;

// The start page of a game window for the draw r in [0, 1): round(r * 1000) mod 6, halves to
// even, so r = 0.0625 gives start2.html and the largest r below 1 gives start4.html.
int startPageNumber(float r);
QString startPageName(float r);

// Every page the program names, each once: "startup.html", the pages of the navigation
// buttons and the start pages.
QStringList kitPages();
