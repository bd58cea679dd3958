/*
 * Shows a DiffGame in a window laid out in twips: two picture boxes, two headings, three counters
 * and a cross-hair for playing from the keyboard. load either starts the pair set by playNext or
 * lets the game read and draw one, then shows that pair's pictures and counters. Presses from
 * either box, and Enter or Space over the cross-hair, go to clickPicture. clickPicture passes each
 * press to the game, draws the marks it reports and updates the counters. When the game ends, the
 * messages are shown and the window unloads, and unloaded then empties both boxes.
 */
#include "games/differences/diffwindow.h"

#include "core/kitpictures.h"
#include "ui/controldesign.h"
#include "ui/crosshair.h"
#include "ui/messageboxes.h"
#include "ui/picturebox.h"
#include "ui/pictures.h"
#include "ui/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

#include <utility>

namespace {

const QColor Red(255, 0, 0);
const QColor White(255, 255, 255);
const QColor Yellow(255, 255, 0);

using Font = ControlDesign::Font;
constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;

// Each heading lies over the top of its own picture's box: the right box spans 4800 to 9300 twips
// across and the left spans 120 to 4620.
const ControlDesign Headings[2] = {
    {"Label3", 0, {6480, 0, 1215, 375}, 13.5, Font::Bold, Qt::AlignCenter, "ΣΩΣΤΟ", Red},
    {"Label3", 1, {1560, 0, 1215, 375}, 13.5, Font::Bold, Qt::AlignCenter, "ΛΑΘΟΣ", Red},
};
const ControlDesign Captions[3] = {
    {"Label1", 0, {120, 6120, 8460, 375}, 12, Font::Bold, Left, "Διαφορές που υπάρχουν", Yellow},
    {"Label1", 1, {120, 6480, 8460, 375}, 12, Font::Bold, Left, "Διαφορές που βρήκατε", Yellow},
    {"Label1",
     2,
     {120, 6840, 8460, 375},
     12,
     Font::Bold,
     Left,
     "Προσπάθειες που σας απομένουν",
     Yellow},
};
const ControlDesign Counters[3] = {
    {"Label2", 0, {8520, 6120, 855, 375}, 12, Font::Bold, Right, "0", Yellow},
    {"Label2", 1, {8520, 6480, 855, 375}, 12, Font::Bold, Right, "0", Yellow},
    {"Label2", 2, {8520, 6840, 855, 375}, 12, Font::Bold, Right, "0", Yellow},
};

} // namespace

