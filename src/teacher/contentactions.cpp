/*
 * Runs the teacher window's file menu: opening a kit folder directly or from the recent list,
 * exporting and importing content archives, restoring a game's shipped lines, copying the program
 * and making menu entries. Import reads an archive, plans it against the open kit and lets the
 * user choose a mode per game in ImportDialog. It then writes the pictures to disk and pushes the
 * lines into each tab as one undoable macro. The optional choose hooks, when set, replace the file
 * and folder dialogs. The import, restore and menu-entry actions follow the window's read-only
 * reason.
 */
#include "teacher/contentactions.h"

#include "teacher/editcommands.h"
#include "teacher/gametab.h"
#include "teacher/model/kitplaces.h"
#include "teacher/rowstable.h"
#include "teacher/teacherwindow.h"
#include "ui/messageboxes.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// Used for every path shown in messages and menu text, so it appears with the platform's
// separators.
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Either "startup.html" or a "files" folder is enough; a folder with neither is refused.
bool isKitFolder(const QString &folder)
{
    const QDir kit(folder);
    return kit.exists() &&
           (kit.exists(QStringLiteral("startup.html")) || kit.exists(QStringLiteral("files")));
}

// What a file brings, game by game, and what to do with each: left out, its new lines added,
// or the game's content replaced.
class ImportDialog : public QDialog
{
public:
    ImportDialog(const ContentArchive &archive, const ImportPlan &plan, QWidget *parent)
        : QDialog(parent)
    {
        setObjectName(QStringLiteral("importDialog"));
        setWindowTitle(QStringLiteral("Εισαγωγή υλικού"));
        auto *layout = new QVBoxLayout(this);
        // Builds the heading: the title in quotes, or the untitled text, then the date in Greek
        // short format when valid, then the version when present.
        QString about = archive.title.isEmpty() ? QStringLiteral("Υλικό χωρίς τίτλο")
                                                : QStringLiteral("«%1»").arg(archive.title);
        if (archive.date.isValid())
            about += QStringLiteral(", ") +
                     QLocale(QLocale::Greek).toString(archive.date, QLocale::ShortFormat);
        if (!archive.version.isEmpty())
            about += QStringLiteral(" (Διατροφή %1)").arg(archive.version);
        layout->addWidget(new QLabel(
            about + QStringLiteral(".\nΤίποτα δεν γράφεται πριν πατήσετε «Εισαγωγή», και ως την "
                                   "αποθήκευση κάθε αλλαγή αναιρείται. Εικόνα με όνομα που έχει "
                                   "ήδη άλλη εικόνα παίρνει νέο όνομα."),
            this));
        auto *grid = new QGridLayout;
        int row = 0;
        for (const ImportGame &game : plan.games) {
            auto *title = new QLabel(QStringLiteral("<b>%1</b>").arg(game.game->title), this);
            auto *what = new QLabel(plan.summary(game), this);
            what->setWordWrap(true);
            auto *mode = new QComboBox(this);
            mode->setObjectName(QStringLiteral("mode_") + game.game->window);
            mode->setAccessibleName(game.game->title);
            mode->addItem(QStringLiteral("Να μη μπει"));
            mode->addItem(QStringLiteral("Προσθήκη των νέων γραμμών"));
            mode->addItem(QStringLiteral("Αντικατάσταση όλου του αρχείου"));
            // A game with no new lines starts as left out (index 0), and any other game starts as
            // "add" (index 1); "replace" is never preselected.
            mode->setCurrentIndex(game.newLines.isEmpty() ? 0 : 1);
            // The buddy lets the label's mnemonic move focus to this game's combo box.
            title->setBuddy(mode);
            grid->addWidget(title, row, 0);
            grid->addWidget(what, row, 1);
            grid->addWidget(mode, row, 2);
            // Keyed by the game's data file, which is also the key modes() returns and applyImport
            // looks up.
            m_modes.insert(game.game->file, mode);
            ++row;
        }
        grid->setColumnStretch(1, 1);
        layout->addLayout(grid);
        auto *buttons = new QDialogButtonBox(this);
        buttons->addButton(QStringLiteral("Εισαγωγή"), QDialogButtonBox::AcceptRole)
            ->setObjectName(QStringLiteral("importButton"));
        buttons->addButton(QStringLiteral("Άκυρο"), QDialogButtonBox::RejectRole);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
        // 720 pixels wide, and as tall as the rows need.
        resize(720, sizeHint().height());
    }

