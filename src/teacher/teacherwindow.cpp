/*
 * Builds the workshop's main window around one GameTab per catalogue game, all working on the kit
 * folder that openKit opens. The constructor makes the tool bar, the menus and a dock that lists
 * the kit check's problems once. openKit then replaces every tab, so it can run again to switch to
 * another folder or to a fresh copy. Each tab's undo stack belongs to one QUndoGroup whose active
 * stack follows the current tab. Menu entries stand in for the current tab's own tool bar actions.
 * Actions that read the saved files first offer to save through saveBefore, and closing the window
 * asks about tabs still modified.
 */
#include "teacher/teacherwindow.h"

#include "core/modules.h"
#include "games/catalogue.h"
#include "kitcheck.h"
#include "teacher/contentactions.h"
#include "teacher/gametab.h"
#include "teacher/model/kitfolder.h"
#include "teacher/model/kitplaces.h"
#include "teacher/pictures/differencepairdialog.h"
#include "teacher/pictures/puzzlepicturedialog.h"
#include "teacher/worksheets/worksheetdialog.h"
#include "teacher/worksheets/worksheets.h"
#include "ui/messageboxes.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoGroup>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// Item data roles in the problems list: the file and the line a problem is about, read back by
// openProblem.
constexpr int FileRole = Qt::UserRole;
constexpr int LineRole = Qt::UserRole + 1;

QString native(const QString &path)
{
    // Paths are kept with '/' separators and converted only where they are shown; chooseCopyFolder
    // converts the typed text back.
    return QDir::toNativeSeparators(path);
}

} // namespace

TeacherWindow::TeacherWindow(const QString &kitDir, QWidget *parent)
    : QMainWindow(parent), m_tabs(new QTabWidget(this)), m_undoGroup(new QUndoGroup(this))
{
    setObjectName(QStringLiteral("teacher"));
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->setDocumentMode(true);
    setCentralWidget(m_tabs);

    m_mainToolBar = addToolBar(QStringLiteral("Εργαλεία"));
    m_mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    m_mainToolBar->setMovable(false);
    m_mainToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Each tool bar action gets an object name here; addMenus later finds the same actions by
    // those names, so the names must match.
    const auto addAction = [this](const QString &name, const QString &text, const QKeySequence &key,
                                  auto slot) {
        QAction *action = m_mainToolBar->addAction(text, this, slot);
        action->setObjectName(name);
        action->setShortcut(key);
        return action;
    };
    m_save = addAction(QStringLiteral("save"), QStringLiteral("Αποθήκευση"), QKeySequence::Save,
                       [this] { saveAll(); });
    QAction *undo =
        addAction(QStringLiteral("undo"), QStringLiteral("Αναίρεση"), QKeySequence::Undo, [this] {
            if (GameTab *tab = currentTab())
                tab->closeEditor();
            m_undoGroup->undo();
        });
    QAction *redo =
        addAction(QStringLiteral("redo"), QStringLiteral("Επανάληψη"), QKeySequence::Redo, [this] {
            if (GameTab *tab = currentTab())
                tab->closeEditor();
            m_undoGroup->redo();
        });
    // setShortcuts replaces the single Redo key set through addAction with these two.
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Both actions start disabled; the group's canUndoChanged and canRedoChanged signals keep them
    // in step afterwards.
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(m_undoGroup, &QUndoGroup::canUndoChanged, undo, &QAction::setEnabled);
    connect(m_undoGroup, &QUndoGroup::canRedoChanged, redo, &QAction::setEnabled);
    // The tooltip names the step the action would take back, or just the action when the stack
    // gives no text.
    connect(m_undoGroup, &QUndoGroup::undoTextChanged, undo, [undo](const QString &text) {
        undo->setToolTip(text.isEmpty() ? QStringLiteral("Αναίρεση")
                                        : QStringLiteral("Αναίρεση: ") + text);
    });
    connect(m_undoGroup, &QUndoGroup::redoTextChanged, redo, [redo](const QString &text) {
        redo->setToolTip(text.isEmpty() ? QStringLiteral("Επανάληψη")
                                        : QStringLiteral("Επανάληψη: ") + text);
    });
    m_mainToolBar->addSeparator();
    addAction(QStringLiteral("tryKit"), QStringLiteral("Δοκιμή στο πρόγραμμα"),
              QKeySequence(Qt::Key_F5), [this] { tryKit(); });
    addAction(QStringLiteral("checkKit"), QStringLiteral("Έλεγχος όλου του φακέλου"),
              QKeySequence(Qt::Key_F7), [this] { checkKit(); });
    // Shown only while the kit is read-only; openKit sets its visibility.
    m_copy = addAction(QStringLiteral("copyKit"), QStringLiteral("Αντίγραφο για αλλαγές…"), {},
                       [this] { offerCopy(); });

    m_problems = new QTreeWidget(this);
    m_problems->setObjectName(QStringLiteral("kitProblems"));
    m_problems->setAccessibleName(QStringLiteral("Προβλήματα του φακέλου"));
    m_problems->setRootIsDecorated(false);
    m_problems->setHeaderLabels(
        {QStringLiteral("Αρχείο"), QStringLiteral("Γραμμή"), QStringLiteral("Τι δεν πάει καλά")});
    m_problems->header()->resizeSection(0, 200);
    m_problems->header()->resizeSection(1, 70);
    // Activating a problem jumps to its file's tab and line.
    connect(m_problems, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        openProblem(item->data(0, FileRole).toString(), item->data(0, LineRole).toInt());
    });
    auto *dock = new QDockWidget(QStringLiteral("Προβλήματα του φακέλου"), this);
    dock->setObjectName(QStringLiteral("problemsDock"));
    dock->setWidget(m_problems);
    // The dock can be closed but not floated, so windowParts checks whether it is visible before
    // offering the list to F6.
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    // The dock stays hidden until checkKit fills it and shows it.
    dock->hide();

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    statusBar()->addWidget(m_status, 1);

    // Switching tabs hands undo and redo to that tab's stack and refreshes the tab titles, the
    // status and the tab-bound menu entries.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        if (GameTab *tab = currentTab())
            m_undoGroup->setActiveStack(tab->undoStack());
        updateState();
    });
    addMenus();
    resize(1100, 700);
    // openKit runs last because it uses m_content and m_copy, which the code above creates.
    openKit(kitDir);
}

