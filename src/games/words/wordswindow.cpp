/*
 * Shows the word search in a window that only mirrors its WordGame: a grid of 100 clickable
 * labels, the list of words still to find and the miss count. load() builds a board in the model,
 * copies the design's cell 0 into cells 1 to 99, and sets each cell's letter and colour from the
 * model. Clicks, pointer moves and the keyboard cursor all go through clickCell and hoverCell,
 * which call the model first and then repaint the cells it reports. List rows and entries of the
 * model's Words() are removed at the same index, which keeps the two in step.
 */
#include "games/words/wordswindow.h"

#include "ui/clicklabel.h"
#include "ui/controldesign.h"
#include "ui/designfont.h"
#include "ui/gridkeys.h"
#include "ui/messageboxes.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPixmap>

const QColor WordsWindow::MarkedColour(255, 255, 0);
const QColor WordsWindow::NormalColour(255, 255, 255);

namespace {

using Font = ControlDesign::Font;
const QColor Yellow(255, 255, 0);

const ControlDesign FirstCell{"Label1", 0, {120, 120, 420, 420}, 18, Font::Bold, Qt::AlignCenter};
const ControlDesign Heading{"Label2",
                            0,
                            {5880, 120, 3255, 375},
                            13.5,
                            Font::BoldItalic,
                            {},
                            QStringLiteral("Βρείτε τις λέξεις...."),
                            Yellow};
const ControlDesign MissesCaption{"Label2",         1,  {6000, 3120, 2415, 375},       13.5,
                                  Font::BoldItalic, {}, QStringLiteral("Προσπάθειες"), Yellow};
const ControlDesign Misses{"Label2",
                           2,
                           {8760, 3120, 615, 375},
                           13.5,
                           Font::Bold,
                           Qt::AlignRight | Qt::AlignVCenter,
                           QStringLiteral("0"),
                           Yellow};
const ControlDesign WordList{"List1", -1, {6000, 600, 3375, 2400}, 9, Font::Bold};

void setBackgroundColour(QWidget *cell, const QColor &colour)
{
    QPalette p = cell->palette();
    p.setColor(QPalette::Window, colour);
    cell->setPalette(p);
}

} // namespace

WordsWindow::WordsWindow(RandomSource &random, QWidget *parent)
    : DesignWindow(random, QStringLiteral("lexis"), QStringLiteral("ΛΕΞΕΙΣ"), 9585, 6705, parent),
      m_game(random)
{
    setDesignBackground(QStringLiteral(":/pictures/lexis.bmp"));

    auto *cell = placeControl<ClickLabel>(this, FirstCell);
    cell->setAutoFillBackground(true);
    setBackgroundColour(cell, NormalColour);
    cell->setMouseTracking(true); // pointer moves with no button held join a marking
    cell->setCursor(Qt::PointingHandCursor);
    m_cells.add(0, cell);
    // Each cell's clicks and pointer moves reach the model with that cell's own index.
    m_cells.setBinder([this](ClickLabel *label, int i) {
        connect(label, &ClickLabel::clicked, this, [this, i] { clickCell(i); });
        connect(label, &ClickLabel::moved, this, [this, i] { hoverCell(i); });
    });

    // The list only shows what is left to find: nothing in it reacts to the player.
    m_wordList = placeControl<QListWidget>(this, WordList);
    m_wordList->setSelectionMode(QAbstractItemView::NoSelection);
    m_wordList->setFocusPolicy(Qt::NoFocus);
    m_wordList->setAccessibleName(QStringLiteral("λέξεις που μένουν"));

    m_heading = placeControl<QLabel>(this, Heading);
    m_missesCaption = placeControl<QLabel>(this, MissesCaption);
    m_misses = placeControl<QLabel>(this, Misses);

    m_cursor = new QFrame(this);
    m_cursor->setObjectName(QStringLiteral("cursor"));
    m_cursor->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_cursor->setLineWidth(3);
    m_cursor->setStyleSheet(QStringLiteral("color: #1e64c8;"));
    // Mouse events pass through the frame to the cell beneath, so the cell under the cursor still
    // takes clicks and hovers.
    m_cursor->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_cursor->hide();

    addHtmlView({120, 5520, 9375, 1095});
}

