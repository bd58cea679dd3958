#pragma once

#include "ui/messageboxes.h"

#include <QList>
#include <QStringList>

#include <functional>

// While one of these lives, message boxes are not shown: each text is recorded and answered
// from the script (Yes/No in order; No once the script runs out). onAsk, when set, runs
// before the answer is taken, so a test can look at the window as the question appears.
// Save / discard / cancel questions take their answers from choices (Cancel once it runs out).
class ScriptedMessageBoxes final : public MessageBoxes::Answerer
{
public:
    explicit ScriptedMessageBoxes(QList<bool> answers = {});
    ~ScriptedMessageBoxes() override;
    ScriptedMessageBoxes(const ScriptedMessageBoxes &) = delete;
    ScriptedMessageBoxes &operator=(const ScriptedMessageBoxes &) = delete;

    QStringList texts;
    QList<MessageBoxes::Kind> kinds;
    QList<bool> answers;
    QList<MessageBoxes::Choice> choices;
    std::function<void(MessageBoxes::Kind, const QString &)> onAsk;

    bool answer(MessageBoxes::Kind kind, const QString &text) override;
    MessageBoxes::Choice choose(const QString &text) override;
};
