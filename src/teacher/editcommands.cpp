/*
 * Undo commands for the workshop's row tables. Each holds the RowsTable it acts on and what it
 * needs to reverse itself. A typed edit keeps the whole row as it was and sets one field, or a
 * whole line, on redo; undo puts the saved row back. An insertion builds its row on the first redo
 * and keeps it, so later redos insert that same row again. A removal saves its row when it is
 * constructed, and a move is undone by the opposite move.
 */
#include "teacher/editcommands.h"

#include "teacher/rowstable.h"

// m_before is read here, so the command must be built before the table changes the row. The
// session ties the command to the cell's editor for merging.
EditCommand::EditCommand(RowsTable *table, int row, int column, const QString &typed)
    : m_table(table), m_row(row), m_column(column), m_session(table->typingSession()),
      m_typed(typed), m_before(table->file().rowAt(row))
{
    const LineShape &shape = table->file().game()->shape;
    setText(
        column < 0
            ? QStringLiteral("γραμμή %1").arg(row + 1)
            : QStringLiteral("«%1», γραμμή %2").arg(shape.fields.value(column).title).arg(row + 1));
}

void EditCommand::redo()
{
    if (m_column < 0)
        m_table->setLineAt(m_row, m_typed);
    else
        m_table->setFieldAt(m_row, m_column, m_typed);
}

void EditCommand::undo()
{
    m_table->replaceAt(m_row, m_before);
}

bool EditCommand::mergeWith(const QUndoCommand *other)
{
    // The static_cast holds because QUndoStack offers mergeWith only to commands with the same
    // id(). Only EditCommand gives 1; the others keep the default of -1, which never merges.
    const auto *next = static_cast<const EditCommand *>(other);
    // Only keystrokes from one editor session in one cell merge. A fresh editor in the same cell
    // starts a new undo step.
    if (next->m_table != m_table || next->m_row != m_row || next->m_column != m_column ||
        next->m_session != m_session)
        return false;
    // m_before stays from the first keystroke, so undoing the merged command restores the row as
    // it was before the whole word.
    m_typed = next->m_typed;
    return true;
}

InsertRowCommand::InsertRowCommand(RowsTable *table, int row, const QStringList &fields)
    : m_table(table), m_row(row), m_fields(fields)
{
    setText(QStringLiteral("νέα γραμμή %1").arg(row + 1));
}

void InsertRowCommand::redo()
{
    // After the first redo, the row made then is inserted again as it is, not rebuilt from
    // m_fields.
    if (m_value)
        m_table->insertAt(m_row, *m_value);
    else
        m_value = m_table->insertNewAt(m_row, m_fields);
}

void InsertRowCommand::undo()
{
    m_table->removeAt(m_row);
}

RemoveRowCommand::RemoveRowCommand(RowsTable *table, int row, QUndoCommand *parent)
    : QUndoCommand(parent), m_table(table), m_row(row), m_value(table->file().rowAt(row))
{
    setText(QStringLiteral("διαγραφή της γραμμής %1").arg(row + 1));
}

void RemoveRowCommand::redo()
{
    m_table->removeAt(m_row);
}

void RemoveRowCommand::undo()
{
    m_table->insertAt(m_row, m_value);
}

MoveRowCommand::MoveRowCommand(RowsTable *table, int from, int to)
    : m_table(table), m_from(from), m_to(to)
{
    setText(QStringLiteral("μετακίνηση της γραμμής %1").arg(from + 1));
}

void MoveRowCommand::redo()
{
    m_table->moveAt(m_from, m_to);
}

void MoveRowCommand::undo()
{
    m_table->moveAt(m_to, m_from);
}
