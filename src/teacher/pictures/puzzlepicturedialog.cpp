/*
 * Lets the teacher choose a photo and pick a square of it for a new puzzle picture. FrameView
 * shows the photo scaled to fit the shown area and keeps the square in photo pixels, moved or
 * sized by mouse or keys, and emits frameChanged whenever it really changes. The dialog answers
 * that signal by redrawing the puzzle's pieces, cut from the shown image, and warning when the
 * square has fewer pixels than the puzzle picture. The OK button is enabled only once a photo has
 * opened; accept then writes the puzzle picture as a new BMP under a free name in files/ and keeps
 * the line's fields and the written path.
 */
#include "teacher/pictures/puzzlepicturedialog.h"

#include "games/catalogue.h"
#include "games/puzzle/puzzlegame.h"
#include "teacher/pictures/picturefiles.h"
#include "ui/messageboxes.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A photo larger than this in either direction is shown scaled down with its proportions kept; a
// smaller one is shown at its own size.
const QSize ShownArea(640, 480);
constexpr int MinSide = 32; // photo pixels; a smaller square would be all blur at 280 x 280
constexpr int PieceGap = 4;

} // namespace

FrameView::FrameView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("photo"));
    setAccessibleName(QStringLiteral("η εικόνα με το τετράγωνο πλαίσιο"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void FrameView::setPhoto(const QImage &photo)
{
    m_photoSize = photo.size();
    m_shown = photo.width() > ShownArea.width() || photo.height() > ShownArea.height()
                  ? photo.scaled(ShownArea, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                  : photo;
    // Photo pixels per screen pixel: a 1280 x 960 photo is shown at 640 x 480, giving 2. It stays
    // 1 without a photo, so the divisions below never divide by zero.
    m_scale = m_shown.isNull() ? 1 : double(photo.width()) / m_shown.width();
    setFixedSize(m_shown.isNull() ? ShownArea : m_shown.size());
    // Every new photo starts with its largest centred square.
    setFrame(largestCentredSquare(m_photoSize));
}

void FrameView::setFrame(const QRect &square)
{
    const int most = qMin(m_photoSize.width(), m_photoSize.height());
    // The side is kept between MinSide (or the photo's short side, if smaller) and the short side:
    // asking for 10 in a 4000 x 3000 photo gives 32, and 5000 gives 3000.
    const int side = qBound(qMin(most, MinSide), qMin(square.width(), square.height()), most);
    // Since side never exceeds the short side, the upper bound is never negative and the square
    // always lies inside the photo.
    const int x = qBound(0, square.x(), m_photoSize.width() - side);
    const int y = qBound(0, square.y(), m_photoSize.height() - side);
    const QRect frame(x, y, side, side);
    // An unchanged square emits nothing, so mouse moves that clamp to the same square do not
    // redraw the preview.
    if (frame == m_frame)
        return;
    m_frame = frame;
    update();
    emit frameChanged();
}

QRect FrameView::frameOnScreen() const
{
    // Frame (100, 200, 800, 800) at scale 2 is drawn at (50, 100, 400, 400).
    return QRectF(m_frame.x() / m_scale, m_frame.y() / m_scale, m_frame.width() / m_scale,
                  m_frame.height() / m_scale)
        .toRect();
}

QSize FrameView::sizeHint() const
{
    return m_shown.isNull() ? ShownArea : m_shown.size();
}

void FrameView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(128, 128, 128));
    if (m_shown.isNull())
        return;
    painter.drawImage(0, 0, m_shown);
    // Outside the square is dimmed; the square has a double line and its corner handles.
    const QRect frame = frameOnScreen();
    QRegion outside(rect());
    outside -= frame;
    painter.setClipRegion(outside);
    painter.fillRect(rect(), QColor(0, 0, 0, 120));
    painter.setClipping(false);
    // A thin white line over a thick black one shows on light and dark photos alike.
    painter.setPen(QPen(Qt::black, 3));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(frame);
    // Each handle is 9 x 9 screen pixels centred on its corner.
    for (const QPoint corner :
         {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()})
        painter.fillRect(QRect(corner - QPoint(4, 4), QSize(9, 9)), Qt::white);
}

void FrameView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_shown.isNull())
        return;
    const QPoint at = event->position().toPoint();
    const QRect frame = frameOnScreen();
    const QPoint corners[4] = {frame.topLeft(), frame.topRight(), frame.bottomLeft(),
                               frame.bottomRight()};
    // The fixed corner opposite each pressed corner, one past the inclusive bottom or right edge,
    // in photo pixels; the order matches corners.
    const QPoint opposite[4] = {m_frame.bottomRight() + QPoint(1, 1),
                                QPoint(m_frame.left(), m_frame.bottom() + 1),
                                QPoint(m_frame.right() + 1, m_frame.top()), m_frame.topLeft()};
    // Corners are tried before the inside, so a press near a corner sizes the square rather than
    // moving it.
    for (int i = 0; i < 4; ++i)
        if ((at - corners[i]).manhattanLength() <= Handle) {
            m_drag = Drag::Size;
            m_anchor = opposite[i];
            // The pointer keeps its offset from the corner it took, so a press alone sizes
            // nothing.
            const QPoint corner = (2 * QRectF(m_frame).center()).toPoint() - m_anchor;
            m_offset = corner - (QPointF(at) * m_scale).toPoint();
            return;
        }
    if (frame.contains(at)) {
        m_drag = Drag::Move;
        // For a move the anchor holds the grab point's offset from the square's top-left, so the
        // square does not jump under the pointer.
        m_anchor = (QPointF(at) * m_scale).toPoint() - m_frame.topLeft();
    }
}

