#pragma once

#include "games/catalogue.h"

#include <QDialog>
#include <QImage>
#include <QRect>
#include <QStringList>

class FrameView;
class QLabel;
class QPushButton;

// Makes a puzzle picture from any picture of the teacher's: she moves and sizes a square frame
// over it (the largest centred square at first) and sees the sixteen pieces the game will cut.
// On acceptance the square, scaled to 280 x 280, is written as a new BMP in the kit's files/;
// the line naming it is for the workshop to add to the picture list, which this dialog never
// writes. Object names: photo, preview, sharpness, choosePhoto, ok, cancel.
class PuzzlePictureDialog : public QDialog
{
    Q_OBJECT
public:
    // game: the row of the game whose tab the picture is made for.
    PuzzlePictureDialog(const CatalogueRow &game, const QString &kitFolder,
                        QWidget *parent = nullptr);

    // Asks for a picture file and opens it; false when none was chosen or it could not be read.
    bool choosePhoto();
    // Opens the picture at path; its problem is shown and false returned when it cannot be read.
    bool openPhoto(const QString &path);

    // The square in the photo's pixels.
    QRect frame() const;
    void setFrame(const QRect &square);

    // After acceptance: the line for files/puzzle.txt, its fields, and the file written.
    QStringList fields() const { return m_fields; }
    QString line() const;
    QStringList writtenFiles() const { return m_written; }

    void accept() override;

private:
    void showPreview();

    const CatalogueRow &m_game;
    QString m_filesFolder;
    QImage m_photo;
    FrameView *m_view = nullptr;
    QLabel *m_preview = nullptr;
    QLabel *m_sharpness = nullptr; // says when the square is too small to look sharp
    QPushButton *m_ok = nullptr;
    QStringList m_fields;
    QStringList m_written;
};

// The photo scaled to fit, with a square frame moved by dragging inside it and sized by dragging
// a corner (or the arrow keys, and + and -). Coordinates are the photo's pixels.
class FrameView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Handle = 12; // pixels on screen around a corner that size the frame

    explicit FrameView(QWidget *parent = nullptr);

    void setPhoto(const QImage &photo);
    QRect frame() const { return m_frame; }
    void setFrame(const QRect &square);
    // The frame's rectangle on screen.
    QRect frameOnScreen() const;
    // The photo as shown, and how many photo pixels one of its pixels is.
    const QImage &shown() const { return m_shown; }
    double scale() const { return m_scale; }

signals:
    void frameChanged();

protected:
    QSize sizeHint() const override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class Drag { None, Move, Size };

    QImage m_shown;
    QSize m_photoSize;
    double m_scale = 1;
    QRect m_frame;
    Drag m_drag = Drag::None;
    QPoint m_anchor; // moving: the press's offset in the frame; sizing: the fixed corner
    QPoint m_offset; // sizing: from the pointer to the corner it moves
};
