#pragma once

#include <QString>

class DesignWindow;
class RandomSource;

// The start page of a game window for the draw r in [0, 1): round(r * 1000) mod 6, halves to
// even, so r = 0.0625 gives start2.html and the largest r below 1 gives start4.html.
int StartPageNumber(float r);
QString StartPageName(float r);

// Every opening of a game window draws one start page for its HTML strip. The word game then
// ends any sweep that was under way.
void ShowStartPage(DesignWindow &window, RandomSource &random);