    // Games left at index 0 are left out of the map entirely; index 1 gives Add and index 2 gives
    // Replace. Three games set to 0, 1 and 2 give two entries.
    QMap<QString, ImportMode> modes() const
    {
        QMap<QString, ImportMode> chosen;
        for (auto it = m_modes.begin(); it != m_modes.end(); ++it)
            if (it.value()->currentIndex() > 0)
                chosen.insert(it.key(), it.value()->currentIndex() == 1 ? ImportMode::Add
                                                                        : ImportMode::Replace);
        return chosen;
    }

private:
    QMap<QString, QComboBox *> m_modes;
};

} // namespace

// Builds the file menu; each action gets an object name, so it can be found by name.
ContentActions::ContentActions(TeacherWindow *window, QMenu *menu)
    : QObject(window), m_window(window)
{
    menu->setObjectName(QStringLiteral("fileMenu"));
    QAction *open =
        menu->addAction(QStringLiteral("Ά&νοιγμα φακέλου…"), this, &ContentActions::openFolder);
    open->setObjectName(QStringLiteral("openFolder"));
    open->setShortcut(QKeySequence::Open);
    // Refilled on every aboutToShow, so the list is current when the submenu opens.
    m_recent = menu->addMenu(QStringLiteral("Πρόσφα&τοι φάκελοι"));
    m_recent->setObjectName(QStringLiteral("recentFolders"));
    connect(m_recent, &QMenu::aboutToShow, this, &ContentActions::fillRecent);
    menu->addSeparator();
    m_import =
        menu->addAction(QStringLiteral("Ε&ισαγωγή υλικού…"), this, &ContentActions::importContent);
    m_import->setObjectName(QStringLiteral("importContent"));
    menu->addAction(QStringLiteral("Εξαγωγή &υλικού…"), this, &ContentActions::exportContent)
        ->setObjectName(QStringLiteral("exportContent"));
    m_restore = menu->addAction(QStringLiteral("Επανα&φορά του αρχικού υλικού"), this,
                                &ContentActions::restoreOriginal);
    m_restore->setObjectName(QStringLiteral("restoreOriginal"));
    menu->addSeparator();
    // Connected straight to the window, which does the copying itself.
    QAction *copy = menu->addAction(QStringLiteral("Αντιγραφή του προγράμματος σε άλλο φά&κελο…"),
                                    window, &TeacherWindow::copyElsewhere);
    copy->setObjectName(QStringLiteral("copyElsewhere"));
    m_menuEntries = menu->addAction(QStringLiteral("Καταχωρίσεις στο &μενού εφαρμογών"), this,
                                    &ContentActions::makeMenuEntries);
    m_menuEntries->setObjectName(QStringLiteral("menuEntries"));
    // Filled once here, so the submenu's enabled state is right before it is first opened.
    fillRecent();
}

void ContentActions::kitOpened()
{
    // The installed program has the system's own entries.
    m_menuEntries->setEnabled(m_window->readOnlyReason().isEmpty());
    // All three actions follow the same check, so a read-only kit cannot be changed by import or
    // restore.
    m_import->setEnabled(m_window->readOnlyReason().isEmpty());
    m_restore->setEnabled(m_window->readOnlyReason().isEmpty());
    fillRecent();
}

void ContentActions::fillRecent()
{
    // Rebuilt from scratch each time; each entry gets the mnemonic &1, &2 and so on by position.
    m_recent->clear();
    const QStringList recent = recentKitFolders();
    for (int i = 0; i < recent.size(); ++i) {
        QAction *action =
            m_recent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(native(recent[i])), this,
                                [this, folder = recent[i]] { openOther(folder); });
        action->setObjectName(QStringLiteral("recent%1").arg(i + 1));
    }
    m_recent->setEnabled(!recent.isEmpty());
}

void ContentActions::openFolder()
{
    // The test hook, when set, stands in for the dialog. The dialog starts in the folder that
    // contains the current kit. A cancelled choice is empty and does nothing.
    const QString folder = m_chooseFolder
                               ? m_chooseFolder()
                               : QFileDialog::getExistingDirectory(
                                     m_window, QStringLiteral("Φάκελος του προγράμματος Διατροφή"),
                                     QFileInfo(m_window->kitDir()).absolutePath());
    if (!folder.isEmpty())
        openOther(folder);
}

