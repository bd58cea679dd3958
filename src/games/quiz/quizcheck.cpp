/*
 * Lets the kit checker warn when a quiz line's texts would be cut off: questionFit measures the
 * question and each answer against the designs the quiz window places them by, and quizCheck hands
 * it over as the text-fit test.
 */
#include "check/gamecheck.h"
#include "core/dataproblem.h"
#include "games/quiz/quizdesign.h"

namespace {

// A question and each of its answers must fit their boxes.
QStringList questionFit(const CatalogueRow &, const QStringList &fields)
{
    QStringList warnings;
    // Without fields[3], the third answer, nothing is measured.
    if (fields.size() <= QuizGame::AnswerRows)
        return warnings;
    if (!fitText(QuizDesign::Question, fields[0]).whole)
        warnings.append(QStringLiteral("η ερώτηση δεν χωράει ολόκληρη στο πλαίσιό της."));
    const char *letters[QuizGame::AnswerRows] = {"A", "B", "Γ"};
    for (int k = 0; k < QuizGame::AnswerRows; ++k)
        if (!fitText(QuizDesign::answer(k), fields[k + 1]).whole)
            warnings.append(QStringLiteral("η απάντηση %1 %2 δεν χωράει ολόκληρη στο πλαίσιό της.")
                                .arg(QString::fromUtf8(letters[k]), quoted(fields[k + 1])));
    return warnings;
}

} // namespace

GameCheck quizCheck()
{
    GameCheck check;
    check.textFit = questionFit;
    return check;
}
