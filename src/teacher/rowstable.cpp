/*
 * Presents a GameFile as a Qt table model: each line of the file is a row, each field of the
 * game's line shape is a column, and a final column shows the file's RowVerdict for that row as
 * text and colour. setData never changes the file itself; it pushes an EditCommand onto the undo
 * stack. Those commands call back into setFieldAt, setLineAt, replaceAt, insertAt, insertNewAt,
 * removeAt and moveAt, which change the GameFile and then emit the model's signals. One row's
 * change can alter the verdicts of later rows, so these methods refresh the verdict column of
 * every remaining row and emit fileChanged.
 */
#include "teacher/rowstable.h"

#include "teacher/editcommands.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QUndoStack>

namespace {

// The columns and the comment prefix always come from the game's line shape, so the table's
// columns are fixed by the game and not by what the file holds.
const LineShape &shapeOf(const GameFile &file)
{
    return file.game()->shape;
}

// The right answer as the quiz shows it: Α for 1, Β for 2, Γ for 3.
QString answerLetter(const QString &digit)
{
    static const QStringList letters = {QStringLiteral("Α"), QStringLiteral("Β"),
                                        QStringLiteral("Γ")};
    // toInt gives 0 for text that is not a number, so anything other than 1, 2 or 3 (for example
    // "4" or "x") is shown exactly as typed.
    const int n = digit.toInt();
    return n >= 1 && n <= 3 ? letters[n - 1] : digit;
}

// Green for what plays, amber for what plays with a warning, red for what does not, grey for
// what the game never reads or skips.
QColor verdictColour(const RowVerdict &verdict)
{
    // A Comment verdict breaks out of the switch and gets the light grey below.
    switch (verdict.kind) {
    case RowVerdict::Kind::Entry:
        // An entry with warnings still plays, so it gets amber rather than red.
        return verdict.warnings.isEmpty() ? QColor(0xd4, 0xef, 0xc8) : QColor(0xfb, 0xe0, 0x9c);
    case RowVerdict::Kind::LeftOut:
    case RowVerdict::Kind::Unwritten:
    case RowVerdict::Kind::BeyondLimit:
        return QColor(0xf8, 0xcf, 0xc8);
    case RowVerdict::Kind::NotRead:
        return QColor(0xd6, 0xd6, 0xd6);
    case RowVerdict::Kind::Comment:
        break;
    }
    return QColor(0xee, 0xee, 0xee);
}

} // namespace

RowsTable::RowsTable(GameFile &file, QUndoStack *undo, QObject *parent)
    : QAbstractTableModel(parent), m_file(file), m_undo(undo)
{
}

// The verdict column sits just after the last field. A shape of 4 fields gives field columns 0 to
// 3 and the verdict in column 4, so columnCount is 5.
int RowsTable::verdictColumn() const
{
    return int(shapeOf(m_file).fields.size());
}

// All three tests must pass: the verdict is Comment, the shape has a non-empty prefix, and the
// trimmed line starts with that prefix. A blank line also has a Comment verdict but fails the
// prefix test, so it keeps its field columns.
bool RowsTable::isWholeLine(int row) const
{
    const QString prefix = shapeOf(m_file).commentPrefix;
    return m_file.verdict(row).kind == RowVerdict::Kind::Comment && !prefix.isEmpty() &&
           m_file.line(row).trimmed().startsWith(prefix);
}

QString RowsTable::verdictText(int row) const
{
    const RowVerdict verdict = m_file.verdict(row);
    switch (verdict.kind) {
    case RowVerdict::Kind::Entry:
        if (!verdict.warnings.isEmpty())
            return QStringLiteral("⚠ Παίζεται, αλλά: ") + verdict.warnings.join(u' ');
        return QStringLiteral("✔ Παίζεται");
    case RowVerdict::Kind::LeftOut:
    case RowVerdict::Kind::BeyondLimit:
        // For a refused row, a reason found in the answer field is shown before the game's own
        // reason.
        if (const QString answer = answerReason(row); !answer.isEmpty())
            return QStringLiteral("✘ Δεν παίζεται: ") + answer;
        return QStringLiteral("✘ Δεν παίζεται: ") + verdict.why;
    case RowVerdict::Kind::Unwritten:
        return QStringLiteral("✘ Δεν γράφεται έτσι: ") + verdict.why;
    case RowVerdict::Kind::NotRead:
        return QStringLiteral("– Δεν διαβάζεται: ") + verdict.why;
    case RowVerdict::Kind::Comment:
        break;
    }
    // Comment verdicts are worded three ways: a real comment line, an empty line, or any other
    // line the game skips.
    if (isWholeLine(row))
        return QStringLiteral("Σχόλιο");
    return m_file.line(row).trimmed().isEmpty() ? QStringLiteral("Κενή γραμμή")
                                                : QStringLiteral("Το παιχνίδι την προσπερνά");
}

