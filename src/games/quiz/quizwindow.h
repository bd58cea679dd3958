#pragma once

#include "games/quiz/quizgame.h"
#include "ui/controlarray.h"
#include "ui/designwindow.h"

#include <array>

class ClickLabel;
class LineControl;
class QLabel;
class RandomSource;

// The window `gnosis`: the knowledge quiz. It only mirrors its QuizGame. Design names of its
// controls:
//   Label1       m_question        the question; its "Tag" property holds the right answer
//   Label2(k)    m_answerLetters   "A", "B", "Γ" before answer row k
//   Line1(3k..)  m_arrows          the arrow of row k: shaft and two barbs
//   Label3(k)    m_answers         the answer texts; a row's letter and text show and hide together
//   Label4(i)    m_scoreCaptions   captions of the score panel
//   Label5(i)    m_questionCount, m_questionNumber, m_pointsTotal, m_questionWorth
//   WebBrowser1  htmlView()        the start page strip
class QuizWindow : public DesignWindow
{
    Q_OBJECT
public:
    explicit QuizWindow(RandomSource &random, QWidget *parent = nullptr);

    const QuizGame &game() const { return m_game; }

protected:
    // Reads the questions afresh and shows question 1.
    std::optional<DataProblem> load() override;
    // A, B, Γ (and 1, 2, 3) answer like a click on that row.
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Answers with row k (0 "A", 1 "B", 2 "Γ"), from a click on its letter or its text; the
    // last right answer shows the closing message and closes the window.
    void answer(int k);
    // Shows the question on show, its rows and the score panel as the model has them.
    void showQuestion();
    void showRows();
    void showScore();

    QLabel *m_question = nullptr;
    ControlArray<ClickLabel> m_answerLetters;
    ControlArray<LineControl> m_arrows;
    ControlArray<ClickLabel> m_answers;
    std::array<QLabel *, 4> m_scoreCaptions{};
    QLabel *m_questionCount = nullptr;
    QLabel *m_questionNumber = nullptr;
    QLabel *m_pointsTotal = nullptr;
    QLabel *m_questionWorth = nullptr;

    QuizGame m_game;
};
