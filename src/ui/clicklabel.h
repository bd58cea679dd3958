#pragma once

#include <QLabel>

// A label that reports clicks and pointer presses and moves, as the games' letter boxes,
// alphabet letters and answer texts need. Positions are in pixels from the label's corner.
class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);

    // A new label with this one's look, text, position and size, hidden: the element that a
    // control array grows by.
    ClickLabel *copy() const;

signals:
    void clicked();
    void pressed(QPoint pos, Qt::MouseButton button);
    void moved(QPoint pos, Qt::MouseButtons buttons);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // The second press of a double-click is not a press of its own, and its release is not a
    // click: a double-click counts as one click, as a single press.
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_inDoubleClick = false;
};
