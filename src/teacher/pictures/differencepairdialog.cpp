/*
 * A dialog for making one pair of the differences game from two photos: the right picture and a
 * copy the teacher changed. Opening the pictures runs findDifferences and proposes places, which
 * the teacher then moves, adds or removes on either of two PairView widgets. Every change of
 * places goes through setPlaces, which re-runs comparePair, rewrites the status and warnings,
 * enables the buttons and redraws both views with the same places. The two pictures are written to
 * the kit's files folder only by Try or OK, and once at most. They are removed again on Cancel, on
 * opening other pictures, or on destruction unless the dialog was accepted.
 */
#include "teacher/pictures/differencepairdialog.h"

#include "core/randomsource.h"
#include "games/catalogue.h"
#include "games/differences/diffwindow.h"
#include "games/differences/paircomparison.h"
#include "teacher/pictures/picturefiles.h"
#include "ui/messageboxes.h"
#include "ui/twips.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The game's mark: a circle of MarkRadius twips.
const int MarkRadius = int(DiffGame::MarkRadius / TwipsPerPixel);
// Places are drawn red, places comparePair reports as unchanged are drawn orange, and regions
// beyond MaxProposed that no place reaches get a blue dashed circle; ReachColour is a translucent
// fill for each place's reach square.
const QColor MarkColour(255, 0, 0);
const QColor ProblemColour(255, 140, 0);
const QColor LeftOverColour(0, 120, 255);
const QColor ReachColour(255, 0, 0, 45);
constexpr int Reach = DiffGame::HitReach;
constexpr int LabelSide = 16;
// The two files of a pair share one stem, chosen by freePictureStem so that neither name already
// exists in the files folder.
const QString RightSuffix = QStringLiteral("_sosto.bmp");
const QString ChangedSuffix = QStringLiteral("_lathos.bmp");

// Clamps a press to the picture, pushing x up to at least 1; for example a press at (0, 5) becomes
// the place (1, 5).
QPoint insidePicture(QPoint at)
{
    // The game takes no difference at x 0 or outside its pictures.
    return QPoint(qBound(1, at.x(), DiffGame::PictureSize - 1),
                  qBound(0, at.y(), DiffGame::PictureSize - 1));
}

} // namespace

// The view is exactly the game's picture size, so widget coordinates are picture coordinates and
// need no scaling.
PairView::PairView(QWidget *parent) : QWidget(parent)
{
    setFixedSize(DiffGame::PictureSize, DiffGame::PictureSize);
}

// The view keeps its own copies of everything it draws, so its owner must call display again after
// each change.
void PairView::display(const QImage &picture, const QList<QPoint> &places,
                       const QList<int> &problems, const QList<DifferenceRegion> &leftOver)
{
    m_picture = picture;
    m_places = places;
    m_problems = problems;
    m_leftOver = leftOver;
    update();
}

// Hits are tested against a square of half-side MarkRadius rather than the circle. The search runs
// from the last place to the first, so where circles overlap the one drawn last (the highest
// number) is picked; the result is -1 when no circle is hit.
int PairView::placeAt(QPoint at) const
{
    for (qsizetype i = m_places.size() - 1; i >= 0; --i)
        if (qAbs(at.x() - m_places[i].x()) <= MarkRadius &&
            qAbs(at.y() - m_places[i].y()) <= MarkRadius)
            return int(i);
    return -1;
}

// The result holds one label square per place, in the order of m_places, and paintEvent indexes it
// with the place's index.
QList<QRect> PairView::numberLabels() const
{
    // Each number goes beside its circle where it covers no number already placed and no other
    // circle's middle, trying the corners first, then the sides.
    const int r = MarkRadius, s = LabelSide;
    QList<QRect> labels;
    for (const QPoint c : m_places) {
        const QPoint corners[] = {{r - 2, -r - s + 2},  {-r - s + 2, -r - s + 2},
                                  {r - 2, r - 2},       {-r - s + 2, r - 2},
                                  {r + 2, -s / 2},      {-r - s - 2, -s / 2},
                                  {-s / 2, -r - s - 2}, {-s / 2, r + 2}};
        QRect chosen;
        for (const QPoint offset : corners) {
            const QRect label(c + offset, QSize(s, s));
            if (!rect().contains(label))
                continue;
            const bool free =
                std::none_of(labels.begin(), labels.end(),
                             [&](const QRect &other) { return other.intersects(label); }) &&
                std::none_of(m_places.begin(), m_places.end(),
                             [&](QPoint p) { return label.contains(p); });
            // The first candidate that lies inside the widget is kept as a fallback when none is
            // free, and a free one replaces it and ends the search. If no candidate fits inside
            // the widget, the first corner is used even though it sticks out.
            if (chosen.isNull())
                chosen = label;
            if (free) {
                chosen = label;
                break;
            }
        }
        labels.append(chosen.isNull() ? QRect(c + corners[0], QSize(s, s)) : chosen);
    }
    return labels;
}