void FrameView::mouseMoveEvent(QMouseEvent *event)
{
    QPoint at = (event->position() * m_scale).toPoint();
    if (m_drag == Drag::Move) {
        // setFrame clamps, so dragging past an edge leaves the square against it.
        setFrame(QRect(at - m_anchor, m_frame.size()));
    } else if (m_drag == Drag::Size) {
        at += m_offset;
        // The square grows from the fixed corner towards the pointer, as far as the photo allows.
        const int dx = at.x() - m_anchor.x(), dy = at.y() - m_anchor.y();
        const int roomX = dx >= 0 ? m_photoSize.width() - m_anchor.x() : m_anchor.x();
        const int roomY = dy >= 0 ? m_photoSize.height() - m_anchor.y() : m_anchor.y();
        // The larger of the two distances sets the side, limited by the room beyond the fixed
        // corner: anchor (300, 300) and pointer (150, 120) give dx -150, dy -180, side 180 and the
        // square (120, 120, 180, 180).
        const int side = qMin(qMax(qAbs(dx), qAbs(dy)), qMin(roomX, roomY));
        // Near an edge the least side shrinks to the room there, so the square never leaves the
        // photo.
        const int minSide = qMin(MinSide, qMin(roomX, roomY));
        const int s = qMax(side, minSide);
        setFrame(QRect(dx >= 0 ? m_anchor.x() : m_anchor.x() - s,
                       dy >= 0 ? m_anchor.y() : m_anchor.y() - s, s, s));
    } else {
        const QRect frame = frameOnScreen();
        const QPoint p = event->position().toPoint();
        bool nearCorner = false;
        for (const QPoint corner :
             {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()})
            nearCorner = nearCorner || (p - corner).manhattanLength() <= Handle;
        // With no drag, the cursor tells whether a press here would size, move or do nothing.
        setCursor(nearCorner          ? Qt::SizeFDiagCursor
                  : frame.contains(p) ? Qt::SizeAllCursor
                                      : Qt::ArrowCursor);
    }
}

void FrameView::mouseReleaseEvent(QMouseEvent *)
{
    // Any button's release ends the drag.
    m_drag = Drag::None;
}

