#pragma once

#include "core/dataproblem.h"
#include "core/kitneeds.h"
#include "core/kitpictures.h"
#include "core/lineformat.h"
#include "core/records.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class RandomSource;

// The words of the lines of a word file, in file order. Only the first ten lines count
// (WordGame::MaxWords); each is a word in the games' form (gameLetters: "μήλο" is ΜΗΛΟ), nothing
// trimmed. An empty line, one holding anything but the 24 letters even so (a blank, a tab, a
// control character), or one longer than WordGame::MaxLength letters, could never be found on
// the board: it is left out with the reason (a line longer than WordGame::MaxLineLength before
// anything else).
Records<QString> parseWordFile(const QStringList &lines);

// The word search without a window: a 10 x 10 board of single letters built from the word list
// "files/lexis.txt", the words still to find, and the marking of cells. Cell index 0 to 99:
// row = index / 10 (row 0 at the top), column = index % 10.
class WordGame
{
public:
    static constexpr int Side = 10;
    static constexpr int CellCount = Side * Side;
    static constexpr int MaxWords = 10; // only the first ten lines of the file are read
    static constexpr int MaxLength = 9; // a word runs from column (or row) 1 at the earliest
    // Far more than any word of MaxLength letters, with all its accents, is written in: a longer
    // line is left out before its letters are looked at.
    static constexpr int MaxLineLength = 100;
    static constexpr int MaxMisses = 5; // the fifth failed marking loses
    static constexpr int TriesPerDirection = 1000;

    static QString fileName() { return QStringLiteral("files/lexis.txt"); }
    // How the word file is read: its line format, and only its first ten lines.
    static RecordRules rules();
    // The line is the one word.
    static const LineShape &shape();
    // One line of the word file, as parseWordFile reads it.
    static ParsedLine<QString> parseLine(const QString &line);
    static QStringList fields(const QString &word) { return {word}; }
    // The lines of the word file as the game reads them (see parseWordFile); a word names no
    // picture, so readable is not asked.
    static Records<QString> readLines(const QStringList &lines, const PictureCheck &readable = {});

    enum class CellState { Normal, Marked, Removed };

    enum class Outcome {
        Ignored,   // a click on a found word's cell: nothing happens
        Marking,   // the first click of a marking
        WordFound, // the marking spelled a listed word: gone from list and board
        Won,       // ... and it was the last one
        Miss,      // the marking spelled no listed word: its cells are normal again
        Lost,      // ... and it was the fifth miss
    };

    struct ClickResult
    {
        Outcome outcome = Outcome::Ignored;
        // The cells of the marking that ended, in index order (empty unless it ended).
        QList<int> marking;
        // The word-list entry that was found and removed, or -1.
        int removedEntry = -1;

        bool ended() const { return outcome == Outcome::Won || outcome == Outcome::Lost; }
    };

    explicit WordGame(RandomSource &random) : m_random(random) {}

    // Reads kit's "files/lexis.txt" (see parseWordFile) and builds a new board with it; the
    // problem when there is no word to play.
    std::optional<DataProblem> BuildBoard(const Kit &kit);
    // Opens the game's data in kit, as every game does: the problem when it cannot be played.
    // random draws for a game that draws as it opens; readable checks each picture the lines
    // name.
    std::optional<DataProblem> load(const Kit &kit, RandomSource &random,
                                    const PictureCheck &readable = {});
    // A new board for words, in order: each word placed (PlaceWord), then the empty cells
    // filled (FillEmptyCells). Play starts afresh.
    void BuildBoard(const QStringList &words);

    // Writes word (1 to 9 characters) into the board: one direction draw (r >= 0.5 along a row,
    // left to right, otherwise down a column), then per try an offset draw,
    // round(float(r * 10000)) mod (10 - L), and a line draw, round(r * 10000) mod 10; the word
    // takes cells offset + 1 to offset + L of that row or column when all are empty. After 1000
    // failed tries the other direction gets 1000 more; false when it finds no room at all.
    bool PlaceWord(const QString &word);
    // Every empty cell, in index order, gets letter round(r * 10000) mod 24 of the alphabet.
    void FillEmptyCells();

    // A click on cell i: the first click of a marking, or the last one, which evaluates it.
    ClickResult ClickCell(int i);
    // The pointer passed over cell i: it joins the marking under way.
    void HoverCell(int i);
    // The window became active: a marking under way ends, its cells normal again.
    void endMarking();

    QChar cell(int i) const { return valid(i) ? m_cells[i] : QChar(); }
    // The board as ten rows of ten letters.
    QStringList rows() const;
    CellState state(int i) const { return valid(i) ? m_states[i] : CellState::Normal; }
    // The words still to find, in file order.
    const QStringList &Words() const { return m_words; }
    bool selecting() const { return m_selecting; }
    int misses() const { return m_misses; }

    // Lines of the file left out, with their reasons, from the last BuildBoard.
    const QList<DataProblem> &leftOut() const { return m_leftOut; }
    const QList<DataProblem> &leftOutLines() const { return m_leftOut; }
    // The words the last board was built with, whether they found room or not.
    int entryCount() const { return int(m_placements.size() + m_unplaced.size()); }
    // Words for which no room was found on the last board: neither on it nor in the list.
    const QStringList &unplaced() const { return m_unplaced; }
    // Where each word of the last board sits: its cells in reading order, one list per word in
    // the order of Words() as the board was built (finding a word does not change this).
    const QList<QList<int>> &placements() const { return m_placements; }

    // For the kit checker: a warning for each word of the file read that does not always find
    // room on the board.
    static QList<DataProblem> kitWarnings(const Records<QString> &records);

private:
    static bool valid(int i) { return i >= 0 && i < CellCount; }
    ClickResult EvaluateSelection();

    RandomSource &m_random;
    std::array<QChar, CellCount> m_cells{};
    // Whether a cell holds a letter yet. Not m_cells[i].isNull(): a word read from a file may
    // hold a NUL character, which must stay on the board like any other.
    std::array<bool, CellCount> m_taken{};
    std::array<CellState, CellCount> m_states{};
    QStringList m_words;
    QList<DataProblem> m_leftOut;
    QStringList m_unplaced;
    QList<QList<int>> m_placements;
    bool m_selecting = false;
    int m_misses = 0;
};
