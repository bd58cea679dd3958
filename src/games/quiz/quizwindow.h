#pragma once

#include "games/quiz/quizgame.h"
#include "ui/clicklabel.h"
#include "ui/controlarray.h"
#include "ui/designwindow.h"
#include "ui/linecontrol.h"

#include <QLabel>

// The window `gnosis`: the knowledge quiz. It only mirrors its QuizGame: the question in
// Label1 (its "Tag" property holds the number of the right answer as text), the answer rows
// (letter box Label2(k) and answer text Label3(k), shown or hidden together), the arrows Line1
// between them, and the score panel: captions Label4, values Label5 (0 questions, 1 question on
// show, 2 points gained, 3 what the question is still worth).
class QuizWindow : public DesignWindow
{
    Q_OBJECT
public:
    explicit QuizWindow(RandomSource &random, QWidget *parent = nullptr);

    // A click on letter box k answers like a click on answer text k.
    void Label2_Click(int index);
    // Answers with row index (0 "A", 1 "B", 2 "Γ"); the last right answer shows the closing
    // message and closes the window.
    void Label3_Click(int index);

    const QuizGame &game() const { return m_game; }

    QLabel *Label1 = nullptr;
    ControlArray<ClickLabel> Label2;
    ControlArray<LineControl> Line1;
    ControlArray<ClickLabel> Label3;
    ControlArray<QLabel> Label4;
    ControlArray<QLabel> Label5;

protected:
    // Reads the questions afresh and shows question 1; a missing file or one without a usable
    // question is reported and the window does not open.
    bool Form_Load() override;

private:
    // Shows the question on show, its rows and the score panel as the model has them.
    void showQuestion();
    void showRows();
    void showScore();

    QuizGame m_game;
};
