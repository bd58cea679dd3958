/*
 * Photographs the word search mid-marking and after a word is found. The last listed word is
 * located on the board, its first cell is clicked and the pointer moved over the rest, then its
 * last cell is clicked. The test passes if the list then holds one copy fewer of that word.
 */
#include "screens.h"

#include "games/words/wordswindow.h"
#include "player.h"

#include <QTest>

namespace {

// The cells of word on the board: along a row or down a column, as it was placed.
QList<int> cellsOf(const WordGame &game, const QString &word)
{
    const QStringList rows = game.rows();
    for (int r = 0; r < WordGame::Side; ++r) {
        // Rows are searched before columns, and indexOf takes the first match, so a word found in
        // a row is never looked for in a column. For example, with Side 10 and a word at row 2,
        // column 3, the cells are 23, 24, 25 and so on.
        const qsizetype c = rows[r].indexOf(word);
        if (c >= 0) {
            QList<int> cells;
            for (int j = 0; j < word.size(); ++j)
                cells << WordGame::Side * r + int(c) + j;
            return cells;
        }
    }
    for (int c = 0; c < WordGame::Side; ++c) {
        QString column;
        for (int r = 0; r < WordGame::Side; ++r)
            column += rows[r][c];
        const qsizetype r = column.indexOf(word);
        if (r >= 0) {
            QList<int> cells;
            for (int j = 0; j < word.size(); ++j)
                cells << WordGame::Side * (int(r) + j) + c;
            return cells;
        }
    }
    return {};
}

} // namespace

// The word search with a marking under way, then with its first word found.
void wordsShots(SelectGameWindow *selection)
{
    OpenGame(selection, 5, [](DesignWindow *window) {
        auto *words = static_cast<WordsWindow *>(window);
        // value() gives an empty string on an empty list, so cellsOf returns fewer than two cells
        // and the run fails.
        const QString word = words->game().Words().value(words->game().Words().size() - 1);
        const QList<int> cells = cellsOf(words->game(), word);
        if (cells.size() < 2) {
            Fail(QStringLiteral("the word search has no word to mark"));
            return;
        }
        const auto cell = [words](int i) { return Control<QWidget>(words, "Label1", i); };
        // Duplicates are counted, so the later check expects exactly one copy to go.
        const qsizetype listed = words->game().Words().count(word);
        ClickAt(cell(cells.first()));
        for (int k = 1; k < cells.size(); ++k)
            QTest::mouseMove(words->windowHandle(),
                             cell(cells[k])->geometry().center() + QPoint(0, k % 2));
        Settle(100);
        Save(words, QStringLiteral("lexis-marking"));
        ClickAt(cell(cells.last()));
        Settle(100);
        if (words->game().Words().count(word) != listed - 1)
            Fail(QStringLiteral("the marked word was not found"));
        Save(words, QStringLiteral("lexis-word-found"));
    });
}
