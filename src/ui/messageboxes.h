#pragma once

#include <QString>

class QWidget;

// The message boxes of every window: modal, no icon, the application's title, either one OK
// button or the buttons "Ναι" and "Όχι".
namespace MessageBoxes {

enum class Kind { Ok, YesNo };

void Ok(QWidget *parent, const QString &text);
// True when the answer is Yes.
bool YesNo(QWidget *parent, const QString &text);

// Answers message boxes in place of the player: while one is installed no box is shown and
// each question goes to it. Tests install one; the program never does.
class Answerer
{
public:
    virtual ~Answerer() = default;
    // True for Yes; the answer to an OK box is not looked at.
    virtual bool answer(Kind kind, const QString &text) = 0;
};

// Installs answerer (null: boxes are shown again).
void SetAnswerer(Answerer *answerer);
Answerer *CurrentAnswerer();

} // namespace MessageBoxes