void TeacherWindow::addMenus()
{
    // The order of these titles must match the Menu enum, because menu() indexes m_menus by the
    // enum's value.
    for (const char *title : {"&Αρχείο", "&Επεξεργασία", "&Παιχνίδι", "Π&ροβολή"})
        m_menus.append(menuBar()->addMenu(QString::fromUtf8(title)));
    const auto put = [this](Menu which, const char *name, const char *text) {
        // The QAction found here is added to a menu as well, so one action shows in both the tool
        // bar and the menu and shares the text set here.
        QAction *action = findChild<QAction *>(QString::fromLatin1(name));
        action->setText(QString::fromUtf8(text)); // the tool bar shows it without the &
        menu(which)->addAction(action);
    };
    put(Menu::File, "save", "&Αποθήκευση");
    put(Menu::File, "copyKit", "Αντί&γραφο για αλλαγές…");
    // Opening another folder, the recent ones, export, import and the program copied elsewhere.
    m_content = new ContentActions(this, menu(Menu::File));
    // This separator is set after ContentActions has added its entries. From then on,
    // addMenuAction and addSubMenu insert File entries before it, so Exit stays last.
    m_fileEnd = menu(Menu::File)->addSeparator();
    QAction *quit = menu(Menu::File)->addAction(QStringLiteral("Έ&ξοδος"), this, &QWidget::close);
    quit->setObjectName(QStringLiteral("quit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    put(Menu::Edit, "undo", "&Αναίρεση");
    put(Menu::Edit, "redo", "&Επανάληψη");
    menu(Menu::Edit)->addSeparator();
    // Each of these entries forwards to the current tab's own action of the same object name.
    addTabMenuAction(Menu::Edit, QStringLiteral("addRow"), QStringLiteral("&Νέα γραμμή"),
                     {QKeySequence(Qt::CTRL | Qt::Key_N)});
    addTabMenuAction(Menu::Edit, QStringLiteral("removeRows"), QStringLiteral("&Διαγραφή γραμμής"),
                     {QKeySequence(Qt::CTRL | Qt::Key_Delete)});
    addTabMenuAction(Menu::Edit, QStringLiteral("moveUp"), QStringLiteral("Γραμμή &πάνω"),
                     {QKeySequence(Qt::ALT | Qt::Key_Up)});
    addTabMenuAction(Menu::Edit, QStringLiteral("moveDown"), QStringLiteral("Γραμμή &κάτω"),
                     {QKeySequence(Qt::ALT | Qt::Key_Down)});

    addTabMenuAction(Menu::Game, QStringLiteral("worksheet"), QStringLiteral("&Φύλλο εργασίας…"),
                     {QKeySequence(Qt::CTRL | Qt::Key_P)});
    addTabMenuAction(Menu::Game, QStringLiteral("newPicture"), QStringLiteral("Νέα &εικόνα ΠΑΖΛ…"),
                     {});
    addTabMenuAction(Menu::Game, QStringLiteral("newPair"), QStringLiteral("Νέο &ζεύγος Διαφορών…"),
                     {});
    menu(Menu::Game)->addSeparator();
    put(Menu::Game, "tryKit", "&Δοκιμή στο πρόγραμμα");
    put(Menu::Game, "checkKit", "Έ&λεγχος όλου του φακέλου");

    // The index wraps around: with 4 tabs, going back from tab 0 gives (0 - 1 + 4) % 4 = 3.
    const auto switchTab = [this](int by) {
        if (m_tabs->count() > 0)
            m_tabs->setCurrentIndex((m_tabs->currentIndex() + by + m_tabs->count()) %
                                    m_tabs->count());
    };
    addMenuAction(Menu::View, QStringLiteral("nextGame"), QStringLiteral("&Επόμενο παιχνίδι"),
                  {QKeySequence(Qt::CTRL | Qt::Key_PageDown), QKeySequence(Qt::CTRL | Qt::Key_Tab)},
                  [switchTab] { switchTab(1); });
    addMenuAction(Menu::View, QStringLiteral("previousGame"),
                  QStringLiteral("&Προηγούμενο παιχνίδι"),
                  // The menu shows the first; Ctrl+Shift+Tab comes as Backtab.
                  {QKeySequence(Qt::CTRL | Qt::Key_PageUp),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)},
                  [switchTab] { switchTab(-1); });
    menu(Menu::View)->addSeparator();
    addMenuAction(Menu::View, QStringLiteral("nextPart"),
                  QStringLiteral("Επόμενο &μέρος του παραθύρου"), {QKeySequence(Qt::Key_F6)},
                  [this] { focusNextPart(1); });
    addMenuAction(Menu::View, QStringLiteral("previousPart"),
                  QStringLiteral("Προη&γούμενο μέρος του παραθύρου"),
                  {QKeySequence(Qt::SHIFT | Qt::Key_F6)}, [this] { focusNextPart(-1); });
}

QMenu *TeacherWindow::menu(Menu which) const
{
    return m_menus.value(int(which));
}

QAction *TeacherWindow::addMenuAction(Menu which, const QString &name, const QString &text,
                                      const QList<QKeySequence> &keys, std::function<void()> slot)
{
    auto *action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, std::move(slot));
    if (which == Menu::File && m_fileEnd)
        menu(which)->insertAction(m_fileEnd, action);
    else
        menu(which)->addAction(action);
    addAction(action); // its shortcut works with the menu bar closed, wherever the focus is
    return action;
}