void FrameView::keyPressEvent(QKeyEvent *event)
{
    // A step is a screen pixel, ten with Shift.
    const int step =
        qMax(1, int(m_scale * (event->modifiers() & Qt::ShiftModifier ? 10 : 1) + 0.5));
    QRect frame = m_frame;
    switch (event->key()) {
    case Qt::Key_Left:
        frame.translate(-step, 0);
        break;
    case Qt::Key_Right:
        frame.translate(step, 0);
        break;
    case Qt::Key_Up:
        frame.translate(0, -step);
        break;
    case Qt::Key_Down:
        frame.translate(0, step);
        break;
    case Qt::Key_Plus:
        // Plus grows the side by two steps around the centre and minus shrinks it; setFrame then
        // clamps side and position.
        frame.adjust(-step, -step, step, step);
        break;
    case Qt::Key_Minus:
        frame.adjust(step, step, -step, -step);
        break;
    default:
        // Other keys go to QWidget, so keys the view does not use still reach the dialog.
        QWidget::keyPressEvent(event);
        return;
    }
    setFrame(frame);
}

PuzzlePictureDialog::PuzzlePictureDialog(const CatalogueRow &game, const QString &kitFolder,
                                         QWidget *parent)
    : QDialog(parent), m_game(game),
      m_filesFolder(QDir(kitFolder).filePath(QStringLiteral("files")))
{
    setObjectName(QStringLiteral("puzzlePicture"));
    setWindowTitle(QStringLiteral("Νέα εικόνα για το παζλ"));
    m_view = new FrameView(this);
    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setAccessibleName(QStringLiteral("τα 16 κομμάτια του παζλ"));
    // Room for the picture's width plus three gaps between pieces.
    const int previewSide = PuzzleGame::DesignPictureSize.width() + 3 * PieceGap;
    m_preview->setFixedSize(previewSide, previewSide);
    m_sharpness = new QLabel(this);
    m_sharpness->setObjectName(QStringLiteral("sharpness"));
    m_sharpness->setWordWrap(true);
    m_sharpness->setFixedWidth(previewSide);

    auto *help = new QLabel(
        QStringLiteral("Σύρετε το πλαίσιο για να το μετακινήσετε και μια γωνία του για να "
                       "αλλάξετε το μέγεθός του (ή τα βέλη και τα + και −)."),
        this);
    help->setWordWrap(true);
    auto *choose = new QPushButton(QStringLiteral("Άλλη εικόνα…"), this);
    choose->setObjectName(QStringLiteral("choosePhoto"));
    m_ok = new QPushButton(QStringLiteral("Προσθήκη στο παζλ"), this);
    m_ok->setObjectName(QStringLiteral("ok"));
    m_ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Άκυρο"), this);
    cancel->setObjectName(QStringLiteral("cancel"));

    auto *side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("Τα κομμάτια του παζλ:"), this));
    side->addWidget(m_preview);
    side->addWidget(m_sharpness);
    side->addStretch();
    side->addWidget(choose);
    side->addWidget(m_ok);
    side->addWidget(cancel);
    auto *top = new QHBoxLayout;
    top->addWidget(m_view, 0, Qt::AlignTop);
    top->addLayout(side);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(help);
    // The dialog's size follows the view, whose fixed size setPhoto sets for each photo.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_view, &FrameView::frameChanged, this, &PuzzlePictureDialog::showPreview);
    connect(choose, &QPushButton::clicked, this, &PuzzlePictureDialog::choosePhoto);
    connect(m_ok, &QPushButton::clicked, this, &PuzzlePictureDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &PuzzlePictureDialog::reject);
    // Disabled until openPhoto succeeds.
    m_ok->setEnabled(false);
    // Draws the empty preview before any photo.
    showPreview();
}

bool PuzzlePictureDialog::choosePhoto()
{
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Νέα εικόνα για το παζλ"), QString(), photoFilter());
    // A cancelled file dialog gives an empty path and false, with no message.
    return !path.isEmpty() && openPhoto(path);
}

