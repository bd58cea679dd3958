#pragma once

#include "teacher/model/gamefile.h"

#include <QAbstractTableModel>

class QUndoStack;

// A game's data file as a table for the workshop's view: one row per line of the file, one
// column per field of the game's line, and a last column with the game's verdict, coloured and
// worded. Edits typed into the table go onto the undo stack as commands; the commands change
// the file through the methods below, which tell the view.
class RowsTable : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Answer fields are edited as a choice: their display, with the stored digit as EditRole.
    static constexpr int FieldKindRole = Qt::UserRole + 1;

    RowsTable(GameFile &file, QUndoStack *undo, QObject *parent = nullptr);

    GameFile &file() { return m_file; }
    // The stack edits go onto; none: the table cannot be edited.
    void setUndoStack(QUndoStack *undo) { m_undo = undo; }
    int verdictColumn() const;
    // Whether the row is shown as a whole line in its first column (a comment): its other
    // columns are empty and cannot be edited.
    bool isWholeLine(int row) const;
    // The verdict of the row as the table words it.
    QString verdictText(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Pushes an edit of the field (or of a comment's whole line) onto the undo stack; the same
    // text again is no edit.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // The changes the undo commands make.
    void setFieldAt(int row, int column, const QString &typed);
    void setLineAt(int row, const QString &line);
    void replaceAt(int row, const GameFileRow &value);
    void insertAt(int row, const GameFileRow &value);
    // A new row at row, of fields or else of empty fields; its value, for redoing.
    GameFileRow insertNewAt(int row, const QStringList &fields = {});
    void removeAt(int row);
    void moveAt(int from, int to);

    // Keystrokes in one cell merge into one undo step until the cell's editor closes.
    int typingSession() const { return m_typingSession; }
    void endTyping() { ++m_typingSession; }
    // Takes back what was typed in the cell whose editor is open, if anything (Escape).
    void revertTyping();

signals:
    // The rows, a verdict or the count of entries changed.
    void fileChanged();

private:
    void rowChanged(int row);
    // Why the row's right answer keeps it out, in the letters the table offers; empty when
    // the answer is not why.
    QString answerReason(int row) const;

    GameFile &m_file;
    QUndoStack *m_undo;
    int m_typingSession = 0;
};