std::optional<DataProblem> WordsWindow::load()
{
    // On a problem the cells stay as they were; nothing is rebuilt.
    if (auto problem = m_game.load(Kit::program(), random()))
        return problem;
    // Copies from the last opening go first, so Load(i) always starts from cell 0 alone.
    discardCells();
    ClickLabel *first = m_cells(0);
    first->clear();
    // The grid follows cell 0 as it actually lies.
    const QRect origin = first->geometry();
    for (int i = 1; i < WordGame::CellCount; ++i) {
        ClickLabel *cell = m_cells.Load(i);
        // Example: with cell 0 at (x, y) and w by h in size, cell 37 is column 7, row 3, and goes
        // to (x + 7w, y + 3h).
        cell->move(origin.x() + (i % WordGame::Side) * origin.width(),
                   origin.y() + (i / WordGame::Side) * origin.height());
        cell->show();
        cell->clear();
    }
    // Cell 0 may still be hidden from the last board; showCell makes every cell's visibility
    // follow the model.
    for (int i = 0; i < WordGame::CellCount; ++i) {
        m_cells(i)->setText(m_game.cell(i));
        showCell(i);
    }
    m_wordList->clear();
    // The list is filled in the order of Words(), so list row k is model entry k, which clickCell
    // relies on.
    m_wordList->addItems(m_game.Words());
    m_cursor->hide();
    m_cursorCell = 0;
    m_misses->setText(QStringLiteral("0"));
    return std::nullopt;
}

void WordsWindow::unloaded()
{
    discardCells();
}

void WordsWindow::discardCells()
{
    // Counts down to 1: cell 0 comes from the design and is kept.
    for (int i = m_cells.size() - 1; i >= 1; --i)
        m_cells.Unload(i);
}

void WordsWindow::startPageShown()
{
    // Misses are kept; only the marked cells turn white.
    m_game.endMarking();
    for (int i = 0; i < m_cells.size(); ++i)
        showCell(i);
}

void WordsWindow::keyPressEvent(QKeyEvent *event)
{
    // A non-negative result is the cell an arrow key moves the cursor to.
    if (const int cell = cellAfterArrow(m_cursorCell, event->key(), WordGame::Side, WordGame::Side);
        cell >= 0) {
        moveCursor(cell);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The first Space or Enter only shows the cursor where it was; later presses click that
        // cell.
        if (!m_cursor->isVisible())
            moveCursor(m_cursorCell);
        else
            clickCell(m_cursorCell);
        break;
    default:
        DesignWindow::keyPressEvent(event);
        return;
    }
}

void WordsWindow::moveCursor(int cell)
{
    // The cell is hovered only when the cursor lands on a new cell or first appears.
    const bool moved = cell != m_cursorCell || !m_cursor->isVisible();
    m_cursorCell = cell;
    if (ClickLabel *label = m_cells(cell))
        m_cursor->setGeometry(label->geometry());
    m_cursor->show();
    // Raised because the cells are made after the frame and would otherwise cover it.
    m_cursor->raise();
    if (moved)
        hoverCell(cell);
}

void WordsWindow::paintCell(int i, WordGame::CellState state)
{
    ClickLabel *cell = m_cells(i);
    // Cells 1 to 99 exist only while a board is loaded.
    if (!cell)
        return;
    setBackgroundColour(cell, state == WordGame::CellState::Marked ? MarkedColour : NormalColour);
    cell->setVisible(state != WordGame::CellState::Removed);
}

void WordsWindow::showCell(int i)
{
    paintCell(i, m_game.state(i));
}

void WordsWindow::hoverCell(int i)
{
    m_game.HoverCell(i);
    showCell(i);
}

void WordsWindow::clickCell(int i)
{
    const WordGame::ClickResult result = m_game.ClickCell(i);
    if (result.outcome == WordGame::Outcome::Ignored)
        return;
    if (result.outcome == WordGame::Outcome::Marking) {
        showCell(i);
        return;
    }
    // The result is told with the whole marking still yellow; the board changes after.
    for (int c : result.marking)
        paintCell(c, WordGame::CellState::Marked);
    // The model removed entry removedEntry from Words(), so the same row goes from the list;
    // takeItem hands the item over, so it is deleted here.
    if (result.removedEntry >= 0)
        delete m_wordList->takeItem(result.removedEntry);
    else
        m_misses->setText(QString::number(m_game.misses()));
    if (result.outcome == WordGame::Outcome::Won)
        MessageBoxes::ok(this, QStringLiteral("ΚΕΡΔΙΣΑΤΕ..."));
    else if (result.outcome == WordGame::Outcome::Lost)
        MessageBoxes::ok(this, QStringLiteral("ΞΑΝΑΠΡΟΣΠΑΘΗΣΤΕ..."));
    for (int c : result.marking)
        showCell(c);
    // Won and Lost unload the window, but only after the message has been shown and the cells
    // repainted.
    if (result.ended())
        unload();
}