QMenu *TeacherWindow::addSubMenu(Menu which, const QString &title)
{
    auto *sub = new QMenu(title, menu(which));
    if (which == Menu::File && m_fileEnd)
        menu(which)->insertMenu(m_fileEnd, sub);
    else
        menu(which)->addMenu(sub);
    return sub;
}

void TeacherWindow::addTabMenuAction(Menu which, const QString &action, const QString &text,
                                     const QList<QKeySequence> &keys)
{
    QAction *entry =
        addMenuAction(which, QStringLiteral("menu_") + action, text, keys, [this, action] {
            // Nothing happens when no tab is current, when the tab has no such action (its game
            // lacks the tool), or when that action is disabled.
            GameTab *tab = currentTab();
            QAction *own = tab ? tab->findChild<QAction *>(action) : nullptr;
            if (own && own->isEnabled())
                own->trigger();
        });
    // The pair is kept so that updateState can enable each entry only while the current tab's
    // action is enabled.
    m_tabActions.append({entry, action});
}

QList<QWidget *> TeacherWindow::windowParts() const
{
    // The F6 cycle holds the current tab's table and tool bar, then the main tool bar, then the
    // problems list, but the list only while its dock is shown.
    QList<QWidget *> parts;
    if (GameTab *tab = currentTab())
        parts << tab->view() << tab->toolBar();
    parts << m_mainToolBar;
    if (m_problems->parentWidget()->isVisible())
        parts << m_problems;
    return parts;
}

