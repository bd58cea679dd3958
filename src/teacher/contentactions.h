#pragma once

#include "teacher/model/contentarchive.h"

#include <QMap>
#include <QObject>

#include <functional>

class GameTab;
class QAction;
class QMenu;
class TeacherWindow;

// The workshop's actions on the kit as a whole, in its file menu: another folder opened (by
// choice or from the recent ones), the menu entries of a copy, the whole program copied to
// another folder, the content exported to one file and imported from one.
class ContentActions : public QObject
{
    Q_OBJECT
public:
    ContentActions(TeacherWindow *window, QMenu *menu);

    // The window opened another kit: the actions follow what it allows.
    void kitOpened();

    // Asks for a folder and opens it. Tests replace the dialog.
    void openFolder();
    void setFolderChooser(std::function<QString()> chooser) { m_chooseFolder = std::move(chooser); }
    // Opens kitDir, saving the changes of the kit open now first if the teacher wants; says
    // why when kitDir is no kit.
    void openOther(const QString &kitDir);
    // Writes the menu entries of the kit open now again and says where they are.
    void makeMenuEntries();

    // Asks for a title and a file and writes the content there. Tests replace the dialogs:
    // chooser gives the file (empty to cancel) and sets the title.
    void exportContent();
    void setExportChooser(std::function<QString(QString *title)> chooser)
    {
        m_chooseExport = std::move(chooser);
    }
    // Asks for a file, shows what it brings game by game and takes what the teacher chooses
    // into the tabs, as edits to undo until saved. Tests replace the file dialog.
    void importContent();
    void setImportChooser(std::function<QString()> chooser) { m_chooseImport = std::move(chooser); }
    // Gives the current tab's game its file as shipped, saved at once (the file before stays
    // as its .bak; the edit can be undone).
    void restoreOriginal();
    // Takes the plan's games into the tabs in the modes given (a game not given is left out).
    bool applyImport(const ImportPlan &plan, const QMap<QString, ImportMode> &modes);

private:
    void fillRecent();
    // lines into the tab as one edit to undo: added at the end, or in place of every row.
    static void putLines(GameTab *tab, const QStringList &lines, bool replace, const QString &what);

    TeacherWindow *m_window;
    QMenu *m_recent;
    QAction *m_menuEntries;
    QAction *m_import;
    QAction *m_restore;
    std::function<QString()> m_chooseFolder;
    std::function<QString(QString *)> m_chooseExport;
    std::function<QString()> m_chooseImport;
};
