#pragma once

// What every screenshot needs; each game adds its own states in shots_<game>.cpp,
// its folder's name as in the list of games.

#include <QString>

#include <functional>

class DesignWindow;
class HtmlView;
class QWidget;
class SelectGameWindow;

// Waits until the view has been asked for a page and has loaded it (or 15 s), then lets it paint.
void WaitForPage(HtmlView *view);
// Saves window as OUTPUT_DIR/name.png.
void Save(QWidget *window, const QString &name);
// Counts a failure: the screenshot run then exits non-zero.
void Fail(const QString &what);
// Opens game window number (3 to 7, as the selection buttons) from the selection window, waits
// for its start page, runs shoot and closes the window if shoot left it open.
void OpenGame(SelectGameWindow *selection, int number,
              const std::function<void(DesignWindow *)> &shoot);

// Each game's own states, <game>Shots() of shots_<game>.cpp, in the order of the list of games
// (made from that list; a game without a shots_<game>.cpp is shot as it opens only).
void listedGameShots(SelectGameWindow *selection);
