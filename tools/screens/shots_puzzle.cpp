#include "screens.h"

#include "dragdrop.h"
#include "games/puzzle/puzzlewindow.h"
#include "player.h"

#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {

QPoint middleInWindow(QWidget *control)
{
    return control->mapTo(control->window(), control->rect().center());
}

// Presses on the piece at tray place k; while its drag is in progress, during runs with it.
void pressPiece(PuzzleWindow *puzzle, int k, DragRecorder &recorder,
                std::function<Qt::DropAction(const RecordedDrag &)> during)
{
    recorder.onDrag = std::move(during);
    QTest::mousePress(puzzle->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      middleInWindow(Control<QWidget>(puzzle, QStringLiteral("Image2"), k)));
    QTest::mouseRelease(puzzle->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        middleInWindow(Control<QWidget>(puzzle, QStringLiteral("Image2"), k)));
}

} // namespace

// The puzzle on the real kit: the dealt tray around the empty board, the top half of the
// picture placed, and a piece on its way over the board. The offscreen platform draws no drag,
// so that last shot paints the drag's own picture where the pointer is.
void puzzleShots(SelectGameWindow *selection)
{
    OpenGame(selection, 6, [](DesignWindow *game) {
        auto *puzzle = qobject_cast<PuzzleWindow *>(game);
        if (!puzzle) {
            Fail(QStringLiteral("the puzzle window did not open"));
            return;
        }
        Save(puzzle, QStringLiteral("Puzzle-dealt"));

        DragRecorder recorder;
        const auto boardPlace = [puzzle](int i) {
            return middleInWindow(Control<QWidget>(puzzle, QStringLiteral("image1"), i));
        };
        for (int k = 0; k < PuzzleGame::Pieces; ++k) {
            const int cell = puzzle->game().PieceCell(k);
            if (cell >= PuzzleGame::Pieces / 2)
                continue;
            pressPiece(puzzle, k, recorder, [&](const RecordedDrag &drag) {
                return DropAt(puzzle, boardPlace(cell), drag.mimeData().get());
            });
        }
        Settle(100);
        if (puzzle->game().piecesInTray() != PuzzleGame::Pieces / 2)
            Fail(QStringLiteral("the puzzle did not take the top half of its pieces"));
        Save(puzzle, QStringLiteral("Puzzle-half-solved"));

        // A piece of the lower half held over the board, a little off its place.
        int k = 0;
        while (k < PuzzleGame::Pieces && !puzzle->game().InTray(k))
            ++k;
        const QPoint pointer = boardPlace(puzzle->game().PieceCell(k)) + QPoint(-45, -30);
        pressPiece(puzzle, k, recorder, [&](const RecordedDrag &drag) {
            QImage shot = puzzle->grab().toImage();
            QPainter painter(&shot);
            painter.drawPixmap(pointer - drag.hotSpot, drag.pixmap);
            painter.end();
            QLabel composed;
            composed.setPixmap(QPixmap::fromImage(shot));
            composed.resize(shot.size());
            Save(&composed, QStringLiteral("Puzzle-drag"));
            return Qt::IgnoreAction;
        });
    });
}
