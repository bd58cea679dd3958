#include "games/hangman/hangmanwindow.h"

#include "core/datafile.h"
#include "ui/clicklabel.h"
#include "ui/designfont.h"
#include "ui/textcolour.h"
#include "ui/htmlview.h"
#include "ui/messageboxes.h"
#include "ui/pictures.h"
#include "ui/twips.h"

namespace {

const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

} // namespace

HangmanWindow::HangmanWindow(RandomSource &random, QWidget *parent)
    : DesignWindow(random, QStringLiteral("kremala"), QStringLiteral("ΚΡΕΜΑΛΑ"), 9600, 7200,
                   parent),
      m_game(random)
{
    addHtmlView(0, 5880, 9495, 975);

    // Letter box 0: bordered, its background and text both in the window-background colour,
    // so that a hidden letter does not show. Not visible until a game sets it up.
    auto *box = new ClickLabel(this);
    box->setObjectName(QStringLiteral("Label1"));
    box->setGeometry(TwipsRect(120, 3600, 375, 495));
    box->setFont(DesignFont(18));
    box->setAlignment(Qt::AlignCenter);
    box->setTextFormat(Qt::PlainText);
    // The border is drawn apart from the text colour, which hides and shows the letter. The
    // box paints its own background, so a hidden letter never shows over a dark picture.
    QPalette p = box->palette();
    const QColor background = p.color(QPalette::Base);
    box->setStyleSheet(QStringLiteral("border: 1px solid black; background-color: %1;")
                           .arg(background.name()));
    box->setAutoFillBackground(true);
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::WindowText, background);
    box->setPalette(p);
    box->hide();
    Label1.add(0, box);

    for (int j = 0; j < AlphabetSize; ++j) {
        auto *letter = new ClickLabel(this);
        letter->setObjectName(QStringLiteral("Label2"));
        letter->setProperty("index", j);
        letter->setText(AlphabetLetter(j));
        letter->setGeometry(TwipsRect(7200 + 360 * (j % 6), 3240 + 480 * (j / 6), 345, 360));
        letter->setFont(DesignFont(13.5));
        letter->setAlignment(Qt::AlignCenter);
        letter->setCursor(Qt::PointingHandCursor);
        SetTextColour(letter, Black);
        connect(letter, &ClickLabel::clicked, this, [this, j] { Label2_Click(j); });
        Label2[j] = letter;
    }

    Label3 = new ClickLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(TwipsRect(0, 5280, 9615, 495));
    Label3->setFont(DesignFont(13.5));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setTextFormat(Qt::PlainText); // the teacher's hint, shown as written
    SetTextColour(Label3, Blue);
}

bool HangmanWindow::BoxHidden(const ClickLabel *box)
{
    return box->palette().color(QPalette::WindowText) == box->palette().color(QPalette::Window);
}

bool HangmanWindow::Form_Load()
{
    const TextLines file = ReadTextLines(WordListFile);
    if (!file.ok()) {
        MessageBoxes::Ok(this, file.problem->message());
        return false;
    }
    WordList list = ParseWordList(file.lines);
    if (list.Counter() == 0) {
        MessageBoxes::Ok(this, DataProblem{WordListFile, 0,
                                           QStringLiteral("δεν έχει καμία λέξη για παιχνίδι "
                                                          "(κάθε γραμμή: ΛΕΞΗ=βοήθεια).")}
                                   .message());
        return false;
    }
    // All seven pictures are checked before the first game, so a game never stops halfway.
    for (int n = HangmanGame::FirstPicture; n <= HangmanGame::LastPicture; ++n) {
        const Picture picture = LoadPicture(HangmanGame::PictureFile(n));
        if (!picture.ok()) {
            MessageBoxes::Ok(this, picture.problem->message());
            return false;
        }
        m_pictures[n] = picture.pixmap;
    }
    DiscardBoxes();
    m_game.Load(std::move(list));
    PrepareGame();
    return true;
}

void HangmanWindow::Form_Unload()
{
    DiscardBoxes();
    m_pictures = {};
}

void HangmanWindow::DiscardBoxes()
{
    for (int i = Label1.size() - 1; i >= 1; --i)
        Label1.Unload(i);
    Label1(0)->hide();
}

void HangmanWindow::PrepareGame()
{
    const int before = m_game.NoOfGameChars();
    m_game.PrepareGame();
    const int n = m_game.NoOfGameChars();
    if (n != before) {
        for (int i = before - 1; i >= 1; --i)
            Label1.Unload(i);
        for (int i = 1; i < n; ++i)
            Label1.Load(i);
    }
    const QString &word = m_game.GameWord();
    for (int i = 0; i < n; ++i) {
        ClickLabel *box = Label1(i);
        SetTextColour(box, box->palette().color(QPalette::Window));
        box->setText(word.at(i));
        if (i != 0) {
            const QRect previous = Label1(i - 1)->geometry();
            box->move(previous.x() + previous.width(), box->y());
        }
        box->show();
    }
    // A long word's boxes run on under the alphabet block; the letters stay on top, so every
    // one of them can still be chosen.
    for (ClickLabel *letter : Label2) {
        SetTextColour(letter, Black);
        letter->raise();
    }
    ShowPicture(HangmanGame::FirstPicture);
    Label3->setText(m_game.GameHelp());
    FitHint();
}

void HangmanWindow::FitHint()
{
    // A hint longer than the line is drawn smaller rather than cut off.
    QFont font = DesignFont(13.5);
    const int room = width() - 8;
    while (font.pointSizeF() > 7.5
           && QFontMetrics(font).horizontalAdvance(Label3->text()) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    Label3->setFont(font);
}

void HangmanWindow::ShowPicture(int number)
{
    m_shownPicture = number;
    SetPicture(m_pictures[number]);
}

void HangmanWindow::Label2_Click(int j)
{
    const HangmanGame::Outcome outcome = m_game.GuessLetter(j);
    if (outcome == HangmanGame::Outcome::Ignored)
        return;
    SetTextColour(Label2[j], Red);
    for (int i = 0; i < m_game.NoOfGameChars(); ++i)
        if (m_game.Revealed(i) && BoxHidden(Label1(i)))
            SetTextColour(Label1(i), Black);
    if (outcome == HangmanGame::Outcome::Miss || outcome == HangmanGame::Outcome::Lost)
        ShowPicture(m_game.GameStatus());

    QString question;
    if (outcome == HangmanGame::Outcome::Lost)
        question = QStringLiteral("ΘΕΛΕΙΣ ΝΑ ΠΡΟΣΠΑΘΗΣΕΙΣ ΠΑΛΙ;");
    else if (outcome == HangmanGame::Outcome::Won)
        question = QStringLiteral("ΚΕΡΔΙΣΕΣ... ΘΕΛΕΙΣ ΝΑ ΠΡΟΣΠΑΘΗΣΕΙΣ ΠΑΛΙ;");
    else
        return;
    repaint(); // the last picture and letters are on show while the question is asked
    if (MessageBoxes::YesNo(this, question))
        PrepareGame();
    else
        Unload();
}
