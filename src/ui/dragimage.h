#pragma once

#include <QLabel>

#include <functional>

class QDrag;

// An image control that the player drags, as a window design has it: its picture shown at its
// own size from the top-left corner, not stretched, no border. A press of any mouse button is
// reported; the window then starts the drag with drag(). The control never moves: an outline
// of it follows the pointer, and whatever it is dropped on decides what happens.
class DragImage : public QLabel
{
    Q_OBJECT
public:
    explicit DragImage(QWidget *parent = nullptr);

    // Starts the window system's drag of this control, carrying payload under the MIME type
    // format; the pointer holds the outline at hotSpot (pixels from the control's corner).
    // Returns once the drag is over, with what the drop did: Qt::IgnoreAction when nothing
    // took it.
    Qt::DropAction drag(const QString &format, const QByteArray &payload, QPoint hotSpot);

    // What follows the pointer: an outline of the control's size with a faint copy of its
    // picture inside, so the player sees what is being carried.
    QPixmap dragPixmap() const;

    // Carries out a drag that drag() has set up: QDrag::exec unless a runner is installed.
    // Tests install one that records the drag instead of running the platform's; null
    // restores QDrag::exec.
    using DragRunner = std::function<Qt::DropAction(QDrag *)>;
    static void setDragRunner(DragRunner runner);

signals:
    // A mouse button went down on the control, at pos (pixels from its corner).
    void pressed(QPoint pos, Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // The second press of a double-click is not a press of its own: one drag, not two.
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
