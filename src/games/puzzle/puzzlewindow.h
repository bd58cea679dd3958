#pragma once

#include "games/puzzle/puzzlegame.h"
#include "ui/controlarray.h"
#include "ui/designwindow.h"

class DragImage;
class QFrame;
class DropImage;
class RandomSource;

// The window `Puzzle`: the picture puzzle. It only mirrors its PuzzleGame. Design names of its
// controls:
//   Image2(k)    m_pieces    the tray pieces; "Tag" holds the cell number the piece carries,
//                            and a piece that has left the tray is hidden
//   image1(i)    m_board     the board places; a placed piece shows there without border
//   WebBrowser1  htmlView()  the start page strip
// The design's List1 (the pool of the deal) lives in the model, and its PictureClip1 is a
// PictureClip made at each opening.
class PuzzleWindow : public DesignWindow
{
    Q_OBJECT
public:
    explicit PuzzleWindow(RandomSource &random, QWidget *parent = nullptr);

    const PuzzleGame &game() const { return m_game; }

    // The MIME type a dragged piece carries. Its payload names the tray place and this opening
    // of this window, so only the window's own pieces can be dropped on its board.
    static QString pieceFormat() { return QStringLiteral("application/x-diatrofi-puzzle-piece"); }

protected:
    // Reads the picture list, chooses and cuts a picture, deals it to the tray.
    std::optional<DataProblem> load() override;
    void unloaded() override;
    // The keyboard: Tab or the arrows choose a tray piece, Enter or Space picks it up, the
    // arrows choose a board place, Enter or Space drops it there as a drag would, and Escape
    // puts it back.
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // A mouse button went down on the piece at tray place k, at pos.
    void pickUpPiece(int k, QPoint pos);
    // A piece was dropped on board place i; whether it was taken. The last piece wins.
    bool dropPiece(int i, const QByteArray &payload);
    // Puts the piece of tray place k on board place i if it belongs there; whether it did.
    bool placePiece(int i, int k);
    void choosePiece(int step);
    void holdPiece();
    void choosePlace(int i);
    void releasePiece();
    static void frame(QFrame *frame, QWidget *control);
    // Shows the win over the whole picture, then closes the window.
    void win();
    QByteArray piecePayload(int k) const;
    // The tray place a payload of this opening names; -1 for anything else.
    int pieceOf(const QByteArray &payload) const;
    void clearControls();

    ControlArray<DragImage> m_pieces;
    ControlArray<DropImage> m_board;

    PuzzleGame m_game;
    quint64 m_opening = 0;
    bool m_dragging = false;   // a piece's drag is running
    bool m_winPending = false; // the last piece was placed during that drag
    QFrame *m_pieceFrame = nullptr;
    QFrame *m_placeFrame = nullptr;
    int m_chosenPiece = -1; // tray place the keyboard is on
    int m_heldPiece = -1;   // tray place of the piece the keyboard holds
    int m_chosenPlace = 0;  // board place the held piece would go to
};
