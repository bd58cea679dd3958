#include "screens.h"

#include "games/quiz/quizwindow.h"
#include "player.h"

// The quiz on the real kit: question 1 as it opens, then question 2 after one wrong answer, so
// the score panel shows points gained and the hidden row leaves its gap.
void quizShots(SelectGameWindow *selection)
{
    OpenGame(selection, 3, [](DesignWindow *game) {
        Save(game, QStringLiteral("gnosis"));
        auto *quiz = qobject_cast<QuizWindow *>(game);
        if (!quiz || quiz->game().QuestionCount() < 2) {
            Fail(QStringLiteral("the quiz did not open with at least two questions"));
            return;
        }
        const auto answer = [quiz](int k) {
            ClickAt(Control<QWidget>(quiz, QStringLiteral("Label3"), k));
        };
        answer(quiz->game().rightAnswer() - 1);
        const int wrong = quiz->game().rightAnswer() == 1 ? 1 : 0;
        answer(wrong);
        Settle(100);
        if (quiz->game().CurrentQuestion() != 2 || quiz->game().rowVisible(wrong))
            Fail(QStringLiteral("the quiz did not reach question 2 with a row hidden"));
        Save(game, QStringLiteral("gnosis-row-hidden"));
    });
}
