#pragma once

// Drags as the player makes them, without the platform's drag loop (which the offscreen
// platform does not run): while a DragRecorder lives, a drag that an image control starts is
// recorded with what it carries, and onDrag runs while it is in progress, where the pointer
// brings it somewhere and lets go with DropAt.

#include "ui/dragimage.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QList>
#include <QMap>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>

struct RecordedDrag
{
    QPointer<QObject> source;
    QMap<QString, QByteArray> data; // by MIME type
    QPixmap pixmap;
    QPoint hotSpot;

    // A copy of what the drag carries, to drop.
    std::unique_ptr<QMimeData> mimeData() const
    {
        auto copy = std::make_unique<QMimeData>();
        for (auto it = data.begin(); it != data.end(); ++it)
            copy->setData(it.key(), it.value());
        return copy;
    }
};

class DragRecorder
{
public:
    DragRecorder()
    {
        DragImage::SetDragRunner([this](QDrag *drag) {
            RecordedDrag recorded{drag->source(), {}, drag->pixmap(), drag->hotSpot()};
            for (const QString &format : drag->mimeData()->formats())
                recorded.data.insert(format, drag->mimeData()->data(format));
            drags.append(recorded);
            return onDrag ? onDrag(recorded) : Qt::IgnoreAction;
        });
    }
    ~DragRecorder() { DragImage::SetDragRunner(nullptr); }
    DragRecorder(const DragRecorder &) = delete;
    DragRecorder &operator=(const DragRecorder &) = delete;

    QList<RecordedDrag> drags;
    // Runs while the drag is in progress; returns what the drop did.
    std::function<Qt::DropAction(const RecordedDrag &)> onDrag;
};

// Brings data over window to pos (window pixels) and lets go, sending the events the platform
// sends: DragEnter and DragMove, then the drop only if the place under the pointer accepted
// the move, DragLeave otherwise. What the drop did: Qt::IgnoreAction when nothing took it.
inline Qt::DropAction DropAt(QWidget *window, QPoint pos, const QMimeData *data)
{
    QWindow *handle = window->windowHandle();
    const Qt::DropActions actions = Qt::MoveAction;
    QDragEnterEvent enter(pos, actions, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &enter);
    QDragMoveEvent move(pos, actions, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &move);
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(handle, &leave);
        return Qt::IgnoreAction;
    }
    QDropEvent drop(pos, actions, data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}
