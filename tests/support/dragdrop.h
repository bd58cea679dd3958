#pragma once

// Drags as the player makes them, without the platform's drag loop (which the offscreen
// platform does not run): while a DragRecorder lives, a drag that an image control starts is
// recorded, and onDrag runs while it is in progress, where DropAt lets it go somewhere.

#include "ui/dragimage.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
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

struct DragRecorder
{
    DragRecorder()
    {
        DragImage::setDragRunner([this](QDrag *drag) {
            RecordedDrag recorded{drag->source(), {}, drag->pixmap(), drag->hotSpot()};
            for (const QString &format : drag->mimeData()->formats())
                recorded.data.insert(format, drag->mimeData()->data(format));
            drags.append(recorded);
            return onDrag ? onDrag(recorded) : Qt::IgnoreAction;
        });
    }
    ~DragRecorder() { DragImage::setDragRunner(nullptr); }

    QList<RecordedDrag> drags;
    // Runs while the drag is in progress; returns what the drop did.
    std::function<Qt::DropAction(const RecordedDrag &)> onDrag;
};

// Brings data over window to pos (window pixels) and lets go, with the events the platform
// sends: DragEnter and DragMove, then the drop if the place under the pointer accepted the
// move, DragLeave otherwise. What the drop did: Qt::IgnoreAction when nothing took it.
inline Qt::DropAction DropAt(QWidget *window, QPoint pos, const QMimeData *data)
{
    QDragEnterEvent enter(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &enter);
    QDragMoveEvent move(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &move);
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(window->windowHandle(), &leave);
        return Qt::IgnoreAction;
    }
    QDropEvent drop(pos, Qt::MoveAction, data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->windowHandle(), &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}
