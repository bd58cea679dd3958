// The quiz from any file: at most ten questions from the first ten lines, each of them either
// a question, whose texts are the line's first four fields untrimmed and whose right answer is
// 1, 2 or 3, or left out with its number; and a quiz that starts can always be answered to its
// end, within three answers a question, with points that add up.

#include "core/datafile.h"
#include "fuzzcheck.h"
#include "games/quiz/quizgame.h"

namespace {

void checkQuestions(const QStringList &lines, const QuizGame &quiz,
                    const std::optional<DataProblem> &problem)
{
    const qsizetype read = qMin(lines.size(), qsizetype(QuizGame::MaxQuestions));
    const int count = quiz.QuestionCount();
    FUZZ_REQUIRE(count <= QuizGame::MaxQuestions);
    FUZZ_REQUIRE(count + quiz.leftOutLines().size() == read);
    FUZZ_REQUIRE(problem.has_value() == (count == 0));
    const QList<bool> leftOut = fuzz::leftOutLines(quiz.leftOutLines(), QuizGame::fileName(), read);
    // The questions are the lines not left out, in file order.
    int n = 0;
    for (qsizetype i = 0; i < read; ++i) {
        if (leftOut[i])
            continue;
        const QuizQuestion &q = quiz.Questions(++n);
        FUZZ_REQUIRE(q.CorrectAnswer >= 1 && q.CorrectAnswer <= QuizGame::AnswerRows);
        const QString start = q.Question + QLatin1Char('|') + q.Answer1 + QLatin1Char('|') +
                              q.Answer2 + QLatin1Char('|') + q.Answer3 + QLatin1Char('|');
        FUZZ_REQUIRE(lines.at(i).startsWith(start));
        FUZZ_REQUIRE(cutAt(lines.at(i), QLatin1Char('|')).at(4).trimmed().toInt() ==
                     q.CorrectAnswer);
    }
    FUZZ_REQUIRE(n == count);
}

void play(QuizGame &quiz, const QByteArray &bytes)
{
    const int count = quiz.QuestionCount();
    FUZZ_REQUIRE(quiz.CurrentQuestion() == 1 && quiz.QuestionPoints() == QuizGame::FullPoints);
    fuzz::Choices choices(bytes);
    int answers = 0;
    QuizGame::Outcome outcome = QuizGame::Outcome::Ignored;
    while (outcome != QuizGame::Outcome::RightFinished) {
        FUZZ_REQUIRE(++answers <= QuizGame::AnswerRows * count);
        // The right row is always offered; a row a wrong answer took away answers nothing.
        FUZZ_REQUIRE(quiz.rowVisible(quiz.rightAnswer() - 1));
        QList<int> offered;
        for (int k = 0; k < QuizGame::AnswerRows; ++k) {
            if (quiz.rowVisible(k))
                offered.append(k);
            else
                FUZZ_REQUIRE(quiz.answer(k) == QuizGame::Outcome::Ignored);
        }
        outcome = quiz.answer(offered.at(choices.next(int(offered.size()))));
        FUZZ_REQUIRE(outcome != QuizGame::Outcome::Ignored);
        const int points = quiz.QuestionPoints();
        FUZZ_REQUIRE(points == 10 || points == 6 || points == 2);
        FUZZ_REQUIRE(quiz.TotalPoints() <= QuizGame::FullPoints * count);
    }
    FUZZ_REQUIRE(quiz.finished() && quiz.CurrentQuestion() == count);
    FUZZ_REQUIRE(quiz.TotalPoints() >= 2 * count);
    FUZZ_REQUIRE(quiz.percentage() >= 20 && quiz.percentage() <= 100);
    FUZZ_REQUIRE(!quiz.closingMessage().isEmpty());
    for (int k = -1; k <= QuizGame::AnswerRows; ++k)
        FUZZ_REQUIRE(quiz.answer(k) == QuizGame::Outcome::Ignored);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QStringList lines = decodeTextLines(bytes);
    QuizGame quiz;
    const std::optional<DataProblem> problem = quiz.Load(lines);
    checkQuestions(lines, quiz, problem);
    if (quiz.QuestionCount() > 0)
        play(quiz, bytes);
    return 0;
}
