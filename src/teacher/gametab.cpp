/*
 * One tab of the workshop. It opens a game's file as a GameFile and shows it through a RowsTable
 * model in a table view, with FieldDelegate editors. Toolbar actions become undo commands on the
 * tab's own QUndoStack. The table's fileChanged signal and the stack's clean state drive the tab's
 * changed signal, its row spans and the current row's verdict. A file that cannot change gets no
 * undo stack and disabled row actions, with a banner saying why; converting a UTF-16 file makes it
 * editable. Saving retries through the possible outcomes, and adding rows watches how many lines
 * the game reads.
 */
#include "teacher/gametab.h"

#include "check/kitcheck.h"
#include "core/modules.h"
#include "teacher/editcommands.h"
#include "teacher/fielddelegate.h"
#include "teacher/rowstable.h"
#include "ui/messageboxes.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The width a column of the kind needs; texts take what is left as well.
int columnWidth(FieldKind kind)
{
    // Base widths in pixels. fitColumns widens text columns from what is left, and 150 covers a
    // kind not listed.
    switch (kind) {
    case FieldKind::Text:
        return 160;
    case FieldKind::GameWord:
    case FieldKind::Picture:
        return 180;
    case FieldKind::Answer:
        return 70;
    case FieldKind::Number:
        return 60;
    }
    return 150;
}

// The game's picture check in kit, remembered for each picture while its file stays as it was: a
// keystroke reads the file's lines again through the game's reader, not its pictures.
PictureCheck rememberedPictureCheck(const Kit &kit, PictureCheck check)
{
    // For each file name, what was last seen on disk and the check's answer then.
    struct Seen
    {
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;
        std::optional<DataProblem> problem;
    };
    // Shared, so every copy of the returned function uses one cache.
    auto seen = std::make_shared<QHash<QString, Seen>>();
    return [kit, check = std::move(check), seen](const QString &file) {
        if (file.contains(QChar(0)))
            return check(file); // no file has such a name: the check says so, nothing is asked
        // The check runs again only when existence, size or modification time change. An unchanged
        // picture returns its stored problem between keystrokes, while one replaced with a new
        // size is checked afresh.
        const QFileInfo info(kit.path(findKitFile(kit, file)));
        const Seen now{info.exists(), info.size(), info.lastModified(), {}};
        auto known = seen->find(file);
        if (known == seen->end() || known->exists != now.exists || known->size != now.size ||
            known->modified != now.modified) {
            // insert replaces the old entry; its problem is filled in just after.
            known = seen->insert(file, now);
            known->problem = check(file);
        }
        return known->problem;
    };
}
// The verdict column: "✔ Παίζεται" and the start of a reason; the whole one is in its tip and
// under the table.
constexpr int VerdictWidth = 200;

QString fileName(const GameFile &file)
{
    return file.game()->file;
}

} // namespace

