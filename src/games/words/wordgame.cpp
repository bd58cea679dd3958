/*
 * Reads the word file and runs the word search on a 10 x 10 board. Lines go through parseWordLine
 * under wordRules. BuildBoard(kit) reads them and hands the words to BuildBoard(words), which
 * resets all state, places each word with PlaceWord and then fills the remaining cells with
 * FillEmptyCells. During play, ClickCell and HoverCell mark cells in m_states, and
 * EvaluateSelection reads the marked cells in index order and either removes a matching word or
 * counts a miss. kitWarnings builds many boards from a fixed seed to find words that do not always
 * fit.
 */
#include "games/words/wordgame.h"

#include "core/alphabet.h"
#include "core/randomsource.h"
#include "core/records.h"
#include "core/rounding.h"

namespace {

// parseWordFile reads with these rules and rules() returns them, so a change here alters both.
RecordRules wordRules()
{
    RecordRules rules;
    rules.file = WordGame::fileName();
    rules.lineFormat = QStringLiteral("μία λέξη από 1 έως %1 γράμματα").arg(WordGame::MaxLength);
    rules.maxLines = WordGame::MaxWords;
    return rules;
}

// The checks run in a fixed order: length first, so an overlong line is left out before its
// letters are examined, then empty, then foreign characters, then the letter count.
ParsedLine<QString> parseWordLine(const QString &line)
{
    // An empty word could never be marked: a marking holds at least one letter.
    if (line.size() > WordGame::MaxLineLength)
        return LeaveOut{lineTooLong(line.size(), WordGame::MaxLineLength)};
    if (line.isEmpty())
        return LeaveOut{QStringLiteral("κενή γραμμή: μια κενή λέξη δεν θα βρισκόταν ποτέ.")};
    // On a board of capitals a word is written in capitals, however it was typed; a blank or a
    // control character would be an empty cell no child can find.
    const QString notLetters = notGameLetters(line);
    if (!notLetters.isEmpty())
        return LeaveOut{notLetters};
    // The length limit applies to the converted word, the form that goes onto the board.
    const QString word = gameLetters(line);
    if (word.size() > WordGame::MaxLength)
        return LeaveOut{QStringLiteral("η λέξη %1 έχει %2 γράμματα· στο ταμπλό χωράνε ως %3.")
                            .arg(quoted(line))
                            .arg(word.size())
                            .arg(WordGame::MaxLength)};
    return word;
}

} // namespace

RecordRules WordGame::rules()
{
    return wordRules();
}

const LineShape &WordGame::shape()
{
    static const LineShape shape{{}, {{QStringLiteral("Λέξη"), FieldKind::GameWord}}, {}};
    return shape;
}

ParsedLine<QString> WordGame::parseLine(const QString &line)
{
    return parseWordLine(line);
}

Records<QString> parseWordFile(const QStringList &lines)
{
    return parseRecords<QString>(lines, wordRules(), parseWordLine);
}

Records<QString> WordGame::readLines(const QStringList &lines,
                                     [[maybe_unused]] const PictureCheck &readable)
{
    return parseWordFile(lines);
}

std::optional<DataProblem> WordGame::BuildBoard(const Kit &kit)
{
    const Records<QString> records =
        readRecords(kit, fileName(), [](const QStringList &lines) { return readLines(lines); });
    // On a read problem the board stays as it was; only the left-out lines are replaced.
    if (records.problem) {
        m_leftOut = records.leftOut;
        return records.problem;
    }
    // BuildBoard(words) clears m_leftOut, so the left-out lines must be stored after it; stored
    // before, they would be lost.
    BuildBoard(records.entries);
    m_leftOut = records.leftOut;
    return std::nullopt;
}

void WordGame::BuildBoard(const QStringList &words)
{
    // Everything is reset, so a board never keeps cells, markings or misses from the last one.
    m_cells.fill(QChar());
    m_taken.fill(false);
    m_states.fill(CellState::Normal);
    m_words.clear();
    m_leftOut.clear();
    m_unplaced.clear();
    m_placements.clear();
    m_selecting = false;
    m_misses = 0;
    // Only placed words join the list to find, so every listed word is on the board.
    for (const QString &word : words) {
        if (PlaceWord(word))
            m_words.append(word);
        else
            m_unplaced.append(word);
    }
    FillEmptyCells();
}

bool WordGame::PlaceWord(const QString &word)
{
    const int length = int(word.size());
    // This keeps Side - length at 1 or more, so the modulo below never divides by zero.
    if (length > MaxLength)
        return false;
    // One draw picks the first direction; the loop flips alongRow after its first pass, so the
    // second pass tries the other direction.
    bool alongRow = m_random.next() >= 0.5f;
    for (int direction = 0; direction < 2; ++direction, alongRow = !alongRow) {
        for (int tries = 0; tries < TriesPerDirection; ++tries) {
            // The offset rounds the product held in single precision; the line, the exact one.
            const float product = m_random.next() * 10000.0f;
            // Example: length 4 and draw 0.12345 give product 1234.5, rounded half to even to
            // 1234, and 1234 mod 6 = 4, so the word takes indices 5 to 8. The largest offset, Side
            // - length - 1, ends a word at index 9, and index 0 of a row or column is never used.
            const int offset = int(positiveMod(roundHalfEven(product), Side - length));
            const int line = int(scaledDraw(m_random.next(), 10000.0, Side));
            const auto cellOf = [&](int j) {
                // Along a row, line is the row; down a column, it is the column. Either way
                // indices rise with j: along row 3 at offset 4, j = 1 to 4 gives cells 35 to 38.
                return alongRow ? Side * line + offset + j : Side * (offset + j) + line;
            };
            bool free = true;
            // All cells are checked before any letter is written, so a word that does not fit
            // leaves nothing behind, and words never share a cell, even where their letters agree.
            for (int j = 1; j <= length && free; ++j)
                free = !m_taken[cellOf(j)];
            if (!free)
                continue;
            QList<int> placed;
            for (int j = 1; j <= length; ++j) {
                m_cells[cellOf(j)] = word.at(j - 1);
                m_taken[cellOf(j)] = true;
                placed.append(cellOf(j));
            }
            m_placements.append(placed);
            return true;
        }
    }
    return false;
}