void TeacherWindow::focusNextPart(int by)
{
    const QList<QWidget *> parts = windowParts();
    if (parts.isEmpty())
        return;
    if (GameTab *tab = currentTab())
        tab->closeEditor();
    // The part holding the focus is found even when the focus is on a widget inside it. When no
    // part holds the focus, the cycle starts at the first part.
    int at = -1;
    for (int i = 0; i < parts.size() && at < 0; ++i)
        if (QWidget *focus = QApplication::focusWidget();
            focus && (focus == parts[i] || parts[i]->isAncestorOf(focus)))
            at = i;
    // With 4 parts and the focus in part 0, Shift+F6 (by -1) gives (0 - 1 + 4) % 4 = 3.
    const int next = at < 0 ? 0 : (at + by + parts.size()) % parts.size();
    QWidget *part = parts[next];
    if (auto *bar = qobject_cast<QToolBar *>(part)) {
        // Tool bar buttons take no focus of their own; here Tab walks them and Space presses.
        QToolButton *first = nullptr;
        for (QAction *action : bar->actions())
            if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action))) {
                button->setFocusPolicy(Qt::TabFocus);
                if (!first && button->isVisible() && button->isEnabled())
                    first = button;
            }
        // A tool bar with no visible, enabled button leaves the focus where it was.
        if (first)
            first->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    part->setFocus(Qt::ShortcutFocusReason);
    // The problems list gets a current item, so the keyboard has a row to act on at once.
    if (auto *list = qobject_cast<QTreeWidget *>(part);
        list && !list->currentItem() && list->topLevelItemCount() > 0)
        list->setCurrentItem(list->topLevelItem(0));
}

void TeacherWindow::openKit(const QString &kitDir)
{
    // The absolute path lets offerCopy compare folders such as mine != m_kitDir in one form.
    m_kitDir = QFileInfo(kitDir).absoluteFilePath();
    const KitWritable writable = canWriteKit(m_kitDir);
    // An empty reason means writable; elsewhere a non-empty m_readOnlyWhy is what marks the kit
    // read-only.
    m_readOnlyWhy = writable.ok ? QString() : writable.why;
    m_problems->clear();
    if (QWidget *dock = m_problems->parentWidget())
        dock->hide();
    // Every tab of the previous folder is removed and deleted, so all tabs are rebuilt for the
    // folder being opened.
    while (m_tabs->count() > 0) {
        QWidget *old = m_tabs->widget(0);
        m_tabs->removeTab(0);
        delete old;
    }
    // One tab per catalogue game, in catalogue order. Each tab receives the read-only reason along
    // with the folder.
    for (const CatalogueRow &game : catalogue()) {
        auto *tab = new GameTab(m_kitDir, game, m_readOnlyWhy, m_tabs);
        m_undoGroup->addStack(tab->undoStack());
        connect(tab, &GameTab::changed, this, &TeacherWindow::updateState);
        addGameActions(tab);
        m_tabs->addTab(tab, game.title);
    }
    // tab(0) is null when the catalogue is empty, and the group then has no active stack.
    m_undoGroup->setActiveStack(tab(0) ? tab(0)->undoStack() : nullptr);
    m_copy->setVisible(!m_readOnlyWhy.isEmpty());
    // Only folders that can be written are remembered.
    if (m_readOnlyWhy.isEmpty())
        rememberKitFolder(m_kitDir);
    m_content->kitOpened();
    m_save->setEnabled(m_readOnlyWhy.isEmpty());
    // The workshop's name follows, as the application's display name.
    setWindowTitle(native(m_kitDir) + QStringLiteral("[*]"));
    updateState();
}