GameTab::GameTab(const QString &kitDir, const CatalogueRow &game, const QString &readOnlyWhy,
                 QWidget *parent)
    : QWidget(parent), m_file(GameFile::open(kitDir, game)), m_undo(new QUndoStack(this))
{
    setObjectName(game.window);
    // The rows as the game reads them, its pictures too, with the checker's warnings.
    const Kit kit(kitDir);
    // The checks capture kit by value, so they outlive this constructor.
    m_file.setChecks(rememberedPictureCheck(kit, gamePictureCheck(kit, game)),
                     [kit](const CatalogueRow &row, const QStringList &fields) {
                         return lineWarnings(kit, row, fields);
                     });
    // A reason from the file itself wins over the caller's, and the tab is editable only with
    // none. A read-only table gets no undo stack; convertToUtf8 gives it one later.
    m_readOnlyReason = m_file.isReadOnly() ? m_file.readOnlyReason() : readOnlyWhy;
    m_editable = m_readOnlyReason.isEmpty();
    m_table = new RowsTable(m_file, m_editable ? m_undo : nullptr, this);

    m_banner = new QLabel(this);
    m_banner->setObjectName(QStringLiteral("readOnlyReason"));
    m_banner->setWordWrap(true);
    m_banner->setTextFormat(Qt::PlainText);
    m_banner->setStyleSheet(QStringLiteral(
        "QLabel { background: #fbe8b0; color: black; padding: 6px; border: 1px solid #d9b44a; }"));
    m_banner->setText(
        QStringLiteral("Το αρχείο %1 δεν αλλάζει εδώ: %2").arg(fileName(m_file), m_readOnlyReason));
    m_convert = new QPushButton(QStringLiteral("Μετατροπή σε UTF-8…"), this);
    m_convert->setObjectName(QStringLiteral("convertToUtf8"));
    // The button appears only for a UTF-16 file that the caller does not hold read-only for
    // another reason.
    m_convert->setVisible(m_file.isUtf16() && readOnlyWhy.isEmpty());
    connect(m_convert, &QPushButton::clicked, this, &GameTab::convertToUtf8);
    m_banner->setVisible(!m_editable);
    // An editable file with mixed encodings reuses the banner as a warning. Unchanged lines keep
    // their old bytes.
    if (m_editable && !m_file.mixedEncoding().isEmpty()) {
        m_banner->setText(QStringLiteral("Προσοχή, %1: %2 Οι γραμμές που δεν αλλάζετε γράφονται "
                                         "όπως ήταν· όσες αλλάζετε ή προσθέτετε, σε %3.")
                              .arg(fileName(m_file), m_file.mixedEncoding(),
                                   encodingName(m_file.format().encoding)));
        m_banner->setVisible(true);
    }

    m_toolBar = new QToolBar(game.title, this);
    m_toolBar->setObjectName(QStringLiteral("tabToolBar"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Each action is enabled only when the tab is editable, and it is kept in m_rowActions so
    // convertToUtf8 can enable it later.
    const auto addRowAction = [this](const QString &name, const QString &text,
                                     const QKeySequence &key, auto slot) {
        QAction *action = m_toolBar->addAction(text, this, slot);
        action->setObjectName(name);
        // The key is the window's menu entry's, which works wherever the focus is.
        action->setToolTip(
            QStringLiteral("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText)));
        action->setEnabled(m_editable);
        m_rowActions.append(action);
    };
    addRowAction(QStringLiteral("addRow"), QStringLiteral("Νέα γραμμή"),
                 QKeySequence(Qt::CTRL | Qt::Key_N), [this] { addRow(); });
    addRowAction(QStringLiteral("removeRows"), QStringLiteral("Διαγραφή"),
                 QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { removeSelectedRows(); });
    addRowAction(QStringLiteral("moveUp"), QStringLiteral("Πάνω"),
                 QKeySequence(Qt::ALT | Qt::Key_Up), [this] { moveCurrentRow(-1); });
    addRowAction(QStringLiteral("moveDown"), QStringLiteral("Κάτω"),
                 QKeySequence(Qt::ALT | Qt::Key_Down), [this] { moveCurrentRow(1); });
    m_toolBar->addSeparator();

    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("rows"));
    m_view->setAccessibleName(QStringLiteral("Γραμμές του αρχείου %1").arg(fileName(m_file)));
    m_view->setModel(m_table);
    m_view->setItemDelegate(new FieldDelegate(m_table, m_view));
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    // AnyKeyPressed lets typing on a cell start its editor straight away.
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    m_view->setWordWrap(false);
    // The view's filter catches Delete; the viewport's catches resizes.
    m_view->installEventFilter(this);
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 10);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->horizontalHeader()->setStretchLastSection(false);
    m_view->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    m_view->viewport()->installEventFilter(this); // the columns fitted to its width
    fitColumns();

    // The whole verdict of the current row, which the column may cut short.
    m_rowVerdict = new QLabel(this);
    m_rowVerdict->setObjectName(QStringLiteral("rowVerdict"));
    m_rowVerdict->setWordWrap(true);
    m_rowVerdict->setTextFormat(Qt::PlainText);
    m_rowVerdict->setMinimumHeight(2 * m_rowVerdict->fontMetrics().lineSpacing() + 4);
    m_rowVerdict->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_banner);
    layout->addWidget(m_convert, 0, Qt::AlignLeft);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_rowVerdict);

    // One signal feeds both the window, through changed, and this tab's spans and verdict.
    connect(m_table, &RowsTable::fileChanged, this, &GameTab::changed);
    connect(m_table, &RowsTable::fileChanged, this, [this] {
        updateSpans();
        updateRowVerdict();
    });
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &GameTab::updateRowVerdict);
    connect(m_view->horizontalHeader(), &QHeaderView::sectionResized, this,
            &GameTab::updateRowVerdict);
    // The first spans and verdict, since fileChanged has not fired yet.
    updateSpans();
    updateRowVerdict();
    // Reaching or leaving the clean point changes isModified, so that is announced as well.
    connect(m_undo, &QUndoStack::cleanChanged, this, &GameTab::changed);
}

