#pragma once

class QWidget;

// Our windows draw on pictures of their own, so their colours never come from the desktop:
// window and everything in it take Qt's own Fusion style in its classic light colours,
// whatever style or dark mode the desktop has, and the design's own colours are set over
// these. For a window, before its controls are made.
void useClassicLook(QWidget *window);
