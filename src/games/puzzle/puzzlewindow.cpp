#include "games/puzzle/puzzlewindow.h"

#include "core/kitpictures.h"
#include "ui/controldesign.h"
#include "ui/dragimage.h"
#include "ui/dropimage.h"
#include "ui/gridkeys.h"
#include "ui/htmlview.h"
#include "ui/messageboxes.h"
#include "ui/pictureclip.h"
#include "ui/pictures.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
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
    return {2730 + PlaceTwips * PuzzleGame::cellColumn(i),
            1290 + PlaceTwips * PuzzleGame::cellRow(i), PlaceTwips, PlaceTwips};
}

} // namespace

PuzzleWindow::PuzzleWindow(RandomSource &random, QWidget *parent)
    : DesignWindow(random, QStringLiteral("Puzzle"), QStringLiteral("ΠΑΖΛ"), 9585, 7185, parent),
      m_game(random)
{
    setDesignBackground(QStringLiteral(":/pictures/puzzle.bmp"));

    // Named for a screen reader by where they are, counting from 1; a piece's name does not
    // give away its place.
    for (int i = 0; i < PuzzleGame::Pieces; ++i) {
        m_board.add(i, placeControl<DropImage>(this, {"image1", i, boardPlace(i)}));
        m_board(i)->setAccessibleName(QStringLiteral("θέση %1").arg(i + 1));
    }
    m_board.setBinder([this](DropImage *place, int i) {
        place->takeDrops(pieceFormat(),
                         [this, i](const QByteArray &payload) { return dropPiece(i, payload); });
    });

    for (int k = 0; k < PuzzleGame::Pieces; ++k) {
        const TwipsRect place{TrayPlaces[k][0], TrayPlaces[k][1], PlaceTwips, PlaceTwips};
        m_pieces.add(k, placeControl<DragImage>(this, {"Image2", k, place}));
        m_pieces(k)->setAccessibleName(QStringLiteral("κομμάτι %1").arg(k + 1));
    }
    m_pieces.setBinder([this](DragImage *piece, int k) {
        connect(piece, &DragImage::pressed, this, [this, k](QPoint pos) { pickUpPiece(k, pos); });
    });

    // The keyboard's frames: around the chosen tray piece, and around the board place the
    // held piece would go to.
    for (QFrame **frame : {&m_pieceFrame, &m_placeFrame}) {
        *frame = new QFrame(this);
        (*frame)->setFrameStyle(QFrame::Box | QFrame::Plain);
        (*frame)->setLineWidth(3);
        (*frame)->setAttribute(Qt::WA_TransparentForMouseEvents);
        (*frame)->hide();
    }
    m_pieceFrame->setObjectName(QStringLiteral("pieceFrame"));
    m_pieceFrame->setStyleSheet(QStringLiteral("color: #1e64c8;"));
    m_placeFrame->setObjectName(QStringLiteral("placeFrame"));
    m_placeFrame->setStyleSheet(QStringLiteral("color: #e0531f;"));

    addHtmlView({120, 5640, 9375, 1095});
}