void ContentActions::openOther(const QString &kitDir)
{
    // A wrong folder is refused before the unsaved-changes question, so it never triggers a save.
    if (!isKitFolder(kitDir)) {
        MessageBoxes::ok(m_window, QStringLiteral("Ο φάκελος «%1» δεν είναι φάκελος του "
                                                  "προγράμματος Διατροφή: δεν έχει ούτε "
                                                  "startup.html ούτε φάκελο files.")
                                       .arg(native(kitDir)));
        return;
    }
    if (m_window->isWindowModified()) {
        switch (MessageBoxes::saveDiscardCancel(
            m_window, QStringLiteral("Οι αλλαγές δεν έχουν αποθηκευτεί.\n\nΝα αποθηκευτούν πριν "
                                     "ανοίξει ο φάκελος «%1»;")
                          .arg(native(kitDir)))) {
        case MessageBoxes::Choice::Save:
            // If saving fails, the current kit stays open with its edits.
            if (!m_window->saveAll())
                return;
            break;
        case MessageBoxes::Choice::Discard:
            break;
        case MessageBoxes::Choice::Cancel:
            return;
        }
    }
    m_window->openKit(kitDir);
    if (!m_window->readOnlyReason().isEmpty())
        m_window->offerCopy(); // as when the workshop starts on it
}

void ContentActions::makeMenuEntries()
{
    // One message either way: the list of files made, or the reason it failed.
    const MenuEntries entries = ::makeMenuEntries(m_window->kitDir());
    MessageBoxes::ok(m_window, entries.ok ? menuEntriesText(entries.files) : entries.why);
}

void ContentActions::exportContent()
{
    // Export reads the files on disk, so it stops unless they are saved first or the user accepts
    // them as saved.
    if (!m_window->saveBefore(QStringLiteral("Η εξαγωγή παίρνει τα αρχεία όπως είναι "
                                             "αποθηκευμένα.")))
        return;
    QString title;
    QString path;
    if (m_chooseExport) {
        // The hook returns the path and fills in the title through the pointer.
        path = m_chooseExport(&title);
    } else {
        bool ok = false;
        title = QInputDialog::getText(m_window, QStringLiteral("Εξαγωγή υλικού"),
                                      QStringLiteral("Τίτλος του υλικού (για όποιον το πάρει):"),
                                      QLineEdit::Normal, QString(), &ok);
        // Cancelling the title dialog stops the export; an empty title is accepted.
        if (!ok)
            return;
        path = QFileDialog::getSaveFileName(
            m_window, QStringLiteral("Αρχείο του υλικού"),
            QDir::home().filePath(QStringLiteral("Διατροφή-υλικό.zip")),
            QStringLiteral("Υλικό της Διατροφής (*.zip)"));
        // ".zip" is added only when missing, ignoring case: "υλικό" becomes "υλικό.zip", while
        // "a.ZIP" is kept as it is.
        if (!path.isEmpty() && !path.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive))
            path += QStringLiteral(".zip");
    }
    if (path.isEmpty())
        return;
    // The wait cursor covers only the export and is restored before any message box.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ContentExport done = ::exportContent(m_window->kitDir(), path, title.trimmed());
    QApplication::restoreOverrideCursor();
    if (!done.ok) {
        MessageBoxes::ok(m_window, done.why);
        return;
    }
    // The size is rounded up to whole KB: 1 byte gives 1, 1024 gives 1 and 1025 gives 2.
    QString text = QStringLiteral("Το υλικό γράφτηκε στο αρχείο «%1» (%2 KB, με %3 εικόνες). Στον "
                                  "άλλο υπολογιστή ανοίγει με «Εισαγωγή υλικού…».")
                       .arg(native(path))
                       .arg((done.bytes + 1023) / 1024)
                       .arg(done.pictures);
    // Pictures that could not be found are named, but the export still counts as done.
    if (!done.missing.isEmpty())
        text += QStringLiteral("\n\nΔεν βρέθηκαν και έμειναν έξω οι εικόνες: %1.")
                    .arg(done.missing.join(QStringLiteral(", ")));
    MessageBoxes::ok(m_window, text);
}