bool PuzzlePictureDialog::openPhoto(const QString &path)
{
    const Photo photo = readPhoto(path);
    if (!photo.ok()) {
        // The previous photo and square stay as they were.
        MessageBoxes::ok(this, photo.problem->message());
        return false;
    }
    m_photo = photo.image;
    // setPhoto emits frameChanged only when the centred square differs from the last, so
    // showPreview is called here as well, for a new photo whose square equals the old one.
    m_view->setPhoto(m_photo);
    m_ok->setEnabled(true);
    showPreview();
    m_view->setFocus();
    return true;
}

QRect PuzzlePictureDialog::frame() const
{
    return m_view->frame();
}

void PuzzlePictureDialog::setFrame(const QRect &square)
{
    m_view->setFrame(square);
}

QString PuzzlePictureDialog::line() const
{
    // Empty until accept has succeeded.
    return m_fields.isEmpty() ? QString() : m_game.writeLine(m_fields).line;
}

void PuzzlePictureDialog::showPreview()
{
    const int cell = PuzzleGame::DesignPictureSize.width() / PuzzleGame::Columns;
    QPixmap pieces(m_preview->size());
    pieces.fill(palette().color(QPalette::Window));
    if (!m_photo.isNull()) {
        // From the photo as shown: quick enough to follow the mouse, sharp enough to judge.
        const QRect frame = m_view->frame();
        const double s = m_view->scale();
        const QRect shownFrame =
            QRectF(frame.x() / s, frame.y() / s, frame.width() / s, frame.height() / s).toRect();
        const QImage picture =
            squarePicture(m_view->shown(), shownFrame, PuzzleGame::DesignPictureSize.width());
        QPainter painter(&pieces);
        for (int c = 0; c < PuzzleGame::Pieces; ++c) {
            const int row = PuzzleGame::cellRow(c), column = PuzzleGame::cellColumn(c);
            // Each piece is drawn at its own row and column with PieceGap between pieces, so the
            // cuts are visible.
            painter.drawImage(QPoint(column * (cell + PieceGap), row * (cell + PieceGap)), picture,
                              QRect(column * cell, row * cell, cell, cell));
        }
    }
    m_preview->setPixmap(pieces);
    // A square of fewer photo pixels than the puzzle's is enlarged, and blurred with it.
    const int side = m_photo.isNull() ? 0 : m_view->frame().width();
    const int needed = PuzzleGame::DesignPictureSize.width();
    m_sharpness->setText(side > 0 && side < needed
                             ? QStringLiteral("Το πλαίσιο έχει μόνο %1 × %1 εικονοστοιχεία της "
                                              "εικόνας, λιγότερα από τα %2 × %2 του παζλ: η "
                                              "εικόνα του παζλ θα μεγεθυνθεί και θα φαίνεται "
                                              "θολή.")
                                   .arg(side)
                                   .arg(needed)
                             : QString());
}

void PuzzlePictureDialog::accept()
{
    // Without a photo the dialog stays open.
    if (m_photo.isNull())
        return;
    const QString bmp = QStringLiteral(".bmp");
    const QString name = freePictureStem(m_filesFolder, QStringLiteral("eikona"), {bmp}) + bmp;
    // The picture is cut from the full photo, not the shown one. When writing fails the reason is
    // shown and the dialog stays open; writeNewPicture never writes over a file, so a name taken
    // meanwhile gives an error rather than a lost picture.
    if (auto why = writeNewPicture(puzzlePicture(m_photo, m_view->frame()), m_filesFolder, name)) {
        MessageBoxes::ok(this, *why);
        return;
    }
    // The full path is kept for the caller, while the fields name the picture by its bare name in
    // files/.
    m_written = {QDir(m_filesFolder).filePath(name)};
    m_fields = PuzzleGame::fields(name);
    QDialog::accept();
}