std::optional<DataProblem> PuzzleWindow::load()
{
    clearControls();
    // Lines whose picture could not be shown are left out before the draw: each picture is
    // checked as the board loads it.
    if (auto problem = m_game.load(Kit::program(), random(),
                                   pictureCheck(Kit::program(), PuzzleGame::DesignPictureSize)))
        return problem;
    m_game.ChoosePicture();
    const PictureImage picture =
        loadImage(Kit::program(), m_game.chosenPictureFile(), PuzzleGame::DesignPictureSize);
    if (!picture.ok()) // changed since it was checked: told, as then, as the file's
        return DataProblem{
            PuzzleGame::fileName(), 0,
            pictureOnLine(*picture.problem, m_game.PictureNames().at(m_game.ChosenPicture() - 1))};
    const PictureClip clip(picture.image, PuzzleGame::Rows, PuzzleGame::Columns,
                           PuzzleGame::DesignPictureSize);
    m_game.DealPieces();
    ++m_opening;
    for (int k = 0; k < PuzzleGame::Pieces; ++k) {
        const int c = m_game.PieceCell(k);
        DragImage *piece = m_pieces(k);
        piece->setPixmap(
            QPixmap::fromImage(clip.cell(PuzzleGame::cellRow(c), PuzzleGame::cellColumn(c))));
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
    m_chosenPiece = -1;
    m_heldPiece = -1;
    m_chosenPlace = 0;
    m_pieceFrame->hide();
    m_placeFrame->hide();
    for (int i = 0; i < PuzzleGame::Pieces; ++i) {
        m_pieces(i)->clear();
        m_pieces(i)->setProperty("Tag", QString());
        m_board(i)->clear();
        m_board(i)->setBorder(true);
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
    m_pieces(k)->drag(pieceFormat(), piecePayload(k), pos);
    m_dragging = false;
    if (m_winPending)
        win();
}

bool PuzzleWindow::dropPiece(int i, const QByteArray &payload)
{
    const int k = pieceOf(payload);
    return k >= 0 && placePiece(i, k);
}

bool PuzzleWindow::placePiece(int i, int k)
{
    const PuzzleGame::Drop drop = m_game.DropPiece(i, k);
    if (drop == PuzzleGame::Drop::Refused)
        return false;
    m_board(i)->setPixmap(m_pieces(k)->pixmap());
    m_board(i)->setBorder(false);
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

bool PuzzleWindow::event(QEvent *event)
{
    // Tab walks the tray pieces, not a focus chain: the window has no focusable control.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(static_cast<QKeyEvent *>(event));
            return true;
        }
    }
    return DesignWindow::event(event);
}

void PuzzleWindow::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool press = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    if (m_heldPiece < 0) {
        int step = 0;
        if (key == Qt::Key_Tab || key == Qt::Key_Right || key == Qt::Key_Down)
            step = 1;
        else if (key == Qt::Key_Backtab || key == Qt::Key_Left || key == Qt::Key_Up)
            step = -1;
        if (step != 0)
            choosePiece(step);
        else if (press && m_chosenPiece >= 0 && m_pieces(m_chosenPiece)->isVisible())
            holdPiece();
        else
            DesignWindow::keyPressEvent(event);
        return;
    }
    if (const int place = cellAfterArrow(m_chosenPlace, key, PuzzleGame::Columns, PuzzleGame::Rows);
        place >= 0) {
        choosePlace(place);
        return;
    }
    switch (key) {
    case Qt::Key_Escape:
        releasePiece();
        break; // back to the tray, the window stays
    default:
        if (press) {
            const int k = m_heldPiece;
            releasePiece();
            if (placePiece(m_chosenPlace, k) && isVisible())
                choosePiece(1);
        }
        break;
    }
}

void PuzzleWindow::choosePiece(int step)
{
    // The next piece still in the tray, in tray order, round the tray; the first step from
    // none goes to place 0 forwards and to place 15 backwards.
    int k = m_chosenPiece >= 0 ? m_chosenPiece : (step > 0 ? -1 : 0);
    for (int n = 0; n < PuzzleGame::Pieces; ++n) {
        k = (k + step + PuzzleGame::Pieces) % PuzzleGame::Pieces;
        if (m_pieces(k)->isVisible()) {
            m_chosenPiece = k;
            frame(m_pieceFrame, m_pieces(k));
            return;
        }
    }
    m_pieceFrame->hide();
}

void PuzzleWindow::holdPiece()
{
    m_heldPiece = m_chosenPiece;
    m_game.PickUpPiece(m_heldPiece);
    choosePlace(m_chosenPlace);
}

void PuzzleWindow::choosePlace(int i)
{
    m_chosenPlace = i;
    frame(m_placeFrame, m_board(i));
}

void PuzzleWindow::releasePiece()
{
    m_heldPiece = -1;
    m_placeFrame->hide();
}

void PuzzleWindow::frame(QFrame *frame, QWidget *control)
{
    frame->setGeometry(control->geometry().adjusted(-2, -2, 2, 2));
    frame->show();
    frame->raise();
}

void PuzzleWindow::win()
{
    m_winPending = false;
    repaint(); // the whole picture is on show while the message is
    MessageBoxes::ok(this, QStringLiteral("NAI..........ΚΕΡΔΙΣΕΣ......"));
    unload();
}
