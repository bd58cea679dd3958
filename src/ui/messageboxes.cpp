#include "ui/messageboxes.h"

#include "core/apptitle.h"
#include "ui/designwindow.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

ScriptedMessageBoxes *&script()
{
    static ScriptedMessageBoxes *active = nullptr;
    return active;
}

} // namespace

namespace MessageBoxes {

void Ok(QWidget *parent, const QString &text)
{
    if (script()) {
        script()->answer(Kind::Ok, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::NoButton, parent);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
    ReturnActivation(parent);
}

bool YesNo(QWidget *parent, const QString &text)
{
    if (script())
        return script()->answer(Kind::YesNo, text);
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::NoButton, parent);
    QPushButton *yes = box.addButton(QStringLiteral("Ναι"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("Όχι"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    ReturnActivation(parent);
    return box.clickedButton() == yes;
}

} // namespace MessageBoxes

ScriptedMessageBoxes::ScriptedMessageBoxes(QList<bool> answers) : answers(std::move(answers))
{
    script() = this;
}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    if (script() == this)
        script() = nullptr;
}

bool ScriptedMessageBoxes::answer(MessageBoxes::Kind kind, const QString &text)
{
    texts.append(text);
    kinds.append(kind);
    if (onAsk)
        onAsk(kind, text);
    if (kind == MessageBoxes::Kind::Ok)
        return true;
    return answers.isEmpty() ? false : answers.takeFirst();
}