void TeacherWindow::addGameActions(GameTab *tab)
{
    // The tools its game's row declares.
    const CatalogueRow &game = tab->game();
    const auto add = [&](const QString &text, const char *name, auto slot) {
        QAction *action =
            tab->toolBar()->addAction(text, this, [this, tab, slot] { (this->*slot)(tab); });
        action->setObjectName(QString::fromLatin1(name));
        // The worksheet tool stays enabled on a read-only tab because it only reads saved files.
        // The picture tools, which write into files/, are enabled only when the tab is editable.
        action->setEnabled(tab->isEditable() || slot == &TeacherWindow::printWorksheets);
    };
    // Which tools appear depends on the game's catalogue row. Their object names are the ones the
    // Game menu entries forward to.
    if (game.worksheet != SheetKind::None)
        add(QStringLiteral("Φύλλο εργασίας…"), "worksheet", &TeacherWindow::printWorksheets);
    switch (game.pictureTool) {
    case PictureTool::SquarePicture:
        add(QStringLiteral("Νέα εικόνα…"), "newPicture", &TeacherWindow::makePuzzlePicture);
        break;
    case PictureTool::DifferencePair:
        add(QStringLiteral("Νέο ζεύγος…"), "newPair", &TeacherWindow::makeDifferencePair);
        break;
    case PictureTool::None:
        break;
    }
}

void TeacherWindow::printWorksheets(GameTab *tab)
{
    if (!saveBefore(QStringLiteral("Τα φύλλα εργασίας γίνονται από τα αρχεία όπως είναι "
                                   "αποθηκευμένα.")))
        return;
    // The worksheets are built for the game's window and the lines selected in the tab.
    WorksheetDialog dialog(tab->game().window, m_kitDir, this, tab->selectedLines());
    dialog.exec();
}

void TeacherWindow::makePuzzlePicture(GameTab *tab)
{
    PuzzlePictureDialog dialog(tab->game(), m_kitDir, this);
    // choosePhoto comes first, so cancelling the file choice means the dialog is never shown.
    if (!dialog.choosePhoto() || dialog.exec() != QDialog::Accepted)
        return;
    // The picture is in files/ already; its line goes in through the safe save.
    tab->addEntry(dialog.fields());
    // The tab saves at once after adding the line, so the list on disk names the picture already
    // written.
    tab->save();
}

void TeacherWindow::makeDifferencePair(GameTab *tab)
{
    DifferencePairDialog dialog(tab->game(), m_kitDir, this);
    // As with the puzzle picture, declining the pictures skips the dialog, and the new line is
    // added and saved only on acceptance.
    if (!dialog.choosePictures() || dialog.exec() != QDialog::Accepted)
        return;
    tab->addEntry(dialog.fields());
    tab->save();
}

GameTab *TeacherWindow::tab(int index) const
{
    return qobject_cast<GameTab *>(m_tabs->widget(index));
}

GameTab *TeacherWindow::currentTab() const
{
    return qobject_cast<GameTab *>(m_tabs->currentWidget());
}

GameTab *TeacherWindow::tabForFile(const QString &file) const
{
    // A problem's file is matched exactly against each game's file name; the result is null when
    // no tab shows that file.
    for (int i = 0; i < m_tabs->count(); ++i)
        if (tab(i)->game().file == file)
            return tab(i);
    return nullptr;
}

QList<GameTab *> TeacherWindow::modifiedTabs() const
{
    QList<GameTab *> modified;
    // Read-only tabs are never counted, so they never cause a save prompt or the window's modified
    // mark.
    for (int i = 0; i < m_tabs->count(); ++i)
        if (tab(i)->isEditable() && tab(i)->isModified())
            modified.append(tab(i));
    return modified;
}

void TeacherWindow::updateState()
{
    for (int i = 0; i < m_tabs->count(); ++i) {
        GameTab *t = tab(i);
        // " *" is appended to the title of each modified tab.
        m_tabs->setTabText(i,
                           t->game().title + (t->isModified() ? QStringLiteral(" *") : QString()));
    }
    setWindowModified(!modifiedTabs().isEmpty());
    GameTab *current = currentTab();
    // Each forwarding menu entry mirrors the enabled state of the current tab's action of that
    // name, and is disabled when the tab has no such action.
    for (const auto &[entry, name] : std::as_const(m_tabActions)) {
        QAction *own = current ? current->findChild<QAction *>(name) : nullptr;
        entry->setEnabled(own && own->isEnabled());
    }
    if (!current) {
        m_status->clear();
        return;
    }
    QString text = current->statusText();
    // On a read-only kit the reason comes before the tab's own status text.
    if (!m_readOnlyWhy.isEmpty())
        text = QStringLiteral("Μόνο για ανάγνωση: ") + m_readOnlyWhy + QStringLiteral("   ") + text;
    m_status->setText(text);
}