GameTab::~GameTab()
{
    // Nothing is told of the tab's end (its undo stack's last signals would reach a tab that is
    // half gone), and the view and an editor still open go first, while the table and the file
    // they show live.
    m_undo->disconnect(this);
    blockSignals(true);
    // A view being taken apart still sends its events: none reaches a tab half gone.
    m_view->removeEventFilter(this);
    m_view->viewport()->removeEventFilter(this);
    // The view is deleted here, before QWidget's destructor deletes the remaining children, among
    // them the table made before it.
    delete m_view;
}

bool GameTab::isModified() const
{
    // The commands put rows back exactly, so the stack at its clean point is the file as saved.
    return m_file.isModified() && !m_undo->isClean();
}

QString GameTab::statusText() const
{
    // The file name and encoding are added only when the file is writable.
    QString text = m_file.summary();
    if (!m_file.isReadOnly())
        text += QStringLiteral("   Αρχείο %1, κωδικοποίηση %2.")
                    .arg(fileName(m_file), encodingName(m_file.format().encoding));
    return text;
}

bool GameTab::save()
{
    // Any open editor is committed and closed before the file is written.
    closeEditor();
    // A read-only or unchanged tab counts as saved, so the caller goes on.
    if (!m_editable)
        return true;
    if (!m_file.isModified())
        return true;
    GameFile::SaveOptions options;
    // Each answer widens the options, and the save is tried again. An option is set at most once,
    // and a status that returns with its option already set ends the loop with false. Example:
    // NeedsUtf8, yes; ChangedOnDisk, yes; Saved.
    for (;;) {
        const GameFile::SaveResult result = m_file.save(options);
        switch (result.status) {
        case GameFile::SaveStatus::Saved:
            // The save point is where undo returns to a clean, unmodified tab.
            m_undo->setClean();
            emit changed();
            return true;
        case GameFile::SaveStatus::NeedsUtf8:
            if (options.toUtf8 ||
                !MessageBoxes::yesNo(
                    this,
                    QStringLiteral("Οι χαρακτήρες «%1» δεν γράφονται στην κωδικοποίηση %3 "
                                   "του αρχείου %2.\n\n"
                                   "Να γραφτεί το αρχείο σε %4; Το πρόγραμμα το διαβάζει "
                                   "το ίδιο καλά, ένας παλιός επεξεργαστής κειμένου ίσως όχι.")
                        .arg(result.why, fileName(m_file), encodingName(m_file.format().encoding),
                             encodingName(TextEncoding::Utf8))))
                return false;
            options.toUtf8 = true;
            break;
        case GameFile::SaveStatus::ChangedOnDisk:
            if (options.overwriteChanged ||
                !MessageBoxes::yesNo(
                    this, QStringLiteral("Το αρχείο %1 άλλαξε στον δίσκο από άλλο πρόγραμμα αφού "
                                         "ανοίχτηκε εδώ.\n\nΝα αντικατασταθεί με όσα βλέπετε "
                                         "εδώ; Οι αλλαγές του άλλου προγράμματος θα χαθούν.")
                              .arg(fileName(m_file))))
                return false;
            options.overwriteChanged = true;
            break;
        case GameFile::SaveStatus::DeletedOnDisk:
            // A deleted file shares overwriteChanged with a changed one: one yes covers both.
            if (options.overwriteChanged ||
                !MessageBoxes::yesNo(
                    this, QStringLiteral("Το αρχείο %1 διαγράφηκε από τον δίσκο αφού ανοίχτηκε "
                                         "εδώ.\n\nΝα γραφτεί ξανά με όσα βλέπετε εδώ;")
                              .arg(fileName(m_file))))
                return false;
            options.overwriteChanged = true;
            break;
        case GameFile::SaveStatus::Failed:
            MessageBoxes::ok(this, QStringLiteral("Το αρχείο %1 δεν αποθηκεύτηκε: %2\n\nΟι "
                                                  "αλλαγές σας μένουν εδώ και το αρχείο στον "
                                                  "δίσκο είναι όπως ήταν.")
                                       .arg(fileName(m_file), result.why));
            return false;
        }
    }
}

