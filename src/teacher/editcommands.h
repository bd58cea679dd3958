#pragma once

#include "teacher/model/gamefile.h"

#include <QUndoCommand>

class RowsTable;

// The edits of the workshop's tables, each undone exactly: an undo puts back the whole row as
// it was, so an untouched line is again written byte for byte.

// A field typed (or a comment's whole line when column is -1). Keystrokes in the same cell
// merge into one command, so one undo takes back the whole word.
class EditCommand : public QUndoCommand
{
public:
    EditCommand(RowsTable *table, int row, int column, const QString &typed);
    void redo() override;
    void undo() override;
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand *other) override;
    // The cell's editor this was typed in (RowsTable::typingSession).
    int session() const { return m_session; }

private:
    RowsTable *m_table;
    int m_row;
    int m_column;
    int m_session;
    QString m_typed;
    GameFileRow m_before;
};

class InsertRowCommand : public QUndoCommand
{
public:
    // A row of fields (or else of empty fields) at row.
    InsertRowCommand(RowsTable *table, int row, const QStringList &fields = {});
    void redo() override;
    void undo() override;

private:
    RowsTable *m_table;
    int m_row;
    QStringList m_fields;
    std::optional<GameFileRow> m_value; // after the first redo
};

class RemoveRowCommand : public QUndoCommand
{
public:
    RemoveRowCommand(RowsTable *table, int row, QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    RowsTable *m_table;
    int m_row;
    GameFileRow m_value;
};

class MoveRowCommand : public QUndoCommand
{
public:
    MoveRowCommand(RowsTable *table, int from, int to);
    void redo() override;
    void undo() override;

private:
    RowsTable *m_table;
    int m_from;
    int m_to;
};
