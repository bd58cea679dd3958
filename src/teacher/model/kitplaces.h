#pragma once

#include <QString>
#include <QStringList>

// Where the teacher's kits are for her: the folders the workshop last edited (its own settings;
// the children's program writes none), and the entries of the desktop's applications menu that
// start a copy of hers.

// Records kitDir as the folder last edited, first of the recent ones.
void rememberKitFolder(const QString &kitDir);
// The folders edited lately, the last first, those that are gone left out.
QStringList recentKitFolders();

// The applications menu entries of the copy in kitDir: the children's program ("Διατροφή – το
// υλικό μου") and the workshop on that copy, in the user's applications folder
// (~/.local/share/applications). Each starts only while the copy's program is there (TryExec),
// so the entries leave the menu when the copy is deleted.
QStringList menuEntryFiles(const QString &kitDir);

struct MenuEntries
{
    bool ok = false;
    QStringList files; // written, when ok
    QString why;       // Greek, when not ok
};
// Writes (or writes again) both entries of the copy in kitDir.
MenuEntries makeMenuEntries(const QString &kitDir);
