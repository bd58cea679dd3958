#pragma once

#include "games/words/wordgame.h"
#include "ui/controlarray.h"
#include "ui/designwindow.h"

class ClickLabel;
class QLabel;
class QFrame;
class QListWidget;
class RandomSource;

// The window `lexis`: the word search. It only mirrors its WordGame. Design names of its
// controls:
//   Label1(i)    m_cells     board cell i; 1 to 99 are made at each opening as copies of 0
//   List1        m_wordList  the words still to find, in file order
//   Label2(0)    m_heading   "Βρείτε τις λέξεις...."
//   Label2(1)    m_missesCaption
//   Label2(2)    m_misses    the failed markings so far
//   WebBrowser1  htmlView()  the start page strip
// A cell is white and shown (normal), yellow (marked) or hidden (its word was found). The
// keyboard's cursor is a frame over one cell.
class WordsWindow : public DesignWindow
{
    Q_OBJECT
public:
    explicit WordsWindow(RandomSource &random, QWidget *parent = nullptr);

    const WordGame &game() const { return m_game; }

    static const QColor MarkedColour; // yellow
    static const QColor NormalColour; // white

protected:
    // Builds a new board from the word file and lays out the cells for it.
    std::optional<DataProblem> load() override;
    void unloaded() override;
    // Every activation ends a marking under way; its cells turn white again.
    void startPageShown() override;
    // The arrow keys move a cursor over the board, Space and Enter click the cell under it;
    // moving it during a marking passes over cells as the pointer does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void clickCell(int i);
    void hoverCell(int i);
    // Cell i as the model has it now.
    void showCell(int i);
    void paintCell(int i, WordGame::CellState state);
    void discardCells();
    void moveCursor(int cell);

    ControlArray<ClickLabel> m_cells;
    QListWidget *m_wordList = nullptr;
    QLabel *m_heading = nullptr;
    QLabel *m_missesCaption = nullptr;
    QLabel *m_misses = nullptr;
    QFrame *m_cursor = nullptr; // shown once the keyboard is used
    int m_cursorCell = 0;

    WordGame m_game;
};
