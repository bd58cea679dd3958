/*
 * Stands in for the program's message boxes: the constructor installs this object as the answerer,
 * and each question is logged with its kind and answered from the front of a list the test filled.
 */
#include "scriptedmessageboxes.h"

ScriptedMessageBoxes::ScriptedMessageBoxes(QList<bool> answers) : answers(std::move(answers))
{
    MessageBoxes::setAnswerer(this);
}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    // Uninstalls only if still installed, so an answerer installed later stays in place.
    if (MessageBoxes::currentAnswerer() == this)
        MessageBoxes::setAnswerer(nullptr);
}

bool ScriptedMessageBoxes::answer(MessageBoxes::Kind kind, const QString &text)
{
    texts.append(text);
    kinds.append(kind);
    if (onAsk)
        onAsk(kind, text);
    // An Ok box has nothing to choose, so it takes no scripted answer.
    if (kind == MessageBoxes::Kind::Ok)
        return true;
    return answers.isEmpty() ? false : answers.takeFirst();
}

MessageBoxes::Choice ScriptedMessageBoxes::choose(const QString &text)
{
    texts.append(text);
    kinds.append(MessageBoxes::Kind::SaveDiscardCancel);
    if (onAsk)
        onAsk(MessageBoxes::Kind::SaveDiscardCancel, text);
    return choices.isEmpty() ? MessageBoxes::Choice::Cancel : choices.takeFirst();
}
