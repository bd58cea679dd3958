#include "games/hangman/hangmanwindow.h"

#include "games/hangman/hangmandesign.h"
#include "ui/clicklabel.h"
#include "ui/controldesign.h"
#include "ui/htmlview.h"
#include "ui/messageboxes.h"
#include "ui/pictures.h"
#include "ui/textcolour.h"

#include <QKeyEvent>

namespace {

const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);

ControlDesign alphabetLetterDesign(int j)
{
    return {"Label2",
            j,
            {7200 + 360.0 * (j % 6), 3240 + 480.0 * (j / 6), 345, 360},
            13.5,
            ControlDesign::Font::Bold,
            Qt::AlignCenter,
            alphabetLetter(j),
            Black};
}

} // namespace

HangmanWindow::HangmanWindow(RandomSource &random, QWidget *parent)
    : DesignWindow(random, QStringLiteral("kremala"), QStringLiteral("ΚΡΕΜΑΛΑ"), 9600, 7200,
                   parent),
      m_game(random)
{
    addHtmlView({0, 5880, 9495, 975});

    // Letter box 0: bordered, its text in its own background colour, so that a hidden letter
    // does not show. Not visible until a game sets it up.
    auto *box = placeControl<ClickLabel>(
        this, {"Label1", 0, {120, 3600, 375, 495}, 18, ControlDesign::Font::Bold, Qt::AlignCenter});
    // The border is drawn apart from the text colour, which hides and shows the letter. The
    // box paints its own background, so a hidden letter never shows over a dark picture.
    QPalette p = box->palette();
    const QColor background = p.color(QPalette::Base);
    box->setStyleSheet(
        QStringLiteral("border: 1px solid black; background-color: %1;").arg(background.name()));
    box->setAutoFillBackground(true);
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, background);
    box->setPalette(p);
    box->hide();
    m_letterBoxes.add(0, box);

    for (int j = 0; j < AlphabetSize; ++j) {
        m_alphabet[j] = placeControl<ClickLabel>(this, alphabetLetterDesign(j));
        m_alphabet[j]->setCursor(Qt::PointingHandCursor);
        connect(m_alphabet[j], &ClickLabel::clicked, this, [this, j] { guessLetter(j); });
    }

    m_hint = placeControl<QLabel>(this, HangmanHintDesign);
}

void HangmanWindow::showLetter(QLabel *box, bool shown)
{
    setTextColour(box, shown ? Black : box->palette().color(QPalette::Window));
    // A screen reader must not read out what the child cannot see.
    box->setAccessibleName(shown ? box->text() : QStringLiteral("κενό"));
}

void HangmanWindow::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    const int j = typed.size() == 1 ? alphabetIndexForKey(typed.front()) : -1;
    if (j < 0) {
        DesignWindow::keyPressEvent(event);
        return;
    }
    guessLetter(j);
}

bool HangmanWindow::isLetterHidden(const QLabel *box)
{
    return box->palette().color(QPalette::WindowText) == box->palette().color(QPalette::Window);
}

std::optional<DataProblem> HangmanWindow::load()
{
    if (auto problem = m_game.load(Kit::program(), random()))
        return problem;
    // All seven pictures are checked before the first game (decoded where their headers cannot
    // tell), so a game never goes on with a gallows that stops changing: a picture that cannot
    // be shown refuses the game, by name. Each is kept when it is first shown, so the window
    // opens at once.
    for (int n = HangmanGame::FirstPicture; n <= HangmanGame::LastPicture; ++n)
        if (auto problem = checkPicture(Kit::program(), HangmanGame::pictureFile(n)))
            return problem;
    discardBoxes();
    prepareGame();
    return std::nullopt;
}

void HangmanWindow::unloaded()
{
    discardBoxes();
    m_pictures = {};
}

void HangmanWindow::discardBoxes()
{
    for (int i = m_letterBoxes.size() - 1; i >= 1; --i)
        m_letterBoxes.Unload(i);
    m_letterBoxes(0)->hide();
}

void HangmanWindow::prepareGame()
{
    const int before = m_game.NoOfGameChars();
    m_game.PrepareGame();
    const int n = m_game.NoOfGameChars();
    if (n != before) {
        for (int i = before - 1; i >= 1; --i)
            m_letterBoxes.Unload(i);
        for (int i = 1; i < n; ++i)
            m_letterBoxes.Load(i);
    }
    const QString &word = m_game.GameWord();
    for (int i = 0; i < n; ++i) {
        ClickLabel *box = m_letterBoxes(i);
        showLetter(box, false);
        box->setText(word.at(i));
        if (i != 0) {
            const QRect previous = m_letterBoxes(i - 1)->geometry();
            box->move(previous.x() + previous.width(), box->y());
        }
        box->show();
    }
    // A long word's boxes run on under the alphabet block; the letters stay on top, so every
    // one of them can still be chosen.
    for (ClickLabel *letter : m_alphabet) {
        setTextColour(letter, Black);
        letter->raise();
    }
    showPicture(HangmanGame::FirstPicture);
    m_hint->setText(m_game.GameHelp());
    fitHint();
}

void HangmanWindow::fitHint()
{
    // A hint longer than the line is drawn smaller rather than cut off.
    m_hint->setFont(fitText(HangmanHintDesign, m_hint->text()).font);
}

void HangmanWindow::showPicture(int number)
{
    if (m_pictures[number].isNull()) {
        // Checked at load: should it fail all the same, the last picture stays on show.
        const Picture picture = loadPicture(Kit::program(), HangmanGame::pictureFile(number));
        if (!picture.ok())
            return;
        m_pictures[number] = picture.pixmap;
    }
    m_shownPicture = number;
    setBackground(m_pictures[number]);
}

void HangmanWindow::guessLetter(int j)
{
    const HangmanGame::Outcome outcome = m_game.guessLetter(j);
    if (outcome == HangmanGame::Outcome::Ignored)
        return;
    setTextColour(m_alphabet[j], Red);
    for (int i = 0; i < m_game.NoOfGameChars(); ++i)
        if (m_game.revealed(i) && isLetterHidden(m_letterBoxes(i)))
            showLetter(m_letterBoxes(i), true);
    if (outcome == HangmanGame::Outcome::Miss || outcome == HangmanGame::Outcome::Lost)
        showPicture(m_game.GameStatus());

    QString question;
    if (outcome == HangmanGame::Outcome::Lost)
        question = QStringLiteral("ΘΕΛΕΙΣ ΝΑ ΠΡΟΣΠΑΘΗΣΕΙΣ ΠΑΛΙ;");
    else if (outcome == HangmanGame::Outcome::Won)
        question = QStringLiteral("ΚΕΡΔΙΣΕΣ... ΘΕΛΕΙΣ ΝΑ ΠΡΟΣΠΑΘΗΣΕΙΣ ΠΑΛΙ;");
    else
        return;
    repaint(); // the last picture and letters are on show while the question is asked
    if (MessageBoxes::yesNo(this, question))
        prepareGame();
    else
        unload();
}