DiffWindow::DiffWindow(RandomSource &random, QWidget *parent)
    : DesignWindow(random, QStringLiteral("Diff"), QStringLiteral("ΔΙΑΦΟΡΕΣ"), 9585, 7185, parent)
{
    setDesignBackground(QStringLiteral(":/pictures/diff.bmp"));

    // 4500 twips square: at DiffGame::DesignTwipsPerPixel (15) that is 300 pixels, the
    // DiffGame::PictureSize that the line checks assume.
    m_leftPicture = placeControl<PictureBox>(this, {"Picture1", -1, {120, 360, 4500, 4500}});
    m_rightPicture = placeControl<PictureBox>(this, {"image1", -1, {4800, 360, 4500, 4500}});
    m_leftPicture->setAccessibleName(QStringLiteral("εικόνα ΛΑΘΟΣ"));
    m_rightPicture->setAccessibleName(QStringLiteral("εικόνα ΣΩΣΤΟ"));
    // Both pictures take a press alike: the same place in either is the same difference.
    for (PictureBox *box : {m_leftPicture, m_rightPicture})
        connect(box, &PictureBox::pressed, this, [this](QPointF twips) { clickPicture(twips); });

    addHtmlView({0, 4920, 9495, 1215});
    m_crossHair = new CrossHair(this);
    m_crossHair->setObjectName(QStringLiteral("crossHair"));

    for (int k = 0; k < 2; ++k) {
        m_headings[k] = placeControl<QLabel>(this, Headings[k]);
        m_headings[k]->setAutoFillBackground(true);
        // A heading lies over its picture's top row: the picture takes the presses there.
        m_headings[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette p = m_headings[k]->palette();
        p.setColor(QPalette::Window, White);
        m_headings[k]->setPalette(p);
    }
    // The captions and counters lie on the background's dark band, without a background of
    // their own.
    for (int k = 0; k < 3; ++k)
        m_captions[k] = placeControl<QLabel>(this, Captions[k]);
    m_differenceCount = placeControl<QLabel>(this, Counters[0]);
    m_foundCount = placeControl<QLabel>(this, Counters[1]);
    m_attemptsLeft = placeControl<QLabel>(this, Counters[2]);
}

std::optional<DataProblem> DiffWindow::load()
{
    // Pairs whose pictures could not be shown are left out before the draw, each picture
    // checked as it is loaded.
    Kit kit = Kit::program();
    if (m_nextPair) {
        // exchange empties m_nextPair, so the given pair plays only once and the next opening
        // draws again. The pair's own kit supplies its pictures.
        const auto [next, itsKit] = *std::exchange(m_nextPair, std::nullopt);
        kit = itsKit;
        m_game.start(next);
    } else if (auto problem = m_game.load(kit, random(), pictureCheck(kit))) {
        return problem;
    }
    const DiffRecord &pair = m_game.pair();
    // A picture changed since it was checked is told, as then, as the file's.
    const auto changed = [](const Picture &picture, const QString &name) {
        return DataProblem{DiffGame::fileName(), 0, pictureOnLine(*picture.problem, name)};
    };
    const Picture right = loadPicture(kit, DiffGame::pictureFile(pair.RightPicture));
    if (!right.ok())
        return changed(right, pair.RightPicture);
    const Picture left = loadPicture(kit, DiffGame::pictureFile(pair.LeftPicture));
    if (!left.ok())
        return changed(left, pair.LeftPicture);
    // The boxes are filled only once both pictures have loaded, so a failure leaves them as they
    // were.
    m_rightPicture->setPicture(right.pixmap);
    m_leftPicture->setPicture(left.pixmap);
    // The cross-hair starts at the centre of the right box and stays hidden until a key shows it.
    m_aim = QPoint(m_rightPicture->width() / 2, m_rightPicture->height() / 2);
    m_crossHair->setCentre(m_rightPicture->pos() + m_aim);
    m_crossHair->hide();
    m_differenceCount->setText(QString::number(pair.Count));
    m_foundCount->setText(QString::number(m_game.Found()));
    m_attemptsLeft->setText(QString::number(m_game.AttemptsLeft()));
    return std::nullopt;
}

void DiffWindow::unloaded()
{
    // The pictures and their marks go with the window; the next opening shows a new pair.
    m_leftPicture->setPicture(QPixmap());
    m_rightPicture->setPicture(QPixmap());
}

void DiffWindow::keyPressEvent(QKeyEvent *event)
{
    const int step = event->modifiers() & Qt::ShiftModifier ? 1 : 10;
    QPoint aim = m_aim;
    switch (event->key()) {
    case Qt::Key_Left:
        aim.rx() -= step;
        break;
    case Qt::Key_Right:
        aim.rx() += step;
        break;
    case Qt::Key_Up:
        aim.ry() -= step;
        break;
    case Qt::Key_Down:
        aim.ry() += step;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The first Enter or Space only shows the cross-hair, so no press is made at a place the
        // player has not seen. After that, the aim, in pixels of the right picture, is turned into
        // twips as a mouse press would be.
        if (m_crossHair->isVisible())
            clickPicture(QPointF(m_aim) * TwipsPerPixel);
        else
            m_crossHair->show();
        return;
    default:
        // Keys other than the arrows, Space and Enter go to the base window unchanged.
        DesignWindow::keyPressEvent(event);
        return;
    }
    const QSize box = m_rightPicture->size();
    // The aim is held to the right box's pixels, 0 to size - 1. For example, at x 295 with a step
    // of 10 it stops at 299 in a 300-pixel box.
    m_aim = QPoint(qBound(0, aim.x(), box.width() - 1), qBound(0, aim.y(), box.height() - 1));
    m_crossHair->setCentre(m_rightPicture->pos() + m_aim);
    m_crossHair->show();
    m_crossHair->raise();
}

void DiffWindow::clickPicture(QPointF twips)
{
    // The window's single scale serves as both tx and ty.
    const ClickOutcome outcome = m_game.ClickPicture(float(twips.x()), float(twips.y()),
                                                     float(TwipsPerPixel), float(TwipsPerPixel));
    for (const FoundDifference &difference : outcome.found)
        markDifference(difference);
    m_foundCount->setText(QString::number(m_game.Found()));
    m_attemptsLeft->setText(QString::number(m_game.AttemptsLeft()));
    if (!outcome.ended())
        return;
    repaint(); // the last mark and counters are on show while the message is
    for (const QString &message : outcome.messages())
        MessageBoxes::ok(this, message);
    // unload closes the window, and unloaded then empties the boxes for the next opening.
    unload();
}

void DiffWindow::markDifference(const FoundDifference &difference)
{
    // Both pictures get the same circle at the difference's centre in twips, so the player sees it
    // marked on either side.
    for (PictureBox *box : {m_leftPicture, m_rightPicture}) {
        box->setPenWidth(DiffGame::MarkPenWidth);
        box->drawCircle(difference.centre.x(), difference.centre.y(), DiffGame::MarkRadius, Red);
    }
}
