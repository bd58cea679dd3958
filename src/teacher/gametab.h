#pragma once

#include "teacher/model/gamefile.h"

#include <QWidget>

class QAction;
class QLabel;
class QPushButton;
class QTableView;
class QToolBar;
class QUndoStack;
class RowsTable;

// One game's tab of the workshop: the game's data file as an editable table with the game's
// verdict on each row, its own undo stack, and its own tool bar.
class GameTab : public QWidget
{
    Q_OBJECT
public:
    // readOnlyWhy, when not empty, is why the kit cannot be written: the table is then shown
    // and cannot be edited. A file the workshop cannot edit is read-only too, with its reason.
    GameTab(const QString &kitDir, const CatalogueRow &game, const QString &readOnlyWhy,
            QWidget *parent = nullptr);
    ~GameTab() override;

    const CatalogueRow &game() const { return *m_file.game(); }
    const GameFile &file() const { return m_file; }
    RowsTable *table() const { return m_table; }
    QTableView *view() const { return m_view; }
    QUndoStack *undoStack() const { return m_undo; }
    // The tab's own tool bar: adding, deleting and moving rows, then after a separator the
    // actions of this game that later work adds (worksheets, pictures): addAction on it.
    QToolBar *toolBar() const { return m_toolBar; }

    bool isEditable() const { return m_editable; }
    // Changed since opened or last saved; an undo or redo back to that point is no change.
    bool isModified() const;
    // Why the tab cannot be edited (the kit's or the file's reason), empty when it can.
    QString readOnlyReason() const { return m_readOnlyReason; }
    // For the status line: how many entries the game will play, the file's encoding.
    QString statusText() const;

    // Saves the file, asking before it becomes UTF-8 and before it replaces a file another
    // program changed; says why in Greek when it cannot. True when the file is saved (or had
    // nothing to save); false leaves the edits as they are.
    bool save();

    // The rows' actions, on the current row (or the selected rows for removing).
    void addRow();
    // A new last row of fields (a picture or pair made for the game), as one step to undo.
    void addEntry(const QStringList &fields);
    void removeSelectedRows();
    void moveCurrentRow(int by);
    // The lines of the rows selected (counting from 1), in file order; for a worksheet of them.
    QList<int> selectedLines() const;
    // Selects the row (counting from 0) and scrolls to it.
    void showRow(int row);
    // Closes a cell's editor (what it holds is in the table already), before an undo or a save.
    void closeEditor();

protected:
    // Delete on the table's cells, not being edited, empties them.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Back in the window, the verdicts follow the pictures as they are now.
    void changeEvent(QEvent *event) override;

signals:
    // The rows, a verdict, the count of entries or whether the file is saved changed.
    void changed();

private:
    void updateRowVerdict();
    void updateSpans();
    int currentRow() const;
    // After a row was added at row: where the game does not read it, or where it pushed an
    // entry out of the lines read, says so and offers a place among them. The row's place now.
    int offerReadPlace(int row, bool pushedEntryOut);
    // Whether adding a row at row pushes an entry out of the lines the game reads.
    bool pushesEntryOut(int row) const;
    // Asks, then makes a UTF-16 file UTF-8 and editable.
    void convertToUtf8();
    void clearSelectedCells();
    // The fields' columns as wide as their texts need, the texts sharing what is left.
    void fitColumns();

    GameFile m_file;
    bool m_editable = false;
    QString m_readOnlyReason;
    QUndoStack *m_undo;
    RowsTable *m_table;
    QLabel *m_banner;
    QPushButton *m_convert; // a UTF-16 file's offer to become UTF-8
    QList<QAction *> m_rowActions;
    QToolBar *m_toolBar;
    QTableView *m_view;
    QLabel *m_rowVerdict;
    QList<int> m_spannedRows; // comments, shown across the fields' columns
};
