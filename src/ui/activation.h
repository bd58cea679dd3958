#pragma once

class QWidget;

// Gives the input back to the window under a modal window that has just closed. A window
// manager does this by itself; without one (a bare X server, the offscreen platform) nothing
// would, and that window would never be activated again.
void returnActivation(QWidget *below);
