/*
 * Builds the quiz window from fixed designs and mirrors QuizGame on it. The constructor places the
 * question box, three answer rows, each with a letter, a three-line arrow and an answer text, and
 * the score panel. Clicks on a row's letter or text, and typed keys through rowForKey, all go to
 * answer(k). answer passes the row to the game and redraws only what its Outcome changed: the rows
 * and score after a wrong answer, the next question after a right one, and the closing message
 * before the window unloads after the last.
 */
#include "games/quiz/quizwindow.h"

#include "games/quiz/quizdesign.h"
#include "ui/clicklabel.h"
#include "ui/controldesign.h"
#include "ui/linecontrol.h"
#include "ui/messageboxes.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

namespace {

// Score value colours: dark red for the running counts, blue for what the question on show is
// still worth.
const QColor DarkRed(192, 0, 0);
const QColor Blue(0, 0, 255);

using Font = ControlDesign::Font;
using QuizDesign::RowTops;
using QuizDesign::TopLeft;

// Shown in the letter boxes; the third is the Greek capital Γ, which rowForKey also accepts.
const QString RowLetters[QuizGame::AnswerRows] = {QStringLiteral("A"), QStringLiteral("B"),
                                                  QStringLiteral("Γ")};

// The score panel: caption and value side by side.
const ControlDesign ScoreCaptions[4] = {
    {"Label4", 0, {5640, 120, 2175, 375}, 9.75, Font::Bold, TopLeft, "Σύνολο Ερωτήσεων"},
    {"Label4", 1, {5640, 420, 2175, 375}, 9.75, Font::Bold, TopLeft, "Ερώτηση"},
    {"Label4", 2, {5640, 780, 2175, 375}, 9.75, Font::Bold, TopLeft, "Σύνολο Μονάδων"},
    {"Label4", 3, {5640, 2940, 2175, 375}, 9.75, Font::Bold, TopLeft, "Μονάδες Ερώτησης"},
};
// Value i pairs with ScoreCaptions[i], sitting 60 twips higher in a larger font.
const ControlDesign ScoreValues[4] = {
    {"Label5", 0, {7860, 60, 600, 375}, 13.5, Font::Bold, Qt::AlignCenter, {}, DarkRed},
    {"Label5", 1, {7860, 360, 600, 375}, 13.5, Font::Bold, Qt::AlignCenter, {}, DarkRed},
    {"Label5", 2, {7860, 720, 600, 375}, 13.5, Font::Bold, Qt::AlignCenter, {}, DarkRed},
    {"Label5", 3, {7860, 2880, 600, 375}, 13.5, Font::Bold, Qt::AlignCenter, {}, Blue},
};

} // namespace

