/*
 * Each box function either passes the question to the installed Answerer and returns its answer,
 * or builds a modal QMessageBox with plain text and its own buttons, runs it, gives activation
 * back to parent, and reads which button was clicked. One global Answerer pointer serves all three
 * functions; it is not owned.
 */
#include "ui/messageboxes.h"

#include "core/apptitle.h"
#include "ui/activation.h"
#include "ui/classiclook.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

namespace MessageBoxes {

namespace {
// Not owned: setAnswerer only stores the pointer, so the caller must keep the object alive while
// it is installed.
Answerer *g_answerer = nullptr;

// The program's own title: the workshop names itself as the application's display name, the
// children's program by its title.
QString boxTitle()
{
    const QString name = QGuiApplication::applicationDisplayName();
    // When a program never set a display name, Qt returns the application name instead, and that
    // case falls back to applicationTitle().
    return name.isEmpty() || name == QCoreApplication::applicationName() ? applicationTitle()
                                                                         : name;
}
} // namespace

void setAnswerer(Answerer *answerer)
{
    g_answerer = answerer;
}

Answerer *currentAnswerer()
{
    return g_answerer;
}

void ok(QWidget *parent, const QString &text)
{
    if (g_answerer) {
        // The answer is discarded, since an OK box offers no choice.
        g_answerer->answer(Kind::Ok, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, boxTitle(), text, QMessageBox::NoButton, parent);
    useClassicLook(&box);
    // Plain text, so a message containing < or & is shown as written rather than read as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
    returnActivation(parent);
}

bool yesNo(QWidget *parent, const QString &text)
{
    if (g_answerer)
        return g_answerer->answer(Kind::YesNo, text);
    QMessageBox box(QMessageBox::NoIcon, boxTitle(), text, QMessageBox::NoButton, parent);
    useClassicLook(&box);
    box.setTextFormat(Qt::PlainText);
    QPushButton *yes = box.addButton(QStringLiteral("Ναι"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("Όχι"), QMessageBox::NoRole);
    // Enter picks Yes. Because No is the escape button, pressing Escape or closing the window
    // reports No as clicked, so only a real Yes returns true.
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    returnActivation(parent);
    return box.clickedButton() == yes;
}

Choice saveDiscardCancel(QWidget *parent, const QString &text)
{
    if (g_answerer)
        return g_answerer->choose(text);
    QMessageBox box(QMessageBox::NoIcon, boxTitle(), text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton *save = box.addButton(QStringLiteral("Αποθήκευση"), QMessageBox::AcceptRole);
    QPushButton *discard =
        box.addButton(QStringLiteral("Χωρίς αποθήκευση"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Άκυρο"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    returnActivation(parent);
    // Closing the box reports the escape button, Cancel, so anything other than Save or Discard
    // ends as Cancel.
    if (box.clickedButton() == save)
        return Choice::Save;
    return box.clickedButton() == discard ? Choice::Discard : Choice::Cancel;
}

} // namespace MessageBoxes
