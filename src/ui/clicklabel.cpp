/*
 * Turns a label's mouse events into signals. Presses and moves pass on with their position and
 * buttons. A release becomes clicked only when it is the left button, lands inside the label and
 * does not end a double-click. copy clones the label for a control array.
 */
#include "ui/clicklabel.h"

#include <QMouseEvent>

#include <utility>

ClickLabel::ClickLabel(QWidget *parent) : QLabel(parent) {}

ClickLabel *ClickLabel::copy() const
{
    auto *label = new ClickLabel(parentWidget());
    label->setObjectName(objectName());
    label->setFont(font());
    label->setPalette(palette());
    label->setAutoFillBackground(autoFillBackground());
    label->setFrameStyle(frameStyle());
    label->setLineWidth(lineWidth());
    label->setAlignment(alignment());
    label->setWordWrap(wordWrap());
    label->setTextFormat(textFormat());
    label->setStyleSheet(styleSheet());
    label->setText(text());
    label->setGeometry(geometry());
    label->setCursor(cursor());
    label->setMouseTracking(hasMouseTracking());
    label->hide();
    return label;
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    emit pressed(event->position().toPoint(), event->button());
    event->accept();
}

void ClickLabel::mouseMoveEvent(QMouseEvent *event)
{
    emit moved(event->position().toPoint(), event->buttons());
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // std::exchange reads and clears the flag in one step, so only the release right after a
    // double-click is skipped and the next single click counts again.
    const bool secondOfDouble = std::exchange(m_inDoubleClick, false);
    if (!secondOfDouble && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_inDoubleClick = true;
    event->accept();
}
