#include "games/quiz/quizwindow.h"

#include "ui/designfont.h"
#include "ui/textcolour.h"
#include "ui/htmlview.h"
#include "ui/messageboxes.h"
#include "ui/twips.h"

#include <QPixmap>

namespace
{

const QColor DarkRed(192, 0, 0);
const QColor Blue(0, 0, 255);

// Answer rows: letter box and answer text share a top; the arrow runs along the middle.
constexpr double RowTops[QuizGame::AnswerRows] = {2760, 3360, 3960};

} // namespace

QuizWindow::QuizWindow(RandomSource &random, QWidget *parent)
    : DesignWindow(random, QStringLiteral("gnosis"), QStringLiteral("Γνώσεις..."), 9015, 6750,
                   parent)
{
    SetPicture(QPixmap(QStringLiteral(":/pictures/gnosis.bmp")));

    // The question: opaque in the button-face colour so it reads over any background.
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(TwipsRect(120, 120, 5295, 2415));
    Label1->setFont(DesignFont(9.75));
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setLineWidth(1);
    Label1->setMargin(2);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setTextFormat(Qt::PlainText); // texts from the teacher's file, shown as written
    Label1->setAutoFillBackground(true);
    QPalette face = Label1->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    Label1->setPalette(face);

    const QString letters[QuizGame::AnswerRows] = {QStringLiteral("A"), QStringLiteral("B"),
                                                   QStringLiteral("Γ")};
    for (int k = 0; k < QuizGame::AnswerRows; ++k) {
        auto *letter = new ClickLabel(this);
        letter->setObjectName(QStringLiteral("Label2"));
        letter->setGeometry(TwipsRect(120, RowTops[k], 495, 495));
        letter->setFont(DesignFont(18));
        letter->setAlignment(Qt::AlignCenter);
        letter->setText(letters[k]);
        Label2.add(k, letter);

        const double y = 3000 + 600 * k;
        const double ends[3][4] = {
            {600, y, 1200, y}, {1200, y, 1080, y - 120}, {1080, y + 120, 1200, y}};
        for (int j = 0; j < 3; ++j) {
            auto *line = new LineControl(this);
            line->setObjectName(QStringLiteral("Line1"));
            line->SetBorderWidth(3);
            line->SetLine(ends[j][0], ends[j][1], ends[j][2], ends[j][3]);
            Line1.add(3 * k + j, line);
        }

        auto *answer = new ClickLabel(this);
        answer->setObjectName(QStringLiteral("Label3"));
        answer->setGeometry(TwipsRect(1200, RowTops[k], 4215, 495));
        answer->setFont(DesignFont(9.75));
        answer->setFrameStyle(QFrame::Box | QFrame::Plain);
        answer->setLineWidth(1);
        answer->setAlignment(Qt::AlignCenter);
        answer->setWordWrap(true);
        answer->setTextFormat(Qt::PlainText);
        Label3.add(k, answer);
    }
    Label2.setBinder([this](ClickLabel *label, int index) {
        connect(label, &ClickLabel::clicked, this, [this, index] { Label2_Click(index); });
    });
    Label3.setBinder([this](ClickLabel *label, int index) {
        connect(label, &ClickLabel::clicked, this, [this, index] { Label3_Click(index); });
    });

    const QString captions[4] = {QStringLiteral("Σύνολο Ερωτήσεων"), QStringLiteral("Ερώτηση"),
                                 QStringLiteral("Σύνολο Μονάδων"),
                                 QStringLiteral("Μονάδες Ερώτησης")};
    const double captionTops[4] = {120, 420, 780, 2940};
    const double valueTops[4] = {60, 360, 720, 2880};
    for (int i = 0; i < 4; ++i) {
        auto *caption = new QLabel(captions[i], this);
        caption->setObjectName(QStringLiteral("Label4"));
        caption->setGeometry(TwipsRect(5640, captionTops[i], 2175, 375));
        caption->setFont(DesignFont(9.75));
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Label4.add(i, caption);

        auto *value = new QLabel(this);
        value->setObjectName(QStringLiteral("Label5"));
        value->setGeometry(TwipsRect(7860, valueTops[i], 600, 375));
        value->setFont(DesignFont(13.5));
        value->setAlignment(Qt::AlignCenter);
        SetTextColour(value, i < 3 ? DarkRed : Blue);
        Label5.add(i, value);
    }

    addHtmlView(120, 5160, 8775, 1215);
}

bool QuizWindow::Form_Load()
{
    if (const auto problem = m_game.LoadQuestions()) {
        MessageBoxes::Ok(this, problem->message());
        return false;
    }
    Label5(0)->setText(QString::number(m_game.QuestionCount()));
    showScore();
    showQuestion();
    return true;
}

void QuizWindow::showQuestion()
{
    const QuizQuestion &q = m_game.Questions(m_game.CurrentQuestion());
    Label1->setText(q.Question);
    const QString answers[QuizGame::AnswerRows] = {q.Answer1, q.Answer2, q.Answer3};
    for (int k = 0; k < QuizGame::AnswerRows; ++k)
        Label3(k)->setText(answers[k]);
    showRows();
    Label1->setProperty("Tag", QString::number(m_game.RightAnswer()));
    Label5(1)->setText(QString::number(m_game.CurrentQuestion()));
    Label5(3)->setText(QString::number(m_game.QuestionPoints()));
}

void QuizWindow::showRows()
{
    for (int k = 0; k < QuizGame::AnswerRows; ++k) {
        Label2(k)->setVisible(m_game.RowVisible(k));
        Label3(k)->setVisible(m_game.RowVisible(k));
    }
}

void QuizWindow::showScore()
{
    Label5(2)->setText(QString::number(m_game.TotalPoints()));
    Label5(3)->setText(QString::number(m_game.QuestionPoints()));
}

void QuizWindow::Label2_Click(int index)
{
    Label3_Click(index);
}

void QuizWindow::Label3_Click(int index)
{
    switch (m_game.Answer(index)) {
    case QuizGame::Outcome::Wrong:
        showRows();
        showScore();
        break;
    case QuizGame::Outcome::RightNext:
        showScore();
        showQuestion();
        break;
    case QuizGame::Outcome::RightFinished:
        showScore();
        MessageBoxes::Ok(this, m_game.ClosingMessage());
        Unload();
        break;
    case QuizGame::Outcome::Ignored:
        break;
    }
}