bool TeacherWindow::saveAll()
{
    bool saved = true;
    for (GameTab *t : modifiedTabs()) {
        // Each modified tab is brought into view before it saves, so any question or failure it
        // shows is about the visible tab.
        m_tabs->setCurrentWidget(t); // the question or the failure is about the tab in view
        // save() is called before the &&, so every modified tab is tried even after one fails. The
        // result is false if any save failed.
        saved = t->save() && saved;
    }
    updateState();
    return saved;
}

bool TeacherWindow::saveBefore(const QString &why)
{
    if (modifiedTabs().isEmpty())
        return true;
    // Answering no still returns true, so the caller goes on with what is on disk. Only a failed
    // save after a yes returns false.
    if (!MessageBoxes::yesNo(this, why + QStringLiteral("\n\nΝα αποθηκευτούν πρώτα οι αλλαγές;")))
        return true;
    return saveAll();
}

void TeacherWindow::checkKit()
{
    if (!saveBefore(QStringLiteral("Ο έλεγχος διαβάζει τα αρχεία όπως είναι αποθηκευμένα.")))
        return;
    // The check runs synchronously, so the wait cursor covers it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const KitReport report = ::checkKit(Kit(m_kitDir));
    QApplication::restoreOverrideCursor();
    m_problems->clear();
    const auto add = [this](const DataProblem &problem, const QString &prefix) {
        auto *item = new QTreeWidgetItem(m_problems);
        item->setText(0, problem.file);
        if (problem.line > 0)
            item->setText(1, QString::number(problem.line));
        item->setText(2, prefix + problem.what);
        item->setToolTip(2, problem.what);
        item->setData(0, FileRole, problem.file);
        item->setData(0, LineRole, problem.line);
    };
    // Problems are listed first, then warnings with their prefix.
    for (const DataProblem &problem : report.problems)
        add(problem, QString());
    for (const DataProblem &warning : report.warnings)
        add(warning, QStringLiteral("προειδοποίηση: "));
    // An empty report still gets one row, which carries no file, so the list is never blank and
    // the current-item call below always has an item.
    if (report.problems.isEmpty() && report.warnings.isEmpty()) {
        auto *item = new QTreeWidgetItem(m_problems);
        item->setText(2, QStringLiteral("Κανένα πρόβλημα στον φάκελο."));
    }
    m_problems->parentWidget()->show();
    m_problems->setFocus(Qt::ShortcutFocusReason);
    m_problems->setCurrentItem(m_problems->topLevelItem(0));
    // The counts stay in the status bar for 10000 ms, that is, ten seconds.
    statusBar()->showMessage(QStringLiteral("Έλεγχος: %1.").arg(reportCounts(report)), 10000);
}

void TeacherWindow::openProblem(const QString &file, int line)
{
    GameTab *t = tabForFile(file);
    if (!t)
        return;
    m_tabs->setCurrentWidget(t);
    if (line > 0)
        t->showRow(line - 1);
    t->view()->setFocus();
}

void TeacherWindow::tryKit()
{
    if (!saveBefore(QStringLiteral("Το πρόγραμμα των παιδιών διαβάζει τα αρχεία όπως είναι "
                                   "αποθηκευμένα.")))
        return;
    // The children's program is looked for as diatrofi inside the kit folder.
    const QString program = QDir(m_kitDir).filePath(QStringLiteral("diatrofi"));
    // A file that cannot be executed and a start that fails give the same message. The program
    // runs detached, with the kit folder as its working directory.
    if (!QFileInfo(program).isExecutable() || !QProcess::startDetached(program, {}, m_kitDir))
        MessageBoxes::ok(this, QStringLiteral("Το πρόγραμμα «%1» δεν ξεκίνησε: δεν βρέθηκε ή δεν "
                                              "μπορεί να εκτελεστεί.")
                                   .arg(native(program)));
}

