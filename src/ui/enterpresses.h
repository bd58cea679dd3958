#pragma once

class QAbstractButton;

// Enter presses button as Space does: outside a dialog's default button, Qt's buttons take only
// Space, and a child at the keyboard expects Enter to work.
void pressWithEnter(QAbstractButton *button);