void ContentActions::importContent()
{
    // Returns silently on a read-only kit, even if called with the action disabled.
    if (!m_window->readOnlyReason().isEmpty())
        return;
    const QString path = m_chooseImport
                             ? m_chooseImport()
                             : QFileDialog::getOpenFileName(
                                   m_window, QStringLiteral("Αρχείο υλικού για εισαγωγή"),
                                   QDir::homePath(), QStringLiteral("Υλικό της Διατροφής (*.zip)"));
    if (path.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ContentArchive archive = readContentArchive(path);
    // A plan is made only for an archive that was read; otherwise an empty plan stands in until
    // the error is shown.
    const ImportPlan plan = archive.ok ? planImport(archive, m_window->kitDir()) : ImportPlan();
    QApplication::restoreOverrideCursor();
    if (!archive.ok) {
        MessageBoxes::ok(m_window, archive.why);
        return;
    }
    ImportDialog dialog(archive, plan, m_window);
    // Rejecting the dialog returns before anything is written.
    if (dialog.exec() != QDialog::Accepted)
        return;
    applyImport(plan, dialog.modes());
}

// Keeps only the games with a chosen mode whose tab exists and is editable. It returns false when
// none are left or the pictures fail, and true after the lines are in place.
bool ContentActions::applyImport(const ImportPlan &plan, const QMap<QString, ImportMode> &modes)
{
    QList<const ImportGame *> games;
    for (const ImportGame &game : plan.games)
        if (modes.contains(game.game->file) && m_window->tabForFile(game.game->file) &&
            m_window->tabForFile(game.game->file)->isEditable())
            games.append(&game);
    if (games.isEmpty())
        return false;
    // Pictures are written before any line changes, so a failure here leaves every tab as it was.
    const PicturesWritten pictures = writeImportPictures(plan, games, m_window->kitDir());
    if (!pictures.ok) {
        MessageBoxes::ok(m_window, QStringLiteral("Το υλικό δεν εισήχθη: %1").arg(pictures.why));
        return false;
    }
    QStringList done;
    for (const ImportGame *game : games) {
        GameTab *tab = m_window->tabForFile(game->game->file);
        const bool replace = modes.value(game->game->file) == ImportMode::Replace;
        // Replace brings all of the archive's lines for the game; Add brings only the lines marked
        // as new.
        const QStringList &lines = replace ? game->lines : game->newLines;
        putLines(tab, lines, replace,
                 replace ? QStringLiteral("αντικατάσταση από εισαγωγή")
                         : QStringLiteral("προσθήκη από εισαγωγή"));
        done.append(QStringLiteral("%1: %2 γραμμές").arg(game->game->title).arg(lines.size()));
    }
    // Switches to the first imported game's tab, so the user sees the result.
    m_window->tabs()->setCurrentWidget(m_window->tabForFile(games.first()->game->file));
    // Shown for 15 seconds; the changes stay unsaved until the user saves.
    m_window->statusBar()->showMessage(
        QStringLiteral("Εισαγωγή (%1, %2 νέες εικόνες): αποθηκεύεται με «Αποθήκευση» και ως τότε "
                       "αναιρείται.")
            .arg(done.join(QStringLiteral(", ")))
            .arg(pictures.written.size()),
        15000);
    return true;
}

void ContentActions::putLines(GameTab *tab, const QStringList &lines, bool replace,
                              const QString &what)
{
    // Any open cell editor is closed before rows are added or removed under it.
    tab->closeEditor();
    RowsTable *table = tab->table();
    // Everything below goes into one macro, so a single undo reverts the whole import or restore.
    tab->undoStack()->beginMacro(what);
    if (replace)
        for (int row = table->rowCount() - 1; row >= 0; --row)
            tab->undoStack()->push(new RemoveRowCommand(table, row));
    for (const QString &line : lines) {
        // Each line goes into a new row appended at the end, so the lines keep their order.
        const int row = table->rowCount();
        tab->undoStack()->push(new InsertRowCommand(table, row));
        tab->undoStack()->push(new EditCommand(table, row, -1, line));
        table->endTyping();
    }
    tab->undoStack()->endMacro();
}

void ContentActions::restoreOriginal()
{
    GameTab *tab = m_window->currentTab();
    // Acts only on the current tab, and only when it is editable.
    if (!tab || !tab->isEditable())
        return;
    const ShippedFile shipped = shippedOriginal(m_window->kitDir(), tab->game());
    // If the kit has no shipped original for this game, the reason names the path that was looked
    // for.
    if (!shipped.ok) {
        MessageBoxes::ok(m_window, QStringLiteral("Το αρχικό αρχείο του παιχνιδιού «%1» δεν "
                                                  "υπάρχει σε αυτόν τον φάκελο (%2).")
                                       .arg(tab->game().title, native(shipped.path)));
        return;
    }
    // Nothing changes unless the user confirms the replacement.
    if (!MessageBoxes::yesNo(
            m_window, QStringLiteral("Το παιχνίδι «%1» να πάρει ξανά το αρχικό υλικό του "
                                     "προγράμματος; Οι γραμμές του τώρα αντικαθίστανται και "
                                     "αποθηκεύονται· το αρχείο όπως είναι τώρα μένει ως %2.bak, "
                                     "και η «Αναίρεση» το φέρνει πίσω.")
                          .arg(tab->game().title, tab->game().file)))
        return;
    // The restore replaces every row and then saves; the message appears only when the save
    // succeeds.
    putLines(tab, shipped.lines, true, QStringLiteral("επαναφορά του αρχικού υλικού"));
    if (tab->save())
        m_window->statusBar()->showMessage(
            QStringLiteral("Το «%1» έχει ξανά το αρχικό υλικό.").arg(tab->game().title), 10000);
}