QString RowsTable::answerReason(int row) const
{
    // The game's reason names the digit the file holds; the table shows and offers Α, Β, Γ.
    const QList<LineField> &shape = shapeOf(m_file).fields;
    const QStringList fields = m_file.fields(row);
    // The loop returns at the first Answer column in the shape, whatever it holds, so later Answer
    // columns are never examined.
    for (int column = 0; column < shape.size(); ++column) {
        if (shape[column].kind != FieldKind::Answer)
            continue;
        if (column >= fields.size()) // the line is short of fields: the game's reason says so
            return {};
        const QString digit = fields[column].trimmed();
        // A valid digit means the answer is not the reason, so the empty result lets the game's
        // own reason be shown.
        if (digit == QLatin1String("1") || digit == QLatin1String("2") ||
            digit == QLatin1String("3"))
            return {};
        if (digit.isEmpty())
            return QStringLiteral("δεν έχει διαλεχτεί η σωστή απάντηση (Α, Β ή Γ), οπότε η "
                                  "ερώτηση δεν θα απαντιόταν ποτέ σωστά.");
        // The quote uses the untrimmed field, so stray spaces around the answer stay visible.
        return QStringLiteral("η σωστή απάντηση «%1» δεν είναι Α, Β ή Γ: διαλέξτε μία από τις "
                              "τρεις, αλλιώς η ερώτηση δεν θα απαντιόταν ποτέ σωστά.")
            .arg(fields[column]);
    }
    return {};
}

int RowsTable::rowCount(const QModelIndex &parent) const
{
    // The table is flat: only the invisible root has rows and columns.
    return parent.isValid() ? 0 : m_file.rowCount();
}

int RowsTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : verdictColumn() + 1;
}

QVariant RowsTable::data(const QModelIndex &index, int role) const
{
    // Rows past the file's end get no data.
    if (!index.isValid() || index.row() >= m_file.rowCount())
        return {};
    const int row = index.row();
    const int column = index.column();
    // The verdict column answers only display, tooltip and colour roles. Its text is forced to
    // black so it stays readable on the pale backgrounds.
    if (column == verdictColumn()) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return verdictText(row);
        case Qt::BackgroundRole:
            return QBrush(verdictColour(m_file.verdict(row)));
        case Qt::ForegroundRole:
            return QBrush(Qt::black);
        default:
            return {};
        }
    }
    const bool wholeLine = isWholeLine(row);
    // A comment line reports Text in every column, so a view edits it as plain text even over an
    // Answer column.
    if (role == FieldKindRole)
        return wholeLine ? int(FieldKind::Text) : int(shapeOf(m_file).fields[column].kind);
    // Comment lines and rows the game never reads are greyed in their field columns.
    if (role == Qt::ForegroundRole &&
        (wholeLine || m_file.verdict(row).kind == RowVerdict::Kind::NotRead))
        return QBrush(QColor(0x70, 0x70, 0x70));
    if (role == Qt::FontRole && wholeLine) {
        QFont italic;
        italic.setItalic(true);
        return italic;
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // A comment's whole line goes in column 0, and its other columns show empty.
    if (wholeLine)
        return column == 0 ? m_file.line(row) : QString();
    const QStringList fields = m_file.fields(row);
    // A line with fewer fields than the shape shows empty cells for the missing ones.
    const QString field = column < fields.size() ? fields[column] : QString();
    // Only DisplayRole turns the digit into a letter. EditRole keeps the stored digit, so editors
    // and setData's comparison both work on digits.
    if (role == Qt::DisplayRole && shapeOf(m_file).fields[column].kind == FieldKind::Answer)
        return answerLetter(field);
    return field;
}

QVariant RowsTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Sections count from 0, so section 0 is labelled 1, the first line of the file.
    if (orientation == Qt::Vertical)
        return section + 1; // the line of the file
    if (section == verdictColumn())
        return QStringLiteral("Τι κάνει το παιχνίδι");
    // value() gives an empty title for any section beyond the shape's fields.
    return shapeOf(m_file).fields.value(section).title;
}

