#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;
class RowsTable;

// The editors of the workshop's tables. Every keystroke goes to the table at once, so the row's
// verdict follows the typing and a word shows as it is stored (upper case, no accents) while
// it is typed; the right answer of a question is a choice of Α, Β and Γ.
class FieldDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit FieldDelegate(RowsTable *table, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;
    // A line above the first row the game does not read, apart from the rows it reads.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // A cut cell shows its whole text as its tip.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // Whether the cell's text is longer than the view shows of it.
    static bool isCut(const QAbstractItemView *view, const QModelIndex &index);

protected:
    // Escape takes back what the editor typed into the table; undo and redo are the window's.
    bool eventFilter(QObject *editor, QEvent *event) override;

private:
    RowsTable *m_table;
};