// The order of drawing sets what covers what: picture, reach squares, left-over circles, place
// circles, then number labels last so no circle hides a number.
void PairView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(0, 0, m_picture);
    // What a press on each place reaches, as the game finds it: a square.
    painter.setPen(QPen(MarkColour, 1, Qt::DotLine));
    painter.setBrush(ReachColour);
    // QRect with size 2 Reach from c - Reach covers the pixels from c - Reach to c + Reach - 1 in
    // each direction.
    for (const QPoint c : std::as_const(m_places))
        painter.drawRect(QRect(c - QPoint(Reach, Reach), QSize(2 * Reach, 2 * Reach)));
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(LeftOverColour, 2, Qt::DashLine));
    for (const DifferenceRegion &region : std::as_const(m_leftOver))
        painter.drawEllipse(region.centre, MarkRadius, MarkRadius);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    const QList<QRect> labels = numberLabels();
    for (qsizetype i = 0; i < m_places.size(); ++i) {
        const QPoint c = m_places[i];
        const bool problem = m_problems.contains(int(i));
        painter.setPen(QPen(problem ? ProblemColour : MarkColour, DiffGame::MarkPenWidth));
        painter.drawEllipse(c, MarkRadius, MarkRadius);
        // A small cross inside the circle marks a problem place in addition to its orange colour.
        if (problem) {
            painter.drawLine(c - QPoint(5, 5), c + QPoint(5, 5));
            painter.drawLine(c + QPoint(-5, 5), c + QPoint(5, -5));
        }
    }
    for (qsizetype i = 0; i < m_places.size(); ++i) {
        painter.setPen(m_problems.contains(int(i)) ? ProblemColour : MarkColour);
        // A nearly opaque white square behind each number keeps it readable over any picture.
        painter.fillRect(labels[i], QColor(255, 255, 255, 220));
        painter.drawText(labels[i], Qt::AlignCenter, QString::number(i + 1));
    }
}

// A left press on a circle starts dragging that circle and emits nothing else. Any other press,
// including a right press on a circle, is passed on with its button. m_dragging is only assigned
// for the left button, because of the short-circuit.
void PairView::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && (m_dragging = placeAt(at)) >= 0)
        return;
    emit pressed(at, event->button());
}

// While a drag is under way, each move sends the place's index and the new point; the dialog moves
// the place and redisplays.
void PairView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging >= 0)
        emit dragged(m_dragging, event->position().toPoint());
}

void PairView::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = -1;
}