void WordGame::FillEmptyCells()
{
    for (int i = 0; i < CellCount; ++i) {
        // m_taken, not the letter, tells which cells are still empty.
        if (m_taken[i])
            continue;
        m_cells[i] = alphabetLetter(int(scaledDraw(m_random.next(), 10000.0, AlphabetSize)));
        m_taken[i] = true;
    }
}

QStringList WordGame::rows() const
{
    QStringList rows;
    for (int row = 0; row < Side; ++row) {
        QString text;
        for (int column = 0; column < Side; ++column)
            text += m_cells[Side * row + column];
        rows.append(text);
    }
    return rows;
}

WordGame::ClickResult WordGame::ClickCell(int i)
{
    // A click on a removed cell or off the board changes nothing, not even whether a marking is
    // under way.
    if (!valid(i) || m_states[i] == CellState::Removed)
        return {};
    m_selecting = !m_selecting;
    // Both clicks mark their cell: the first and the last cell always belong to the marking.
    m_states[i] = CellState::Marked;
    // The second click ends the marking and evaluates every marked cell, including those hovered
    // between the two clicks.
    if (m_selecting)
        return {Outcome::Marking, {}, -1};
    return EvaluateSelection();
}

void WordGame::HoverCell(int i)
{
    // Removed cells never rejoin a marking.
    if (m_selecting && valid(i) && m_states[i] != CellState::Removed)
        m_states[i] = CellState::Marked;
}

void WordGame::endMarking()
{
    m_selecting = false;
    // Misses stay as they are: an ended marking counts as neither found nor missed.
    for (CellState &state : m_states)
        if (state == CellState::Marked)
            state = CellState::Normal;
}

WordGame::ClickResult WordGame::EvaluateSelection()
{
    ClickResult result;
    QString text;
    // Cells are read in index order, which is every placed word's reading order, so a word marked
    // from its end still matches.
    for (int i = 0; i < CellCount; ++i) {
        if (m_states[i] == CellState::Marked) {
            result.marking.append(i);
            text += m_cells[i];
        }
    }
    // Of equal entries the last one is the match.
    result.removedEntry = int(m_words.lastIndexOf(text));
    CellState after = CellState::Normal;
    if (result.removedEntry >= 0) {
        m_words.removeAt(result.removedEntry);
        result.outcome = m_words.isEmpty() ? Outcome::Won : Outcome::WordFound;
        after = CellState::Removed;
    } else {
        ++m_misses;
        // Misses 1 to 4 give Miss; the fifth gives Lost.
        result.outcome = m_misses == MaxMisses ? Outcome::Lost : Outcome::Miss;
    }
    // Found cells become Removed and leave play; after a miss they are Normal again.
    for (int i : result.marking)
        m_states[i] = after;
    return result;
}

QList<DataProblem> WordGame::kitWarnings(const Records<QString> &records)
{
    QList<DataProblem> warnings;
    // Whether every word finds room is a matter of the draws: build many boards as the program
    // does and warn about words that were sometimes left out.
    constexpr int Boards = 500;
    QList<int> unplaced(records.entries.size(), 0);
    GeneratorRandom random;
    // A fixed seed gives the same warnings each time the same file is checked.
    random.seed(1.0f);
    WordGame game(random);
    for (int b = 0; b < Boards; ++b) {
        game.BuildBoard(records.entries);
        // indexOf finds the first equal entry, so a word listed twice has its count kept on its
        // first line.
        for (const QString &word : game.unplaced())
            ++unplaced[records.entries.indexOf(word)];
    }
    for (qsizetype k = 0; k < records.entries.size(); ++k)
        if (unplaced[k] > 0)
            warnings.append(
                DataProblem{fileName(), records.lineNumbers[k],
                            QStringLiteral("η λέξη %1 δεν χώρεσε στο ταμπλό σε %2 από "
                                           "τα %3 παιχνίδια που δοκιμάστηκαν· βάλτε τις μεγάλες "
                                           "λέξεις πρώτες στο αρχείο.")
                                .arg(quoted(records.entries[k]))
                                .arg(unplaced[k])
                                .arg(Boards)});
    return warnings;
}

std::optional<DataProblem> WordGame::load(const Kit &kit, [[maybe_unused]] RandomSource &random,
                                          [[maybe_unused]] const PictureCheck &readable)
{
    // The board draws from the RandomSource given to the constructor, not from random.
    return BuildBoard(kit);
}
