#pragma once

#include <QMainWindow>

#include <functional>

class ContentActions;
class GameTab;
struct KitCopy;
class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;
class QTreeWidget;
class QUndoGroup;

// Where the menu entries of a copy are, for the teacher.
QString menuEntriesText(const QStringList &files);

// The teacher's workshop: one tab per game of the catalogue over the kit's data files, the
// actions on all of them (save, undo, try the program, check the whole kit), and, for a kit
// that cannot be written, the offer of an editable copy.
class TeacherWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit TeacherWindow(const QString &kitDir, QWidget *parent = nullptr);

    QString kitDir() const { return m_kitDir; }
    // Why the kit cannot be written; empty when it can.
    QString readOnlyReason() const { return m_readOnlyWhy; }
    QTabWidget *tabs() const { return m_tabs; }
    GameTab *tab(int index) const;
    // The tab of the game whose data file is file ("files/limata.txt"), or null.
    GameTab *tabForFile(const QString &file) const;
    GameTab *currentTab() const;

    // Saves every changed file; false when one was not saved (the others are).
    bool saveAll();
    // Asks whether to save the changes first; false when the teacher cancels or a save fails.
    bool saveBefore(const QString &why);
    // Checks the whole kit as diatrofi-check does and lists what is wrong.
    void checkKit();
    // Starts the children's program of the kit being edited.
    void tryKit();
    // Offers a copy of the kit that can be written, makes it and opens it.
    void offerCopy();
    // Copies the whole program to another folder (a USB stick, a shared folder), offering to
    // open the copy.
    void copyElsewhere();
    ContentActions *contentActions() const { return m_content; }
    // Opens the tab and row of a problem of the list.
    void openProblem(const QString &file, int line);
    // Opens another kit (the copy just made) in place of this one.
    void openKit(const QString &kitDir);

    // The menus of the menu bar, which hold every action of the window.
    enum class Menu { File, Edit, Game, View };
    QMenu *menu(Menu which) const;
    // Adds an action of the window to a menu (to Αρχείο before its last part, Έξοδος), with its
    // shortcuts, which work anywhere in the window: a few lines for each later action.
    QAction *addMenuAction(Menu which, const QString &name, const QString &text,
                           const QList<QKeySequence> &keys, std::function<void()> slot);
    // A menu inside one of the menus, placed as addMenuAction places actions (recent folders).
    QMenu *addSubMenu(Menu which, const QString &title);
    // The keyboard focus on the next (1) or previous (-1) part of the window: the table, the
    // game's tools, the window's tools, the problem list when it is shown.
    void focusNextPart(int by);

    // Where the copy goes: asks the teacher, starting from proposed; empty to cancel. Tests
    // replace the dialog.
    void setCopyFolderChooser(std::function<QString(const QString &proposed)> chooser)
    {
        m_chooseCopyFolder = std::move(chooser);
    }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // What a game's own tab offers beyond its rows: worksheets to print, pictures to make.
    void addGameActions(GameTab *tab);
    void printWorksheets(GameTab *tab);
    void makePuzzlePicture(GameTab *tab);
    void makeDifferencePair(GameTab *tab);
    void updateState();
    void addMenus();
    // A menu entry for the current tab's action named action (a tab may not have it).
    void addTabMenuAction(Menu which, const QString &action, const QString &text,
                          const QList<QKeySequence> &keys);
    QList<QWidget *> windowParts() const;
    QList<GameTab *> modifiedTabs() const;
    QString chooseCopyFolder(const QString &proposed);
    // CopyKit to folder with a progress dialog; says why when it fails.
    KitCopy copyWithProgress(const QString &folder);

    QString m_kitDir;
    QString m_readOnlyWhy;
    QTabWidget *m_tabs;
    QUndoGroup *m_undoGroup;
    QToolBar *m_mainToolBar;
    QAction *m_save;
    QAction *m_copy;
    QLabel *m_status;
    QList<QMenu *> m_menus;
    QAction *m_fileEnd = nullptr;                  // the separator before Έξοδος
    QList<QPair<QAction *, QString>> m_tabActions; // menu entries for the tab's own actions
    QTreeWidget *m_problems;
    ContentActions *m_content = nullptr;
    std::function<QString(const QString &)> m_chooseCopyFolder;
};