QString menuEntriesText(const QStringList &files)
{
    // The menu-entry files are joined with commas and shown with native separators.
    return QStringLiteral("Στο μενού των εφαρμογών υπάρχουν τώρα «Διατροφή – το υλικό μου» για τα "
                          "παιδιά και «Διατροφή: εργαστήρι – το υλικό μου» για εσάς (αρχεία %1).")
        .arg(QDir::toNativeSeparators(files.join(QStringLiteral(", "))));
}

QString TeacherWindow::chooseCopyFolder(const QString &proposed)
{
    // When m_chooseCopyFolder is set, it is called with the proposal in place of the dialog.
    if (m_chooseCopyFolder)
        return m_chooseCopyFolder(proposed);
    QDialog dialog(this);
    // Nothing proposed: the copy to another folder (a USB stick), not the one to change.
    dialog.setWindowTitle(proposed.isEmpty()
                              ? QStringLiteral("Αντιγραφή του προγράμματος σε άλλο φάκελο")
                              : QStringLiteral("Αντίγραφο για αλλαγές"));
    auto *text = new QLabel(QStringLiteral("Το αντίγραφο θα έχει όλο το πρόγραμμα και τα αρχεία "
                                           "του, ώστε να ξεκινάει και από εκεί (και από στικάκι "
                                           "USB ή κοινόχρηστο φάκελο).\nΦάκελος του αντιγράφου "
                                           "(νέος ή άδειος):"),
                            &dialog);
    auto *folder = new QLineEdit(native(proposed), &dialog);
    folder->setObjectName(QStringLiteral("copyFolder"));
    folder->setMinimumWidth(420);
    auto *browse = new QPushButton(QStringLiteral("Επιλογή…"), &dialog);
    connect(browse, &QPushButton::clicked, &dialog, [&dialog, folder] {
        const QString picked = QFileDialog::getExistingDirectory(
            &dialog, QStringLiteral("Φάκελος για το αντίγραφο"), QDir::homePath());
        if (picked.isEmpty())
            return;
        // A folder with files in it gets the copy in a new folder inside it.
        const QDir dir(picked);
        folder->setText(native(dir.isEmpty() ? picked : dir.filePath(QStringLiteral("Διατροφή"))));
    });
    auto *buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QStringLiteral("Αντιγραφή"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Άκυρο"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *row = new QHBoxLayout;
    row->addWidget(folder, 1);
    row->addWidget(browse);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // Cancelling returns an empty string, which both callers take as no copy.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // The text is trimmed of spaces and converted back to '/' separators.
    return QDir::fromNativeSeparators(folder->text().trimmed());
}

KitCopy TeacherWindow::copyWithProgress(const QString &folder)
{
    // The measured file count sets the bar's range. The callback clamps to it in case more files
    // are copied than were counted.
    const KitSize size = measureKit(m_kitDir);
    QProgressDialog progress(
        QStringLiteral("Αντιγραφή του προγράμματος στον φάκελο «%1»…").arg(native(folder)),
        QStringLiteral("Άκυρο"), 0, size.files, this);
    progress.setObjectName(QStringLiteral("copyProgress"));
    // The dialog is window-modal and appears only after 500 ms, so short copies do not show it.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    int copied = 0;
    const KitCopy copy = copyKit(m_kitDir, folder, [&](const QString &) {
        progress.setValue(std::min(++copied, size.files));
        // processEvents keeps the dialog painted and lets a click on Cancel register during the
        // copy; the callback returns false once Cancel has been pressed.
        QApplication::processEvents();
        return !progress.wasCanceled();
    });
    progress.close();
    // The failure is reported here, so callers only check ok.
    if (!copy.ok)
        MessageBoxes::ok(this, QStringLiteral("Το αντίγραφο δεν έγινε: %1").arg(copy.why));
    return copy;
}

void TeacherWindow::offerCopy()
{
    // The offer only applies to a read-only kit.
    if (m_readOnlyWhy.isEmpty())
        return;
    // Her copy from an earlier day: opened, not made again.
    const QString mine = defaultKitCopyFolder();
    // An earlier copy counts only if it is a writable folder other than this one and has a files
    // folder inside it.
    if (QFileInfo(mine).isDir() && mine != m_kitDir && canWriteKit(mine).ok &&
        QFileInfo(QDir(mine).filePath(QStringLiteral("files"))).isDir()) {
        if (MessageBoxes::yesNo(this, m_readOnlyWhy +
                                          QStringLiteral("\n\nΤο αντίγραφό σας υπάρχει ήδη στον "
                                                         "φάκελο «%1». Να ανοίξει εκείνο;")
                                              .arg(native(mine)))) {
            // Opening the existing copy ends the offer without copying.
            openKit(mine);
            return;
        }
    } else if (!MessageBoxes::yesNo(this, m_readOnlyWhy +
                                              QStringLiteral("\n\nΝα φτιαχτεί ένα αντίγραφο όλου "
                                                             "του προγράμματος σε φάκελο που "
                                                             "μπορείτε να αλλάζετε, και να "
                                                             "ανοίξει εκείνο;"))) {
        return;
    }
    // Reached after declining the existing copy or after agreeing to a new one; in both cases the
    // default folder is proposed.
    const QString folder = chooseCopyFolder(defaultKitCopyFolder());
    if (folder.isEmpty())
        return;
    const KitCopy copy = copyWithProgress(folder);
    if (!copy.ok)
        return;
    // The copy is opened before the menu entries are made, so if making them fails the copy is
    // still open and only the message's last paragraph changes.
    openKit(copy.folder);
    const MenuEntries entries = makeMenuEntries(copy.folder);
    MessageBoxes::ok(this, QStringLiteral("Το αντίγραφο είναι στον φάκελο «%1» και άνοιξε εδώ. Το "
                                          "πρόγραμμα των παιδιών με τις αλλαγές σας ξεκινάει από "
                                          "εκεί: %2\n\n%3")
                               .arg(native(copy.folder),
                                    native(QDir(copy.folder).filePath(QStringLiteral("diatrofi"))),
                                    entries.ok ? menuEntriesText(entries.files) : entries.why));
}

void TeacherWindow::copyElsewhere()
{
    // An empty proposal gives the dialog its other title and an empty folder field.
    const QString folder = chooseCopyFolder({});
    if (folder.isEmpty())
        return;
    // The folder is asked for before saving, so cancelling the folder choice leaves the changes
    // unsaved.
    if (!saveBefore(QStringLiteral("Το αντίγραφο παίρνει τα αρχεία όπως είναι αποθηκευμένα.")))
        return;
    const KitCopy copy = copyWithProgress(folder);
    // Unlike offerCopy, the current kit stays open unless the teacher agrees to open the copy.
    if (copy.ok &&
        MessageBoxes::yesNo(
            this, QStringLiteral("Το πρόγραμμα αντιγράφηκε στον φάκελο "
                                 "«%1» και ξεκινάει και από εκεί: %2"
                                 "\n\nΝα ανοίξει εδώ το αντίγραφο;")
                      .arg(native(copy.folder),
                           native(QDir(copy.folder).filePath(QStringLiteral("diatrofi"))))))
        openKit(copy.folder);
}

void TeacherWindow::closeEvent(QCloseEvent *event)
{
    if (GameTab *t = currentTab())
        t->closeEditor();
    // The list of modified tabs is taken after the cell editor is closed.
    const QList<GameTab *> modified = modifiedTabs();
    if (modified.isEmpty()) {
        event->accept();
        return;
    }
    QStringList files;
    for (GameTab *t : modified)
        files.append(QStringLiteral("%1 (%2)").arg(t->game().title, t->game().file));
    // Save closes the window only if every save succeeds; Cancel, like any other answer, keeps the
    // window open.
    switch (MessageBoxes::saveDiscardCancel(
        this, QStringLiteral("Οι αλλαγές δεν έχουν αποθηκευτεί: %1.\n\nΝα αποθηκευτούν πριν "
                             "κλείσει το εργαστήρι;")
                  .arg(files.join(QStringLiteral(", "))))) {
    case MessageBoxes::Choice::Save:
        if (saveAll())
            event->accept();
        else
            event->ignore();
        return;
    case MessageBoxes::Choice::Discard:
        event->accept();
        return;
    case MessageBoxes::Choice::Cancel:
        break;
    }
    event->ignore();
}
