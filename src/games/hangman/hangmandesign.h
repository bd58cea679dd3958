#pragma once

#include "ui/controldesign.h"

// The hint line of the window `kremala`, as the window places it; the kit checker measures
// the word list's hints by the same design. A hint longer than the line is drawn smaller.
inline const ControlDesign HangmanHintDesign{"Label3",
                                             -1,
                                             {0, 5280, 9615, 495},
                                             13.5,
                                             ControlDesign::Font::Bold,
                                             Qt::AlignCenter,
                                             {},
                                             QColor(0, 0, 255),
                                             false,
                                             0,
                                             4,
                                             7.5};