void GameTab::closeEditor()
{
    // Every keystroke is in the table already; closing the editor keeps it from holding a text
    // that an undo or a save has since passed by.
    if (QWidget *editor = m_view->indexWidget(m_view->currentIndex())) {
        // The view handles these two signals: the text goes to the model and the editor is
        // destroyed, which ends the typing session.
        emit m_view->itemDelegate()->commitData(editor);
        emit m_view->itemDelegate()->closeEditor(editor);
    }
}

bool GameTab::eventFilter(QObject *watched, QEvent *event)
{
    // Every viewport resize fits the columns again.
    if (watched == m_view->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    // A plain Delete with no editor open clears cells. With an editor open, the key goes to the
    // editor.
    if (watched == m_view && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete &&
        static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier &&
        !m_view->indexWidget(m_view->currentIndex())) {
        clearSelectedCells();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void GameTab::clearSelectedCells()
{
    QModelIndexList cells = m_view->selectionModel()->selectedIndexes();
    // With nothing selected, the current cell is cleared.
    if (cells.isEmpty() && m_view->currentIndex().isValid())
        cells.append(m_view->currentIndex());
    // One macro makes a single undo step; cells that cannot be edited are skipped.
    m_undo->beginMacro(QStringLiteral("άδειασμα κελιών"));
    for (const QModelIndex &index : std::as_const(cells))
        if (m_table->flags(index) & Qt::ItemIsEditable)
            m_table->setData(index, QString(), Qt::EditRole);
    m_undo->endMacro();
    m_table->endTyping(); // what is typed next in the cell is a step of its own
}

void GameTab::fitColumns()
{
    const QList<LineField> &fields = m_file.game()->shape.fields;
    // Measured in bold, which some styles draw the titles in.
    QFont bold = m_view->horizontalHeader()->font();
    bold.setBold(true);
    const QFontMetrics header(bold);
    // The header margin on both sides plus 12 pixels of slack.
    const int padding = 2 * m_view->style()->pixelMetric(QStyle::PM_HeaderMargin) + 12;
    int fixed = 0;
    int shares = 0;
    QList<int> widths;
    for (int column = 0; column < fields.size(); ++column) {
        // Never narrower than its title.
        const int width = qMax(columnWidth(fields[column].kind),
                               header.horizontalAdvance(fields[column].title) + padding);
        widths.append(width);
        // Example: text columns 0, 1 and 2 give 4 shares. With spare 601, columns 2 and 1 get 150
        // each, and column 0 gets the 301 left.
        if (fields[column].kind == FieldKind::Text)
            shares += column == 0 ? 2 : 1; // a question before its answers
        else
            fixed += width;
    }
    const int verdict =
        qMax(VerdictWidth,
             header.horizontalAdvance(
                 m_table->headerData(m_table->verdictColumn(), Qt::Horizontal, Qt::DisplayRole)
                     .toString()) +
                 padding);
    // spare may be negative in a narrow view. Then each column keeps its minimum and the view
    // scrolls.
    const int spare = m_view->viewport()->width() - fixed - verdict;
    int left = spare;
    for (int column = fields.size() - 1; column >= 0; --column) {
        if (fields[column].kind == FieldKind::Text && shares > 0) {
            // The first text column (column 0 or the only one) takes what division leaves.
            const int share = column == 0 ? left : spare / shares;
            widths[column] = qMax(widths[column], share);
            left -= share;
        }
        m_view->setColumnWidth(column, widths[column]);
    }
    m_view->setColumnWidth(m_table->verdictColumn(), verdict);
    // With no text to widen, the verdict takes what is left.
    m_view->horizontalHeader()->setStretchLastSection(shares == 0);
}

void GameTab::updateRowVerdict()
{
    const int row = currentRow();
    // With no current cell, the label is cleared.
    if (row < 0) {
        m_rowVerdict->clear();
        return;
    }
    QString text = QStringLiteral("Γραμμή %1: %2").arg(row + 1).arg(m_table->verdictText(row));
    // The whole text of a cell the column cuts short, above its verdict.
    const QModelIndex index = m_view->currentIndex();
    // Only field columns, left of the verdict, whose text isCut.
    if (index.column() < m_table->verdictColumn() && FieldDelegate::isCut(m_view, index))
        text =
            QStringLiteral("%1: %2\n")
                .arg(
                    m_table->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString(),
                    index.data(Qt::DisplayRole).toString()) +
            text;
    m_rowVerdict->setText(text);
}

void GameTab::updateSpans()
{
    QList<int> rows;
    for (int row = 0; row < m_table->rowCount(); ++row)
        if (m_table->isWholeLine(row))
            rows.append(row);
    // Spans are rebuilt only when the set of whole-line rows changes, not on every keystroke.
    if (rows == m_spannedRows)
        return;
    m_spannedRows = rows;
    m_view->clearSpans();
    const int columns = m_table->verdictColumn();
    // Whole-line rows span all field columns; with one column there is nothing to join.
    if (columns > 1)
        for (int row : rows)
            m_view->setSpan(row, 0, 1, columns);
}

int GameTab::currentRow() const
{
    return m_view->currentIndex().isValid() ? m_view->currentIndex().row() : -1;
}

void GameTab::addRow()
{
    if (!m_editable)
        return;
    // The new row goes after the current one, or at the end when there is none.
    int row = currentRow() < 0 ? m_table->rowCount() : currentRow() + 1;
    // This is measured before the insert, while row read-1 is still the old one.
    const bool pushing = pushesEntryOut(row);
    m_undo->push(new InsertRowCommand(m_table, row));
    // offerReadPlace may move rows, and it returns where the new row ended up.
    row = offerReadPlace(row, pushing);
    showRow(row);
    m_view->edit(m_table->index(row, 0));
}

void GameTab::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Only when this tab's window becomes active, with the tab shown and holding rows. Files may
    // have changed meanwhile in another program, so all rows are checked again and every cell,
    // verdict included, is redrawn.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !isVisible() ||
        m_table->rowCount() == 0)
        return;
    m_file.recheck();
    emit m_table->dataChanged(m_table->index(0, 0),
                              m_table->index(m_table->rowCount() - 1, m_table->verdictColumn()));
    updateRowVerdict();
    emit changed();
}

bool GameTab::pushesEntryOut(int row) const
{
    // Example: maxLines is 10 with at least 10 rows, and a row is inserted at 4 while row 9 is
    // played. That row is pushed to 10, out of what the game reads.
    const int read = game().rules.maxLines;
    return read > 0 && row < read && m_table->rowCount() >= read &&
           m_file.verdict(read - 1).kind == RowVerdict::Kind::Entry;
}

int GameTab::offerReadPlace(int row, bool pushedEntryOut)
{
    const int read = game().rules.maxLines;
    // Nothing is offered with no limit, or when the new row is read and nothing played was pushed
    // out.
    if (read <= 0 || (row < read && !pushedEntryOut))
        return row;
    // The last line read that the game does not play, other than the new one.
    int free = -1;
    // The search runs up from the last row read, for a read row that is not played, other than the
    // new row.
    for (int r = read - 1; r >= 0 && free < 0; --r)
        if (r != row && m_file.verdict(r).kind != RowVerdict::Kind::Entry)
            free = r;
    const QString limit =
        QStringLiteral("Το παιχνίδι διαβάζει μόνο τις πρώτες %1 γραμμές του αρχείου").arg(read);
    if (row < read) {
        // The new row took a place among the lines read and pushed line read out of them.
        const QString told = QStringLiteral("%1· με τη νέα γραμμή, η γραμμή %2 γίνεται %3 και "
                                            "δεν θα μπει στο παιχνίδι.")
                                 .arg(limit)
                                 .arg(read)
                                 .arg(read + 1);
        if (free < 0) {
            MessageBoxes::ok(this, told);
            return row;
        }
        if (MessageBoxes::yesNo(this, told + QStringLiteral("\n\nΝα πάει στο τέλος του αρχείου "
                                                            "η γραμμή %1, που δεν παίζεται, ώστε "
                                                            "να μείνει στο παιχνίδι;")
                                                 .arg(free + 1))) {
            m_undo->push(new MoveRowCommand(m_table, free, m_table->rowCount() - 1));
            // Moving free to the end brings the pushed-out line back into the read rows. If free
            // lay above the new row, the new row shifts up by one: with free 1 and row 3, it ends
            // at 2.
            return free < row ? row - 1 : row;
        }
        return row;
    }
    const QString question =
        free >= 0 ? QStringLiteral("%1· η νέα γραμμή %2 δεν θα μπει στο παιχνίδι.\n\nΝα μπει στη "
                                   "θέση της γραμμής %3, που δεν παίζεται (εκείνη πηγαίνει στο "
                                   "τέλος του αρχείου);")
                        .arg(limit)
                        .arg(row + 1)
                        .arg(free + 1)
                  : QStringLiteral("%1 και παίζει ήδη όλες· η νέα γραμμή %2 δεν θα μπει στο "
                                   "παιχνίδι.\n\nΝα μπει στη θέση της γραμμής %3; Η σημερινή "
                                   "γραμμή %3 θα γίνει %4 και δεν θα μπαίνει πια στο παιχνίδι.")
                        .arg(limit)
                        .arg(row + 1)
                        .arg(read)
                        .arg(read + 1);
    if (!MessageBoxes::yesNo(this, question))
        return row;
    // The new row goes to free, or to the last row read. The row that held place is then at
    // place+1 and, when it was free, goes to the end. Example: read 10, new row 12, free 4: 12
    // moves to 4, then 5 moves to the end.
    const int place = free >= 0 ? free : read - 1;
    // One macro, so a single undo takes back both moves.
    m_undo->beginMacro(QStringLiteral("η νέα γραμμή στη θέση %1").arg(place + 1));
    m_undo->push(new MoveRowCommand(m_table, row, place));
    if (free >= 0)
        m_undo->push(new MoveRowCommand(m_table, place + 1, m_table->rowCount() - 1));
    m_undo->endMacro();
    return place;
}

void GameTab::convertToUtf8()
{
    if (!m_file.isUtf16() ||
        !MessageBoxes::yesNo(this,
                             QStringLiteral("Το αρχείο %1 είναι γραμμένο σε UTF-16, που το "
                                            "πρόγραμμα δεν διαβάζει. Να γίνει Unicode (UTF-8) με "
                                            "τις ίδιες γραμμές; Γράφεται έτσι με την αποθήκευση· "
                                            "το αρχείο όπως είναι τώρα μένει στο %1.bak.")
                                 .arg(fileName(m_file))))
        return;
    // The file is converted in memory; it is written on the next save.
    m_file.convertToUtf8();
    // Nothing to undo, yet the tab holds what the disk does not: a change until it is saved.
    m_undo->resetClean();
    m_readOnlyReason.clear();
    m_editable = true;
    // The table gets the undo stack now, so edits become undoable.
    m_table->setUndoStack(m_undo);
    for (QAction *action : m_rowActions)
        action->setEnabled(true);
    m_banner->hide();
    m_convert->hide();
    // fileChanged updates the window and the spans; dataChanged redraws every cell under its new
    // verdicts.
    emit m_table->fileChanged();
    if (m_table->rowCount() > 0)
        emit m_table->dataChanged(m_table->index(0, 0), m_table->index(m_table->rowCount() - 1,
                                                                       m_table->verdictColumn()));
}

void GameTab::addEntry(const QStringList &fields)
{
    if (!m_editable)
        return;
    // An entry is appended, so it pushes nothing out; offerReadPlace only asks whether it should
    // take a read place.
    const int row = m_table->rowCount();
    m_undo->push(new InsertRowCommand(m_table, row, fields));
    showRow(offerReadPlace(row, false));
}

QList<int> GameTab::selectedLines() const
{
    // 1-based line numbers of the selected cells, each once, in ascending order.
    QList<int> lines;
    for (const QModelIndex &index : m_view->selectionModel()->selectedIndexes())
        if (!lines.contains(index.row() + 1))
            lines.append(index.row() + 1);
    std::sort(lines.begin(), lines.end());
    return lines;
}

void GameTab::removeSelectedRows()
{
    if (!m_editable)
        return;
    QList<int> rows;
    for (const QModelIndex &index : m_view->selectionModel()->selectedIndexes())
        if (!rows.contains(index.row()))
            rows.append(index.row());
    if (rows.isEmpty() && currentRow() >= 0)
        rows.append(currentRow());
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    // Several rows become children of one command, so a single undo puts them all back.
    if (rows.size() == 1) {
        m_undo->push(new RemoveRowCommand(m_table, rows.first()));
    } else {
        auto *macro = new QUndoCommand(QStringLiteral("διαγραφή %1 γραμμών").arg(rows.size()));
        for (int row : rows) // from the last, so the others keep their numbers
            new RemoveRowCommand(m_table, row, macro);
        m_undo->push(macro);
    }
    // rows.last() is the lowest removed row after the descending sort; it is clamped to the new
    // last row.
    if (m_table->rowCount() > 0)
        showRow(qMin(rows.last(), m_table->rowCount() - 1));
}

void GameTab::moveCurrentRow(int by)
{
    const int from = currentRow();
    const int to = from + by;
    // A move past either end, or with no current row, does nothing.
    if (!m_editable || from < 0 || to < 0 || to >= m_table->rowCount())
        return;
    const int column = m_view->currentIndex().column();
    m_undo->push(new MoveRowCommand(m_table, from, to));
    // The current cell follows the moved row and keeps its column.
    m_view->setCurrentIndex(m_table->index(to, column));
}

void GameTab::showRow(int row)
{
    if (row < 0 || row >= m_table->rowCount())
        return;
    const QModelIndex index = m_table->index(row, 0);
    m_view->setCurrentIndex(index);
    // The whole row is selected, replacing any earlier selection.
    m_view->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect |
                                                QItemSelectionModel::Rows);
    m_view->scrollTo(index);
}