// Written pictures go into the kit's files subfolder, and the game is later run against the kit
// folder itself.
DifferencePairDialog::DifferencePairDialog(const CatalogueRow &game, const QString &kitFolder,
                                           QWidget *parent)
    : QDialog(parent), m_game(game),
      m_filesFolder(QDir(kitFolder).filePath(QStringLiteral("files"))), m_kit(kitFolder)
{
    setObjectName(QStringLiteral("differencePair"));
    setWindowTitle(QStringLiteral("Νέο ζεύγος εικόνων"));
    m_changedView = new PairView(this);
    m_changedView->setObjectName(QStringLiteral("changedPicture"));
    m_changedView->setAccessibleName(QStringLiteral("εικόνα ΛΑΘΟΣ"));
    m_rightView = new PairView(this);
    m_rightView->setObjectName(QStringLiteral("rightPicture"));
    m_rightView->setAccessibleName(QStringLiteral("εικόνα ΣΩΣΤΟ"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    m_status->setMinimumHeight(60);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_attempts = new QSpinBox(this);
    m_attempts->setObjectName(QStringLiteral("attempts"));
    m_attempts->setRange(1, 99);
    auto *choose = new QPushButton(QStringLiteral("Άλλες εικόνες…"), this);
    choose->setObjectName(QStringLiteral("choosePictures"));
    m_try = new QPushButton(QStringLiteral("Δοκιμή"), this);
    m_try->setObjectName(QStringLiteral("try"));
    m_ok = new QPushButton(QStringLiteral("Προσθήκη ζεύγους"), this);
    m_ok->setObjectName(QStringLiteral("ok"));
    m_ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Άκυρο"), this);
    cancel->setObjectName(QStringLiteral("cancel"));

    auto *pictures = new QGridLayout;
    pictures->addWidget(new QLabel(QStringLiteral("ΛΑΘΟΣ (με τις αλλαγές)"), this), 0, 0);
    pictures->addWidget(new QLabel(QStringLiteral("ΣΩΣΤΟ"), this), 0, 1);
    pictures->addWidget(m_changedView, 1, 0);
    pictures->addWidget(m_rightView, 1, 1);
    auto *help =
        new QLabel(QStringLiteral("Σύρετε έναν κύκλο για να τον μετακινήσετε, κάντε "
                                  "κλικ για να προσθέσετε μια διαφορά και δεξί κλικ "
                                  "σε έναν κύκλο για να τον αφαιρέσετε. Το σκιασμένο τετράγωνο "
                                  "κάθε κύκλου δείχνει πόσο φτάνει ένα πάτημα του "
                                  "παιδιού."),
                   this);
    help->setWordWrap(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(QStringLiteral("Προσπάθειες:"), this));
    buttons->addWidget(m_attempts);
    buttons->addStretch();
    buttons->addWidget(choose);
    buttons->addWidget(m_try);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(pictures);
    layout->addWidget(help);
    layout->addWidget(m_status);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Both views feed the same slots and show the same places, so pressing on either picture has
    // the same effect.
    for (PairView *view : {m_changedView, m_rightView}) {
        connect(view, &PairView::pressed, this, &DifferencePairDialog::pressedAt);
        connect(view, &PairView::dragged, this, &DifferencePairDialog::draggedTo);
    }
    // Any value change marks the attempts as the teacher's choice, including the setValue call in
    // setPlaces, which clears the mark itself right after.
    connect(m_attempts, &QSpinBox::valueChanged, this, [this] { m_attemptsTouched = true; });
    connect(choose, &QPushButton::clicked, this, &DifferencePairDialog::choosePictures);
    connect(m_try, &QPushButton::clicked, this, &DifferencePairDialog::tryPair);
    connect(m_ok, &QPushButton::clicked, this, &DifferencePairDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &DifferencePairDialog::reject);
    // With nothing loaded, this shows the prompt to choose pictures and disables Try and OK.
    setPlaces({});
}

// Files written for Try or OK are removed unless the dialog ended accepted, so a dialog closed any
// other way leaves nothing in the kit.
DifferencePairDialog::~DifferencePairDialog()
{
    if (result() != Accepted)
        removeWritten();
}

// Returns false when either file dialog is cancelled; the second dialog opens in the right
// picture's folder.
bool DifferencePairDialog::choosePictures()
{
    const QString right = QFileDialog::getOpenFileName(this, QStringLiteral("Η σωστή εικόνα"),
                                                       QString(), photoFilter());
    if (right.isEmpty())
        return false;
    const QString changed = QFileDialog::getOpenFileName(
        this, QStringLiteral("Η εικόνα με τις αλλαγές"), QFileInfo(right).path(), photoFilter());
    return !changed.isEmpty() && openPictures(right, changed);
}

bool DifferencePairDialog::openPictures(const QString &rightPath, const QString &changedPath)
{
    const Photo right = readPhoto(rightPath);
    // The changed picture is read only when the right one was read, so the message shown is from
    // the first file that failed.
    const Photo changed = right.ok() ? readPhoto(changedPath) : Photo{};
    if (!right.ok() || !changed.ok()) {
        MessageBoxes::ok(this, (right.ok() ? changed : right).problem->message());
        return false;
    }
    const QSize a = right.image.size(), b = changed.image.size();
    // Pictures of different sizes are used only when the teacher agrees; answering no leaves the
    // previous pair untouched.
    if (a != b &&
        !MessageBoxes::yesNo(
            this, QStringLiteral("Οι δύο εικόνες δεν έχουν το ίδιο μέγεθος (%1 × %2 και %3 × %4). "
                                 "Να κοπούν και οι δύο στο κοινό τους μέρος, από την πάνω "
                                 "αριστερή γωνία;")
                      .arg(a.width())
                      .arg(a.height())
                      .arg(b.width())
                      .arg(b.height())))
        return false;
    // Files written for the previous pair no longer match the new pictures and are removed before
    // the pictures are replaced.
    removeWritten();
    const PreparedPair pair = preparePair(right.image, changed.image);
    m_right = pair.right;
    m_changed = pair.changed;
    // Differences are found on the prepared pictures, the same images the views show, so proposed
    // places are already in view coordinates.
    m_found = findDifferences(m_right, m_changed);
    // Clearing the flag lets attempts follow the new number of places again.
    m_attemptsTouched = false;
    setPlaces(m_found.proposedPlaces());
    // A mismatch is reported with the changed file's name. Otherwise, when more regions were found
    // than the game takes, the teacher is told how many were found and that only the largest are
    // proposed.
    if (!m_found.mismatch.isEmpty())
        MessageBoxes::ok(this, QFileInfo(changedPath).fileName() + QStringLiteral(": ") +
                                   m_found.mismatch);
    else if (!m_found.leftOver().isEmpty())
        MessageBoxes::ok(this, QStringLiteral("Βρέθηκαν %1 διαφορές, ενώ το παιχνίδι δέχεται το "
                                              "πολύ %2. Προτείνονται οι %2 μεγαλύτερες· οι "
                                              "υπόλοιπες φαίνονται με μπλε διακεκομμένο κύκλο.")
                                   .arg(m_found.regions.size())
                                   .arg(FoundDifferences::MaxProposed));
    return true;
}

int DifferencePairDialog::attempts() const
{
    return m_attempts->value();
}

// Once the pictures are written, the record names those files through m_stem; before that, a
// currently free stem is used.
DiffRecord DifferencePairDialog::pair() const
{
    DiffRecord pair;
    const QString stem = m_stem.isEmpty() ? freePictureStem(m_filesFolder, QStringLiteral("diff"),
                                                            {RightSuffix, ChangedSuffix})
                                          : m_stem;
    pair.RightPicture = stem + RightSuffix;
    pair.LeftPicture = stem + ChangedSuffix;
    for (qsizetype i = 0; i < m_places.size(); ++i) {
        pair.DiffX[i] = qint16(m_places[i].x());
        pair.DiffY[i] = qint16(m_places[i].y());
    }
    pair.Count = qint16(m_places.size());
    pair.Attempts = qint16(attempts());
    return pair;
}

// Every change of places, whether proposed, pressed, dragged or removed, comes through here, so
// problems, status, buttons and both views always agree with m_places.
void DifferencePairDialog::setPlaces(const QList<QPoint> &places)
{
    m_places = places;
    const bool loaded = !m_right.isNull();
    const PairComparison comparison = comparePair(m_right, m_changed, m_places);
    m_problems = loaded ? comparison.unchanged : QList<int>();
    // While the teacher has not set attempts, they follow the places: for example 3 places give 5
    // attempts. setValue emits valueChanged, which sets the flag, so it is cleared again here.
    if (!m_attemptsTouched) {
        m_attempts->setValue(int(m_places.size()) + 2);
        m_attemptsTouched = false;
    }
    QStringList status;
    if (!loaded)
        status << QStringLiteral("Διαλέξτε τη σωστή εικόνα και την εικόνα με τις αλλαγές.");
    else if (m_places.isEmpty() && !m_found.mismatch.isEmpty())
        status << QStringLiteral("Καμία πρόταση: ") + m_found.mismatch;
    else if (m_places.isEmpty())
        status << QStringLiteral("Δεν υπάρχει καμία διαφορά: κάντε κλικ σε μια εικόνα για να "
                                 "προσθέσετε μία.");
    else
        status << QStringLiteral("Διαφορές: %1.").arg(m_places.size());
    if (loaded)
        status << placeWarnings(comparison);
    m_status->setText(status.join(QLatin1Char('\n')));
    m_try->setEnabled(loaded && !m_places.isEmpty());
    m_ok->setEnabled(loaded && !m_places.isEmpty());
    m_changedView->display(m_changed, m_places, m_problems, leftOver());
    m_rightView->display(m_right, m_places, m_problems, leftOver());
}

// A left-over region stops being shown once any place lies within Reach of its bounds. For
// example, with bounds from (100, 100) to (120, 110), a place at (100 - Reach, 105) hides it.
QList<DifferenceRegion> DifferencePairDialog::leftOver() const
{
    QList<DifferenceRegion> regions;
    for (const DifferenceRegion &region : m_found.leftOver()) {
        const QRect reached = region.bounds.adjusted(-Reach, -Reach, Reach, Reach);
        if (std::none_of(m_places.begin(), m_places.end(),
                         [&](QPoint p) { return reached.contains(p); }))
            regions.append(region);
    }
    return regions;
}

// A right press removes the circle under it and does nothing elsewhere. A left press adds a place
// at the clamped point unless MaxProposed places already exist. Other buttons only refresh through
// setPlaces.
void DifferencePairDialog::pressedAt(QPoint at, Qt::MouseButton button)
{
    if (m_right.isNull())
        return;
    QList<QPoint> places = m_places;
    if (button == Qt::RightButton) {
        const int index = m_rightView->placeAt(at);
        if (index < 0)
            return;
        places.removeAt(index);
    } else if (button == Qt::LeftButton) {
        if (places.size() >= FoundDifferences::MaxProposed) {
            MessageBoxes::ok(this, QStringLiteral("Το παιχνίδι δέχεται το πολύ %1 διαφορές: "
                                                  "αφαιρέστε πρώτα μία (δεξί κλικ).")
                                       .arg(FoundDifferences::MaxProposed));
            return;
        }
        places.append(insidePicture(at));
    }
    setPlaces(places);
}

// The index comes from a view's own copy of the places, so it is checked against the dialog's
// current list.
void DifferencePairDialog::draggedTo(int index, QPoint at)
{
    if (index < 0 || index >= m_places.size())
        return;
    QList<QPoint> places = m_places;
    places[index] = insidePicture(at);
    setPlaces(places);
}

// Stays empty until accept has built the fields.
QString DifferencePairDialog::line() const
{
    return m_fields.isEmpty() ? QString() : m_game.writeLine(m_fields).line;
}

// The pictures are written at most once per opened pair, so repeated Try and then OK reuse the
// same files. If the second file fails, the first is removed too and the teacher sees why.
bool DifferencePairDialog::writePictures()
{
    if (!m_written.isEmpty())
        return true;
    const QString stem =
        freePictureStem(m_filesFolder, QStringLiteral("diff"), {RightSuffix, ChangedSuffix});
    for (const auto &[picture, suffix] :
         {std::pair{&m_right, RightSuffix}, std::pair{&m_changed, ChangedSuffix}}) {
        if (auto why = writeNewPicture(*picture, m_filesFolder, stem + suffix)) {
            removeWritten();
            MessageBoxes::ok(this, *why);
            return false;
        }
        m_written << QDir(m_filesFolder).filePath(stem + suffix);
    }
    m_stem = stem;
    return true;
}

// Clearing m_stem makes pair() pick a fresh free stem again.
void DifferencePairDialog::removeWritten()
{
    for (const QString &file : std::as_const(m_written))
        QFile::remove(file);
    m_written.clear();
    m_stem.clear();
}

// The game is played modally on the written files, with the record pair() builds from the current
// places and attempts.
void DifferencePairDialog::tryPair()
{
    if (m_places.isEmpty() || !writePictures())
        return;
    DiffWindow game(sharedRandom(), this);
    game.playNext(pair(), m_kit);
    game.showModal();
}

// OK does nothing without places or when writing fails, leaving the dialog open. Otherwise the
// pair's fields are kept for line() before the dialog closes as accepted.
void DifferencePairDialog::accept()
{
    if (m_places.isEmpty() || !writePictures())
        return;
    m_fields = DiffGame::fields(pair());
    QDialog::accept();
}

void DifferencePairDialog::reject()
{
    removeWritten();
    QDialog::reject();
}