QuizWindow::QuizWindow(RandomSource &random, QWidget *parent)
    : DesignWindow(random, QStringLiteral("gnosis"), QStringLiteral("Γνώσεις..."), 9015, 6750,
                   parent)
{
    setDesignBackground(QStringLiteral(":/pictures/gnosis.bmp"));

    // The question: opaque in the button-face colour so it reads over any background.
    m_question = placeControl<QLabel>(this, QuizDesign::Question);
    m_question->setAutoFillBackground(true);
    QPalette face = m_question->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    m_question->setPalette(face);

    for (int k = 0; k < QuizGame::AnswerRows; ++k) {
        m_answerLetters.add(k, placeControl<ClickLabel>(this, {"Label2",
                                                               k,
                                                               {120, RowTops[k], 495, 495},
                                                               18,
                                                               Font::Bold,
                                                               Qt::AlignCenter,
                                                               RowLetters[k]}));

        // The shaft runs from x 600 to 1200 at RowTops[k] + 240, near the middle of the 495-twip
        // row (row 0 at y 3000); the other two lines are the arrowhead's halves, meeting at the
        // tip at x 1200.
        const double y = 3000 + 600 * k;
        const double ends[3][4] = {
            {600, y, 1200, y}, {1200, y, 1080, y - 120}, {1080, y + 120, 1200, y}};
        for (int j = 0; j < 3; ++j) {
            auto *line = new LineControl(this);
            line->setObjectName(QStringLiteral("Line1"));
            line->setAccessibleName(QStringLiteral("βέλος"));
            line->setBorderWidth(3);
            line->setLine(ends[j][0], ends[j][1], ends[j][2], ends[j][3]);
            // Arrow lines are numbered 3k to 3k + 2, so row 1's lines are 3, 4 and 5.
            m_arrows.add(3 * k + j, line);
        }

        m_answers.add(k, placeControl<ClickLabel>(this, QuizDesign::answer(k)));
    }
    // Letter and text answer alike; the game itself turns away a row already taken away, which a
    // typed key can still name.
    m_answerLetters.setBinder([this](ClickLabel *label, int k) {
        connect(label, &ClickLabel::clicked, this, [this, k] { answer(k); });
    });
    m_answers.setBinder([this](ClickLabel *label, int k) {
        connect(label, &ClickLabel::clicked, this, [this, k] { answer(k); });
    });

    for (int i = 0; i < 4; ++i)
        m_scoreCaptions[i] = placeControl<QLabel>(this, ScoreCaptions[i]);
    m_questionCount = placeControl<QLabel>(this, ScoreValues[0]);
    m_questionNumber = placeControl<QLabel>(this, ScoreValues[1]);
    m_pointsTotal = placeControl<QLabel>(this, ScoreValues[2]);
    m_questionWorth = placeControl<QLabel>(this, ScoreValues[3]);

    addHtmlView({120, 5160, 8775, 1215});
}

std::optional<DataProblem> QuizWindow::load()
{
    if (auto problem = m_game.load(Kit::program(), random()))
        return problem;
    // The question count is set once per load, as it does not change during play.
    m_questionCount->setText(QString::number(m_game.QuestionCount()));
    showScore();
    showQuestion();
    return std::nullopt;
}

void QuizWindow::showQuestion()
{
    // Reached only with a question on show, after a successful load or after RightNext, so
    // CurrentQuestion is at least 1.
    const QuizQuestion &q = m_game.Questions(m_game.CurrentQuestion());
    m_question->setText(q.Question);
    const QString answers[QuizGame::AnswerRows] = {q.Answer1, q.Answer2, q.Answer3};
    for (int k = 0; k < QuizGame::AnswerRows; ++k)
        m_answers(k)->setText(answers[k]);
    showRows();
    // Tag keeps the right answer's number, 1 to 3, on the question label.
    m_question->setProperty("Tag", QString::number(m_game.rightAnswer()));
    m_questionNumber->setText(QString::number(m_game.CurrentQuestion()));
    // The question was just prepared, so this shows 10.
    m_questionWorth->setText(QString::number(m_game.QuestionPoints()));
}

void QuizWindow::showRows()
{
    for (int k = 0; k < QuizGame::AnswerRows; ++k) {
        m_answerLetters(k)->setVisible(m_game.rowVisible(k));
        m_answers(k)->setVisible(m_game.rowVisible(k));
    }
}

void QuizWindow::showScore()
{
    m_pointsTotal->setText(QString::number(m_game.TotalPoints()));
    m_questionWorth->setText(QString::number(m_game.QuestionPoints()));
}

void QuizWindow::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    // The typed character, not the key code, picks the row, so Greek and Latin layouts both work;
    // keys that type no single character go to DesignWindow.
    const int k = typed.size() == 1 ? QuizGame::rowForKey(typed.front()) : -1;
    if (k < 0) {
        DesignWindow::keyPressEvent(event);
        return;
    }
    answer(k);
}

void QuizWindow::answer(int k)
{
    switch (m_game.answer(k)) {
    case QuizGame::Outcome::Wrong:
        showRows();
        showScore();
        break;
    case QuizGame::Outcome::RightNext:
        showScore();
        showQuestion();
        break;
    case QuizGame::Outcome::RightFinished:
        // The score is shown before the message box, so the last points are on screen while it
        // waits; unload comes only once the player has closed it.
        showScore();
        MessageBoxes::ok(this, m_game.closingMessage());
        unload();
        break;
    case QuizGame::Outcome::Ignored:
        break;
    }
}
