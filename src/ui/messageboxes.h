#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The message boxes of every window: modal, no icon, the application's title, either one OK
// button or the buttons "Ναι" and "Όχι".
namespace MessageBoxes {

enum class Kind { Ok, YesNo };

void Ok(QWidget *parent, const QString &text);
// True when the answer is Yes.
bool YesNo(QWidget *parent, const QString &text);

} // namespace MessageBoxes

// While one of these lives, message boxes are not shown: each text is recorded and answered
// from the script (Yes/No in order; No once the script runs out). onAsk, when set, runs
// before the answer is taken, so a test can look at the window as the question appears.
class ScriptedMessageBoxes
{
public:
    explicit ScriptedMessageBoxes(QList<bool> answers = {});
    ~ScriptedMessageBoxes();
    ScriptedMessageBoxes(const ScriptedMessageBoxes &) = delete;
    ScriptedMessageBoxes &operator=(const ScriptedMessageBoxes &) = delete;

    QStringList texts;
    QList<MessageBoxes::Kind> kinds;
    QList<bool> answers;
    std::function<void(MessageBoxes::Kind, const QString &)> onAsk;

    bool answer(MessageBoxes::Kind kind, const QString &text);
};
