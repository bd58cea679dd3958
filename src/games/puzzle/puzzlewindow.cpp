#include "games/puzzle/puzzlewindow.h"

#include "ui/controlspec.h"
#include "ui/dragimage.h"
#include "ui/dropimage.h"
#include "ui/htmlview.h"
#include "ui/messageboxes.h"
#include "ui/pictureclip.h"
#include "ui/pictures.h"

#include <QCoreApplication>
#include <QPixmap>

namespace {

constexpr double PlaceTwips = 1050;

// Tray place k: (left, top) in twips. A row above the board, a column at the right edge, two
// beside the board on either side and a column at the left edge; none overlaps the board.
constexpr double TrayPlaces[PuzzleGame::Pieces][2] = {
    {1560, 120},  {3480, 120},  {5400, 120},  {7080, 120},  {8400, 960},  {8400, 2160},
    {8400, 3360}, {8400, 4560}, {7200, 2880}, {7200, 1560}, {1440, 3000}, {1440, 1680},
    {120, 4560},  {120, 3360},  {120, 2160},  {120, 960},
};

// Board place i shows cell i: the board is the picture's grid, 280 x 280 pixels.
TwipsRect boardPlace(int i)
{
    return {2730 + PlaceTwips * PuzzleGame::CellColumn(i),
            1290 + PlaceTwips * PuzzleGame::CellRow(i), PlaceTwips, PlaceTwips};
}

} // namespace

PuzzleWindow::PuzzleWindow(RandomSource &random, QWidget *parent)
    : DesignWindow(random, QStringLiteral("Puzzle"), QStringLiteral("ΠΑΖΛ"), 9585, 7185, parent),
      m_game(random)
{
    setBackground(QPixmap(QStringLiteral(":/pictures/puzzle.bmp")));

    // Named for a screen reader by where they are, counting from 1; a piece's name does not
    // give away its place.
    for (int i = 0; i < PuzzleGame::Pieces; ++i) {
        m_board.add(i, PlaceControl<DropImage>(this, {"image1", i, boardPlace(i)}));
        m_board(i)->setAccessibleName(QStringLiteral("θέση %1").arg(i + 1));
    }
    m_board.setBinder([this](DropImage *place, int i) {
        place->TakeDrops(PieceFormat(),
                         [this, i](const QByteArray &payload) { return dropPiece(i, payload); });
    });

    for (int k = 0; k < PuzzleGame::Pieces; ++k) {
        const TwipsRect place{TrayPlaces[k][0], TrayPlaces[k][1], PlaceTwips, PlaceTwips};
        m_pieces.add(k, PlaceControl<DragImage>(this, {"Image2", k, place}));
        m_pieces(k)->setAccessibleName(QStringLiteral("κομμάτι %1").arg(k + 1));
    }
    m_pieces.setBinder([this](DragImage *piece, int k) {
        connect(piece, &DragImage::pressed, this, [this, k](QPoint pos) { pickUpPiece(k, pos); });
    });

    addHtmlView({120, 5640, 9375, 1095});
}

std::optional<DataProblem> PuzzleWindow::load()
{
    clearControls();
    if (auto problem = m_game.LoadPictureNames())
        return problem;
    m_game.ChoosePicture();
    const PictureImage picture =
        LoadImage(m_game.ChosenPictureFile(), PuzzleGame::DesignPictureSize);
    if (!picture.ok())
        return picture.problem;
    const PictureClip clip(picture.image, PuzzleGame::Rows, PuzzleGame::Columns,
                           PuzzleGame::DesignPictureSize);
    m_game.DealPieces();
    ++m_opening;
    for (int k = 0; k < PuzzleGame::Pieces; ++k) {
        const int c = m_game.PieceCell(k);
        DragImage *piece = m_pieces(k);
        piece->setPixmap(
            QPixmap::fromImage(clip.cell(PuzzleGame::CellRow(c), PuzzleGame::CellColumn(c))));
        piece->setProperty("Tag", QString::number(c));
        piece->show();
    }
    return std::nullopt;
}

void PuzzleWindow::unloaded()
{
    clearControls();
}

void PuzzleWindow::clearControls()
{
    m_winPending = false;
    for (int i = 0; i < PuzzleGame::Pieces; ++i) {
        m_pieces(i)->clear();
        m_pieces(i)->setProperty("Tag", QString());
        m_board(i)->clear();
        m_board(i)->SetBorder(true);
    }
}

QByteArray PuzzleWindow::piecePayload(int k) const
{
    return QByteArray::number(k) + ' ' + QByteArray::number(QCoreApplication::applicationPid()) +
           '/' + QByteArray::number(quintptr(this), 16) + '/' + QByteArray::number(m_opening);
}

int PuzzleWindow::pieceOf(const QByteArray &payload) const
{
    const qsizetype blank = payload.indexOf(' ');
    if (blank < 0)
        return -1;
    bool number = false;
    const int k = payload.left(blank).toInt(&number);
    if (!number || k < 0 || k >= PuzzleGame::Pieces || payload != piecePayload(k))
        return -1;
    return k;
}

void PuzzleWindow::pickUpPiece(int k, QPoint pos)
{
    if (!m_game.PickUpPiece(k))
        return;
    m_dragging = true;
    m_pieces(k)->Drag(PieceFormat(), piecePayload(k), pos);
    m_dragging = false;
    if (m_winPending)
        win();
}

bool PuzzleWindow::dropPiece(int i, const QByteArray &payload)
{
    const int k = pieceOf(payload);
    const PuzzleGame::Drop drop = k < 0 ? PuzzleGame::Drop::Refused : m_game.DropPiece(i, k);
    if (drop == PuzzleGame::Drop::Refused)
        return false;
    m_board(i)->setPixmap(m_pieces(k)->pixmap());
    m_board(i)->SetBorder(false);
    m_pieces(k)->hide();
    if (drop == PuzzleGame::Drop::Solved) {
        // The drop arrives while the platform's drag is still running. A message box there
        // would run its event loop inside the drag's, and closing the window under it leaves
        // the X11 drag to crash on its way out: the win waits until the drag is over.
        if (m_dragging)
            m_winPending = true;
        else
            win();
    }
    return true;
}

void PuzzleWindow::win()
{
    m_winPending = false;
    repaint(); // the whole picture is on show while the message is
    MessageBoxes::Ok(this, QStringLiteral("NAI..........ΚΕΡΔΙΣΕΣ......"));
    unload();
}