Qt::ItemFlags RowsTable::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // Field columns are editable, except the columns after the first on a comment line. The
    // verdict column never is.
    const bool field =
        index.column() < verdictColumn() && (index.column() == 0 || !isWholeLine(index.row()));
    // A read-only file or a missing undo stack makes nothing editable, because setData can only
    // act by pushing a command.
    if (field && !m_file.isReadOnly() && m_undo)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool RowsTable::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString typed = value.toString();
    // Typing the same text again returns true without a command, so no empty undo step is
    // recorded. The comparison uses EditRole, so answers compare as digits.
    if (typed == data(index, Qt::EditRole).toString())
        return true;
    // A column of -1 marks an edit of the comment's whole line rather than of one field.
    const int column = isWholeLine(index.row()) ? -1 : index.column();
    m_undo->push(new EditCommand(this, index.row(), column, typed));
    return true;
}

void RowsTable::revertTyping()
{
    // The last command is undone only if it belongs to the current typing session, that is, the
    // cell whose editor is still open. Once endTyping has advanced the session, Escape leaves
    // earlier edits alone. Commands of other types fail the dynamic_cast and are never undone
    // here.
    if (!m_undo || m_undo->index() == 0)
        return;
    const auto *last = dynamic_cast<const EditCommand *>(m_undo->command(m_undo->index() - 1));
    if (last && last->session() == m_typingSession)
        m_undo->undo();
}

void RowsTable::rowChanged(int row)
{
    const int last = verdictColumn();
    emit dataChanged(index(row, 0), index(row, last));
    // One cell at a time as well: an editor open on the cell shows the field as stored (a word
    // folded as it is typed, or the field an undo put back).
    for (int column = 0; column < last; ++column)
        emit dataChanged(index(row, column), index(row, column));
    // A row becoming an entry, or ceasing to be one, can change the verdicts of the rows after
    // it (the limit of entries).
    if (rowCount() > 0)
        emit dataChanged(index(0, last), index(rowCount() - 1, last));
    emit fileChanged();
}

void RowsTable::setFieldAt(int row, int column, const QString &typed)
{
    m_file.setField(row, column, typed);
    rowChanged(row);
}

void RowsTable::setLineAt(int row, const QString &line)
{
    m_file.setLine(row, line);
    rowChanged(row);
}

void RowsTable::replaceAt(int row, const GameFileRow &value)
{
    m_file.replaceRow(row, value);
    rowChanged(row);
}

void RowsTable::insertAt(int row, const GameFileRow &value)
{
    // beginInsertRows comes before the file changes and endInsertRows after, so views learn of the
    // new row in the order the model protocol needs.
    beginInsertRows({}, row, row);
    m_file.insertRowValue(row, value);
    endInsertRows();
    rowChanged(row);
}

GameFileRow RowsTable::insertNewAt(int row, const QStringList &fields)
{
    beginInsertRows({}, row, row);
    // With no fields given, the new row gets one empty string per field of the shape; a 3-field
    // shape gives 3 empty fields.
    m_file.insertRow(row, fields.isEmpty() ? QStringList(verdictColumn(), QString()) : fields);
    endInsertRows();
    rowChanged(row);
    // The stored row is returned so that a redo can put back that same row through insertAt.
    return m_file.rowAt(row);
}

void RowsTable::removeAt(int row)
{
    beginRemoveRows({}, row, row);
    m_file.removeRow(row);
    endRemoveRows();
    // rowChanged is not called, since the removed row has no index left. Only the verdicts of the
    // remaining rows are refreshed.
    if (rowCount() > 0)
        emit dataChanged(index(0, verdictColumn()), index(rowCount() - 1, verdictColumn()));
    emit fileChanged();
}

void RowsTable::moveAt(int from, int to)
{
    // Moves onto the same row or outside the table return before any model signal is sent.
    if (from == to || from < 0 || to < 0 || from >= rowCount() || to >= rowCount())
        return;
    // Qt names the destination as the row before which the moved row lands.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    // For example, moving from row 1 to row 3 passes 4 to Qt, while moving from row 3 to row 1
    // passes 1.
    m_file.moveRow(from, to);
    endMoveRows();
    // A move reorders the entries, so the verdict of every row is refreshed.
    emit dataChanged(index(0, verdictColumn()), index(rowCount() - 1, verdictColumn()));
    emit fileChanged();
}
