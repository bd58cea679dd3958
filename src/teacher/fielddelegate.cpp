/*
 * An item delegate for the workshop's row tables. It picks an editor by field kind and pushes each
 * keystroke or choice into the model at once through commitData. It also tells the RowsTable when
 * an editor closes or Escape is pressed. Because the model is written while the teacher types,
 * setEditorData has to leave the editor's blanks and cursor as they are. The delegate also draws a
 * rule above the first unread row and shows a cut cell's full text as its tip.
 */
#include "teacher/fielddelegate.h"

#include "core/lineformat.h"
#include "teacher/rowstable.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

FieldDelegate::FieldDelegate(RowsTable *table, QObject *parent)
    : QStyledItemDelegate(parent), m_table(table)
{
}

QWidget *FieldDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    // Answer cells get a combo box that shows Α, Β and Γ but stores 1, 2 and 3, which are the
    // values written to the file.
    if (FieldKind(index.data(RowsTable::FieldKindRole).toInt()) == FieldKind::Answer) {
        auto *choice = new QComboBox(parent);
        choice->setObjectName(QStringLiteral("answerChoice"));
        choice->setAccessibleName(QStringLiteral("Σωστή απάντηση"));
        choice->addItem(QStringLiteral("Α"), QStringLiteral("1"));
        choice->addItem(QStringLiteral("Β"), QStringLiteral("2"));
        choice->addItem(QStringLiteral("Γ"), QStringLiteral("3"));
        // activated fires only on the user's choice, not on setCurrentIndex in setEditorData, so
        // refilling the editor commits nothing. The const_cast is needed because createEditor is
        // const but emitting a signal is not.
        connect(choice, &QComboBox::activated, this,
                [this, choice] { emit const_cast<FieldDelegate *>(this)->commitData(choice); });
        return choice;
    }
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        edit->setObjectName(QStringLiteral("fieldEditor"));
        edit->setFrame(false);
        // textEdited, unlike textChanged, is not emitted by setText, so the text that
        // setEditorData writes back does not loop into the model.
        connect(edit, &QLineEdit::textEdited, this,
                [this, edit] { emit const_cast<FieldDelegate *>(this)->commitData(edit); });
    }
    return editor;
}

void FieldDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString stored = index.data(Qt::EditRole).toString();
    if (auto *choice = qobject_cast<QComboBox *>(editor)) {
        const int at = choice->findData(stored);
        if (at >= 0)
            choice->setCurrentIndex(at);
        else
            choice->setCurrentIndex(-1); // neither 1, 2 nor 3 in the file: no choice yet
        return;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        // A word is stored without the blanks around it, which stay in the editor while the
        // teacher types: a blank typed between two words is not lost.
        QString shown = stored;
        const QString typed = edit->text();
        const QString inner = typed.trimmed();
        // Example: typed is "  ab ", inner is "ab" and stored is "AB". The sizes match and lead is
        // 2, so shown becomes "  AB ". If the lengths differ, as after an undo, the stored text is
        // shown as it is.
        if (inner != typed && inner.size() == stored.size()) {
            // Only blanks come before inner, so the first match of its first character is where
            // the word starts. With all-blank input the lead is 0 and the blanks are kept.
            const qsizetype lead = typed.indexOf(inner.isEmpty() ? typed : inner.left(1));
            shown = typed.left(lead) + stored + typed.mid(lead + inner.size());
        }
        // When nothing differs the editor is left alone, which keeps its cursor and selection.
        if (typed == shown)
            return;
        // The fold keeps a word's length, so the cursor stays where the teacher types.
        const int cursor = edit->cursorPosition();
        edit->setText(shown);
        edit->setCursorPosition(qMin(cursor, int(shown.size())));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void FieldDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                 const QModelIndex &index) const
{
    if (auto *choice = qobject_cast<QComboBox *>(editor)) {
        // Index -1 means no choice has been made. Nothing is written then, so an answer outside
        // 1–3 stays in the file until one is chosen.
        if (choice->currentIndex() >= 0)
            model->setData(index, choice->currentData(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void FieldDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    // Runs on every close of an editor, whatever closed it, so the next editor counts as a new
    // typing session for undo.
    m_table->endTyping();
    QStyledItemDelegate::destroyEditor(editor, index);
}

void FieldDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const GameFile &file = m_table->file();
    // The rule is drawn only where a read row is followed by an unread one. Example: rows 0–9 are
    // read and 10 and 11 are not; only row 10 gets the line, drawn over the base painting.
    if (index.row() > 0 && file.verdict(index.row()).kind == RowVerdict::Kind::NotRead &&
        file.verdict(index.row() - 1).kind != RowVerdict::Kind::NotRead) {
        painter->save();
        painter->setPen(QPen(option.palette.color(QPalette::WindowText), 2));
        painter->drawLine(option.rect.topLeft(), option.rect.topRight());
        painter->restore();
    }
}

bool FieldDelegate::eventFilter(QObject *editor, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // The editor's own undo knows nothing of the table's: the window's Ctrl+Z takes it.
        auto *key = static_cast<QKeyEvent *>(event);
        // Ignoring the override and consuming the event keeps the line edit from claiming these
        // keys for its own undo. Ctrl+Y is checked apart, since the platform's Redo binding may
        // not include it.
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y)) {
            event->ignore();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        m_table->revertTyping();
    return QStyledItemDelegate::eventFilter(editor, event);
}

bool FieldDelegate::isCut(const QAbstractItemView *view, const QModelIndex &index)
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return false;
    QFont font = view->font();
    if (const QVariant own = index.data(Qt::FontRole); own.isValid())
        font = own.value<QFont>();
    // The margins the style leaves on either side of an item's text.
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    // Example: the text is 150 px, the cell is 146 px and the style margin is 2, so the margins
    // are 6. Then 150 > 140 and the cell counts as cut.
    return QFontMetrics(font).horizontalAdvance(text) > view->visualRect(index).width() - margins;
}

bool FieldDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                              const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::ToolTip && index.isValid() &&
        !index.data(Qt::ToolTipRole).isValid()) {
        if (isCut(view, index))
            QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), view,
                               view->visualRect(index));
        else
            QToolTip::hideText();
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
