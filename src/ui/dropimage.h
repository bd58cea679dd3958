#pragma once

#include <QLabel>

#include <functional>

// An image control that things are dropped on, as a window design has it: its picture shown
// at its own size from the top-left corner, not stretched, with or without a border. Only a
// drag that carries the MIME type it takes may be dropped; the handler then decides whether
// the drop is taken. Any other drag is refused as it enters, so a drag from another program
// (text, files) never reaches the handler.
class DropImage : public QLabel
{
    Q_OBJECT
public:
    explicit DropImage(QWidget *parent = nullptr);

    // On: a sunken border around the control. Off: the picture alone, flat.
    void setBorder(bool on);
    bool hasBorder() const { return frameStyle() != QFrame::NoFrame; }

    // Returns whether the drop of payload is taken.
    using DropHandler = std::function<bool(const QByteArray &payload)>;
    // Takes drags carrying format; handler runs on each drop.
    void takeDrops(const QString &format, DropHandler handler);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool offersFormat(const QDropEvent *event) const;

    QString m_format;
    DropHandler m_handler;
};
