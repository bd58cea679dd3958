// The word search from any file: at most ten words from the first ten lines, each 1 to 9 of the
// 24 letters, its line in the games' form, the other lines left out with their numbers; a board
// built from them always ends, with every cell filled and every word it kept readable along a row
// or down a column; and marking a kept word's cells finds it, the last one winning.

#include "core/alphabet.h"
#include "core/datafile.h"
#include "core/randomsource.h"
#include "fuzzcheck.h"
#include "games/words/wordgame.h"

#include <algorithm>
#include <optional>

namespace {

using Cells = QList<int>;

void checkRecords(const QStringList &lines, const Records<QString> &records)
{
    const qsizetype read = qMin(lines.size(), qsizetype(WordGame::MaxWords));
    FUZZ_REQUIRE(records.entries.size() <= WordGame::MaxWords);
    FUZZ_REQUIRE(records.entries.size() == records.lineNumbers.size());
    FUZZ_REQUIRE(records.entries.size() + records.leftOut.size() == read);
    FUZZ_REQUIRE(records.problem.has_value() == records.entries.isEmpty());
    // Every line read is a word or left out, once.
    QList<int> seen(read, 0);
    for (qsizetype k = 0; k < records.entries.size(); ++k) {
        const int line = records.lineNumbers.at(k);
        FUZZ_REQUIRE(line >= 1 && line <= read);
        ++seen[line - 1];
        const QString &word = records.entries.at(k);
        FUZZ_REQUIRE(word == gameLetters(lines.at(line - 1)));
        FUZZ_REQUIRE(!word.isEmpty() && word.size() <= WordGame::MaxLength);
        FUZZ_REQUIRE(
            std::all_of(word.begin(), word.end(), [](QChar c) { return alphabetIndex(c) >= 0; }));
    }
    for (const DataProblem &p : records.leftOut) {
        FUZZ_REQUIRE(p.file == WordGame::fileName() && !p.what.isEmpty());
        FUZZ_REQUIRE(p.line >= 1 && p.line <= read);
        ++seen[p.line - 1];
    }
    FUZZ_REQUIRE(seen.count(1) == read);
    // One outcome a line, the same as the entries and the lines left out.
    FUZZ_REQUIRE(records.lines.size() == lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        FUZZ_REQUIRE((records.lines[i].kind == LineOutcome::Kind::Entry) ==
                     records.lineNumbers.contains(int(i + 1)));
}

// Where word can be read along a row or down a column with none of its cells removed.
std::optional<Cells> findOnBoard(const WordGame &game, const QString &word)
{
    const int length = int(word.size());
    for (const int step : {1, WordGame::Side}) {
        for (int first = 0; first < WordGame::CellCount; ++first) {
            const int row = first / WordGame::Side;
            const int column = first % WordGame::Side;
            if ((step == 1 ? column : row) + length > WordGame::Side)
                continue;
            Cells cells;
            for (int j = 0; j < length; ++j) {
                const int cell = first + j * step;
                if (game.cell(cell) != word.at(j) ||
                    game.state(cell) == WordGame::CellState::Removed)
                    break;
                cells.append(cell);
            }
            if (cells.size() == length)
                return cells;
        }
    }
    return std::nullopt;
}

void checkBoard(const WordGame &game, const QStringList &words)
{
    // Every cell holds one of the 24 letters, a filler's or a word's.
    for (int i = 0; i < WordGame::CellCount; ++i) {
        FUZZ_REQUIRE(alphabetIndex(game.cell(i)) >= 0);
        FUZZ_REQUIRE(game.state(i) == WordGame::CellState::Normal);
    }
    FUZZ_REQUIRE(game.Words().size() + game.unplaced().size() == words.size());
    for (const QString &word : game.Words()) {
        FUZZ_REQUIRE(words.contains(word));
        FUZZ_REQUIRE(findOnBoard(game, word).has_value());
    }
    for (const QString &word : game.unplaced())
        FUZZ_REQUIRE(words.contains(word));
    // An empty board has room for any word: the first one always fits.
    FUZZ_REQUIRE(!game.Words().isEmpty() && game.Words().first() == words.first());
    FUZZ_REQUIRE(!game.selecting() && game.misses() == 0);
}

// Marks each word still listed, first cell to last, and checks that it is found.
void findEveryWord(WordGame &game)
{
    bool everyOneFound = true;
    WordGame::Outcome last = WordGame::Outcome::Ignored;
    const QStringList words = game.Words();
    for (const QString &word : words) {
        const std::optional<Cells> cells = findOnBoard(game, word);
        if (!cells) {
            // Another word's letters, read by chance, took its cells: possible, and no fault.
            everyOneFound = false;
            continue;
        }
        const qsizetype before = game.Words().size();
        FUZZ_REQUIRE(game.ClickCell(cells->first()).outcome == WordGame::Outcome::Marking);
        for (const int cell : *cells)
            game.HoverCell(cell);
        const WordGame::ClickResult result = game.ClickCell(cells->last());
        last = result.outcome;
        FUZZ_REQUIRE(last == WordGame::Outcome::WordFound || last == WordGame::Outcome::Won);
        FUZZ_REQUIRE(result.marking == *cells);
        FUZZ_REQUIRE(game.Words().size() == before - 1);
        FUZZ_REQUIRE((last == WordGame::Outcome::Won) == game.Words().isEmpty());
        for (const int cell : *cells) {
            FUZZ_REQUIRE(game.state(cell) == WordGame::CellState::Removed);
            FUZZ_REQUIRE(game.ClickCell(cell).outcome == WordGame::Outcome::Ignored);
        }
    }
    if (everyOneFound)
        FUZZ_REQUIRE(last == WordGame::Outcome::Won);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QStringList lines = decodeTextLines(bytes);
    const Records<QString> records = parseWordFile(lines);
    checkRecords(lines, records);
    if (records.entries.isEmpty())
        return 0;
    GeneratorRandom random;
    random.seed(fuzz::seedOf(bytes));
    WordGame game(random);
    // Two boards in a row, as two openings of the window draw them.
    for (int board = 0; board < 2; ++board) {
        game.BuildBoard(records.entries);
        checkBoard(game, records.entries);
        findEveryWord(game);
    }
    return 0;
}
