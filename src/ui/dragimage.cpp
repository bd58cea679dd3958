/*
 * A label holding a picture that can be dragged. drag packs a payload under a MIME format, shows a
 * faded, framed copy of the picture at the hot spot, and runs the drag either through Qt or
 * through a runner installed for the whole program. Presses are reported as a signal, and
 * double-clicks are swallowed.
 */
#include "ui/dragimage.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {

DragImage::DragRunner &installedRunner()
{
    // One runner is shared by every DragImage. When it is empty, drag uses QDrag::exec with a move
    // action.
    static DragImage::DragRunner runner;
    return runner;
}

} // namespace

DragImage::DragImage(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameStyle(QFrame::NoFrame);
    setScaledContents(false);
}

void DragImage::setDragRunner(DragRunner runner)
{
    installedRunner() = std::move(runner);
}

QPixmap DragImage::dragPixmap() const
{
    QPixmap outline(size());
    outline.fill(Qt::transparent);
    QPainter painter(&outline);
    // The picture is drawn at 40% opacity with a dark two-pixel frame, inset by one pixel so the
    // whole stroke lies inside the pixmap.
    painter.setOpacity(0.4);
    painter.drawPixmap(contentsRect().topLeft(), pixmap());
    painter.setOpacity(1.0);
    painter.setPen(QPen(QColor(40, 40, 40), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(outline.rect()).adjusted(1, 1, -1, -1));
    return outline;
}

Qt::DropAction DragImage::drag(const QString &format, const QByteArray &payload, QPoint hotSpot)
{
    auto *data = new QMimeData;
    data->setData(format, payload);
    QPointer<QDrag> drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(dragPixmap());
    drag->setHotSpot(hotSpot);
    const DragRunner &runner = installedRunner();
    const Qt::DropAction action = runner ? runner(drag) : drag->exec(Qt::MoveAction);
    // QDrag::exec hands the drag to Qt to delete; a drag that never ran is deleted here.
    if (drag)
        drag->deleteLater();
    return action;
}

void DragImage::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit pressed(event->position().toPoint(), event->button());
}

void DragImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}
