#pragma once

#include "games/catalogue.h"
#include "games/differences/diffgame.h"
#include "teacher/pictures/differencefinder.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QStringList>

class PairView;
class QLabel;
class QPushButton;
class QSpinBox;

// Makes a spot-the-difference pair from two pictures of the teacher's: the right one and a copy
// she changed in a paint program. Both are brought to 300 x 300 alike, the program proposes the
// differences it finds, and she moves (drag), adds (click) or removes (right click) them in
// either picture; a place with no difference near it is marked. "Δοκιμή" plays the pair in the
// children's game. On acceptance both pictures are in the kit's files/ under new names and the
// line naming them is for the workshop to add to the pair file, which this dialog never writes;
// a cancelled dialog leaves no picture behind. Object names: changedPicture, rightPicture,
// choosePictures, status, attempts, try, ok, cancel.
class DifferencePairDialog : public QDialog
{
    Q_OBJECT
public:
    // game: the row of the game whose tab the picture is made for.
    DifferencePairDialog(const CatalogueRow &game, const QString &kitFolder,
                         QWidget *parent = nullptr);
    ~DifferencePairDialog() override;

    // Asks for the two picture files and opens them; false when not both were opened.
    bool choosePictures();
    // Opens the pair: when the sizes differ, asks before cutting both to the part they share.
    // Problems are shown and false returned.
    bool openPictures(const QString &rightPath, const QString &changedPath);

    // The places of the differences in the 300 x 300 pictures, and the places left over.
    const QList<QPoint> &places() const { return m_places; }
    const FoundDifferences &found() const { return m_found; }
    // The regions left over that no place reaches, shown in blue.
    QList<DifferenceRegion> leftOver() const;
    // Indices into places() with no difference near them.
    const QList<int> &problems() const { return m_problems; }
    int attempts() const;
    // The pair as the game plays it, with the names its pictures get (or have) in files/.
    DiffRecord pair() const;

    // Writes the pictures if they are not yet written and plays the pair in the game.
    void tryPair();

    // After acceptance: the line for files/diff.txt, its fields, and the two files written.
    QStringList fields() const { return m_fields; }
    QString line() const;
    QStringList writtenFiles() const { return m_written; }

    void accept() override;
    void reject() override;

private:
    void setPlaces(const QList<QPoint> &places);
    void pressedAt(QPoint at, Qt::MouseButton button);
    void draggedTo(int index, QPoint at);
    bool writePictures();
    void removeWritten();

    const CatalogueRow &m_game;
    QString m_filesFolder;
    Kit m_kit; // where the pair is written and tried
    QImage m_right;
    QImage m_changed;
    FoundDifferences m_found;
    QList<QPoint> m_places;
    QList<int> m_problems;
    bool m_attemptsTouched = false;
    QString m_stem; // of the names written
    QStringList m_written;
    QStringList m_fields;

    PairView *m_changedView = nullptr;
    PairView *m_rightView = nullptr;
    QLabel *m_status = nullptr;
    QSpinBox *m_attempts = nullptr;
    QPushButton *m_try = nullptr;
    QPushButton *m_ok = nullptr;
};

// One picture of the pair with the places drawn as the game marks a found difference (numbered;
// a problem in orange with a cross) over the square a press on it reaches, and the left-over
// regions in blue.
class PairView : public QWidget
{
    Q_OBJECT
public:
    explicit PairView(QWidget *parent = nullptr);

    void display(const QImage &picture, const QList<QPoint> &places, const QList<int> &problems,
                 const QList<DifferenceRegion> &leftOver);
    // The place within grab distance of at, or -1.
    int placeAt(QPoint at) const;
    // Where each place's number is drawn, inside the view.
    QList<QRect> numberLabels() const;

signals:
    void pressed(QPoint at, Qt::MouseButton button);
    void dragged(int index, QPoint at);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
    QList<QPoint> m_places;
    QList<int> m_problems;
    QList<DifferenceRegion> m_leftOver;
    int m_dragging = -1;
};
