#pragma once

#include <QString>

class QWidget;

// The message boxes of every window: modal, no icon, the program's title (the application's
// display name where the program sets one), either one OK button, the buttons "Ναι" and "Όχι",
// or (before unsaved work is lost) "Αποθήκευση", "Χωρίς αποθήκευση" and "Άκυρο".
namespace MessageBoxes {

enum class Kind { Ok, YesNo, SaveDiscardCancel };
enum class Choice { Save, Discard, Cancel };

void ok(QWidget *parent, const QString &text);
// True when the answer is Yes.
bool yesNo(QWidget *parent, const QString &text);
// Cancel when the box is closed without a choice.
Choice saveDiscardCancel(QWidget *parent, const QString &text);

// Answers message boxes in place of the player: while one is installed no box is shown and
// each question goes to it. Tests install one; the program never does.
class Answerer
{
public:
    virtual ~Answerer() = default;
    // True for Yes; the answer to an OK box is not looked at.
    virtual bool answer(Kind kind, const QString &text) = 0;
    // The answer to saveDiscardCancel; by default Save for a Yes and Cancel for a No.
    virtual Choice choose(const QString &text)
    {
        return answer(Kind::SaveDiscardCancel, text) ? Choice::Save : Choice::Cancel;
    }
};

// Installs answerer (null: boxes are shown again).
void setAnswerer(Answerer *answerer);
Answerer *currentAnswerer();

} // namespace MessageBoxes
