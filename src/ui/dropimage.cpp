/*
 * Takes a drop only when the drag carries the format set by takeDrops: entering and moving accept
 * the proposed action for that format and refuse any other, and the drop hands the payload to the
 * handler, whose answer decides whether the action is accepted. Drops stay off until takeDrops has
 * given both a format and a handler.
 */
#include "ui/dropimage.h"

#include <QDropEvent>
#include <QMimeData>

DropImage::DropImage(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
    setBorder(true);
}

void DropImage::setBorder(bool on)
{
    setFrameStyle(on ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    setLineWidth(1);
}

void DropImage::takeDrops(const QString &format, DropHandler handler)
{
    m_format = format;
    m_handler = std::move(handler);
    // An empty format or a null handler turns drops off again, so no drag even enters.
    setAcceptDrops(!m_format.isEmpty() && m_handler);
}

bool DropImage::offersFormat(const QDropEvent *event) const
{
    return !m_format.isEmpty() && event->mimeData() && event->mimeData()->hasFormat(m_format);
}

void DropImage::dragEnterEvent(QDragEnterEvent *event)
{
    if (offersFormat(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DropImage::dragMoveEvent(QDragMoveEvent *event)
{
    if (offersFormat(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DropImage::dropEvent(QDropEvent *event)
{
    // Ignoring the drop when the handler returns false makes the drag's QDrag::exec report
    // Qt::IgnoreAction to its source.
    if (offersFormat(event) && m_handler && m_handler(event->mimeData()->data(m_format)))
        event->acceptProposedAction();
    else
        event->ignore();
}
