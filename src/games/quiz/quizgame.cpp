/*
 * Reads the quiz's question file and keeps the game's state. parseQuestionLine turns one line into
 * a QuizQuestion or a reason to leave it out. readLines and loadQuestions run it over the lines
 * under questionRules, and take stores the result and puts question 1 on show. answer then steps
 * through the questions in file order, taking points for wrong rows and adding what is left to the
 * total on a right one, until the last question finishes the game.
 */
#include "games/quiz/quizgame.h"

#include "core/records.h"
#include "core/rounding.h"

#include <algorithm>

namespace {

// One set of rules serves readLines, rules() and the too-few-fields message, so the format text
// shown to the teacher is the one the file is read by.
RecordRules questionRules()
{
    RecordRules rules;
    rules.file = QuizGame::fileName();
    rules.lineFormat = QStringLiteral(
        "ερώτηση|απάντηση Α|απάντηση Β|απάντηση Γ|αριθμός της σωστής απάντησης, 1, 2 ή 3");
    rules.maxLines = QuizGame::MaxQuestions;
    return rules;
}

ParsedLine<QuizQuestion> parseQuestionLine(const QString &line)
{
    // Length is checked before the cut, so an overlong line is never split; a line exactly
    // MaxLineLength long is kept.
    if (line.size() > QuizGame::MaxLineLength)
        return LeaveOut{lineTooLong(line.size(), QuizGame::MaxLineLength)};
    if (line.isEmpty())
        return LeaveOut{QStringLiteral("η γραμμή είναι κενή και παραλείπεται.")};
    const QStringList fields = cutAt(line, QLatin1Char('|'));
    // Fields past the fifth are ignored: "Q|a|b|c|2|note" still parses, with answer 2.
    if (fields.size() < 5)
        return LeaveOut{QStringLiteral("η γραμμή έχει %1 από τα πέντε πεδία (%2) και "
                                       "παραλείπεται.")
                            .arg(fields.size())
                            .arg(questionRules().lineFormat)};
    // Only the digit is trimmed; the texts in fields 0 to 3 are kept as written.
    const QString right = fields.at(4).trimmed();
    if (right != QLatin1String("1") && right != QLatin1String("2") && right != QLatin1String("3"))
        return LeaveOut{QStringLiteral("η σωστή απάντηση %1 δεν είναι 1, 2 ή 3, οπότε η "
                                       "ερώτηση δεν θα απαντιόταν ποτέ σωστά και παραλείπεται.")
                            .arg(quoted(fields.at(4)))};
    // Each text as the child reads it, the question first.
    const QString subjects[4] = {QStringLiteral("η ερώτηση"), QStringLiteral("η απάντηση A"),
                                 QStringLiteral("η απάντηση B"), QStringLiteral("η απάντηση Γ")};
    // The first field holding a hidden character, question first, gives the reason; later fields
    // are not looked at.
    for (int k = 0; k < 4; ++k) {
        const QString hidden = hiddenCharacterIn(fields.at(k), subjects[k]);
        if (!hidden.isEmpty())
            return LeaveOut{hidden};
    }
    // right is "1", "2" or "3" by now, so toInt yields 1 to 3.
    return QuizQuestion{fields.at(0), fields.at(1), fields.at(2), fields.at(3), right.toInt()};
}

} // namespace

RecordRules QuizGame::rules()
{
    return questionRules();
}

const LineShape &QuizGame::shape()
{
    static const LineShape shape{QLatin1Char('|'),
                                 {{QStringLiteral("Ερώτηση"), FieldKind::Text},
                                  {QStringLiteral("Απάντηση Α"), FieldKind::Text},
                                  {QStringLiteral("Απάντηση Β"), FieldKind::Text},
                                  {QStringLiteral("Απάντηση Γ"), FieldKind::Text},
                                  {QStringLiteral("Σωστή"), FieldKind::Answer}},
                                 {}};
    return shape;
}

ParsedLine<QuizQuestion> QuizGame::parseLine(const QString &line)
{
    return parseQuestionLine(line);
}

QStringList QuizGame::fields(const QuizQuestion &question)
{
    return {question.Question, question.Answer1, question.Answer2, question.Answer3,
            QString::number(question.CorrectAnswer)};
}

QStringList QuizGame::warnings(const QuizQuestion &question)
{
    QStringList warnings;
    if (question.Question.trimmed().isEmpty())
        warnings.append(QStringLiteral("η ερώτηση είναι κενή· το παιδί θα δει μόνο τις "
                                       "απαντήσεις."));
    const QString answers[AnswerRows] = {question.Answer1, question.Answer2, question.Answer3};
    const int right = question.CorrectAnswer;
    // The empty-right-answer warning comes only when some answer has text, since the all-empty
    // warning already covers that case; the range check keeps answers[right - 1] in bounds for a
    // question the parser did not make.
    if (std::all_of(std::begin(answers), std::end(answers),
                    [](const QString &answer) { return answer.trimmed().isEmpty(); }))
        warnings.append(QStringLiteral("και οι τρεις απαντήσεις είναι κενές· το παιδί δεν έχει τι "
                                       "να διαλέξει."));
    else if (right >= 1 && right <= AnswerRows && answers[right - 1].trimmed().isEmpty())
        warnings.append(QStringLiteral("η σωστή απάντηση (%1) είναι κενή· το παιδί θα έπρεπε να "
                                       "διαλέξει ένα κενό κουτί.")
                            .arg(QString::fromUtf8(right == 1   ? "Α"
                                                   : right == 2 ? "Β"
                                                                : "Γ")));
    return warnings;
}

Records<QuizQuestion> QuizGame::readLines(const QStringList &lines,
                                          [[maybe_unused]] const PictureCheck &readable)
{
    // readable is not passed on: a question names no picture.
    return parseRecords<QuizQuestion>(lines, questionRules(), parseQuestionLine);
}

std::optional<DataProblem> QuizGame::loadQuestions(const Kit &kit)
{
    return take(
        readRecords(kit, fileName(), [](const QStringList &lines) { return readLines(lines); }));
}

std::optional<DataProblem> QuizGame::Load(const QStringList &lines)
{
    return take(readLines(lines));
}

std::optional<DataProblem> QuizGame::take(const Records<QuizQuestion> &records)
{
    // clear runs first, so a failed read leaves an empty quiz with CurrentQuestion 0, keeping only
    // the left-out lines.
    clear();
    m_leftOut = records.leftOut;
    if (records.problem)
        return records.problem;
    m_questions = records.entries;
    // With no entries this does nothing and CurrentQuestion stays 0.
    PrepareQuestion(1);
    return std::nullopt;
}

void QuizGame::clear()
{
    m_questions.clear();
    m_leftOut.clear();
    m_currentQuestion = 0;
    m_totalPoints = 0;
    m_questionPoints = 0;
    m_rowVisible.fill(false);
    m_finished = false;
}

int QuizGame::rightAnswer() const
{
    // 0 means no question, so Questions(0), which would read index -1, is never reached.
    if (m_currentQuestion < 1)
        return 0;
    return Questions(m_currentQuestion).CorrectAnswer;
}

bool QuizGame::rowVisible(int k) const
{
    return k >= 0 && k < AnswerRows && m_rowVisible[k];
}

void QuizGame::PrepareQuestion(int n)
{
    if (n < 1 || n > QuestionCount())
        return;
    m_rowVisible.fill(true);
    m_currentQuestion = n;
    m_questionPoints = FullPoints;
    m_finished = false;
}

QuizGame::Outcome QuizGame::answer(int k)
{
    // A finished game or a hidden row is turned away before the answer is compared, so naming a
    // row already taken away costs nothing.
    if (m_currentQuestion < 1 || m_finished || !rowVisible(k))
        return Outcome::Ignored;
    // k counts rows from 0, CorrectAnswer from 1: row 1 ("B") is right when CorrectAnswer is 2.
    // Worth goes 10, 6, 2; after two wrong rows only the right one is left, so it never drops
    // below 2.
    if (rightAnswer() != k + 1) {
        m_rowVisible[k] = false;
        m_questionPoints -= PointsPerWrongAnswer;
        return Outcome::Wrong;
    }
    m_totalPoints += m_questionPoints;
    // The last question ends the game instead of moving on; m_finished then makes every later
    // answer Ignored.
    if (m_currentQuestion == QuestionCount()) {
        m_finished = true;
        return Outcome::RightFinished;
    }
    PrepareQuestion(m_currentQuestion + 1);
    return Outcome::RightNext;
}

int QuizGame::percentage() const
{
    if (QuestionCount() == 0)
        return 0;
    // TotalPoints is 2 per question plus a multiple of 4, so the exact value is never a half.
    return int(roundHalfEven(double(m_totalPoints) * 10.0 / QuestionCount()));
}

QString QuizGame::closingMessage() const
{
    if (QuestionCount() == 0)
        return {};
    return QStringLiteral("Κερδίσατε ") + QString::number(m_totalPoints) +
           QStringLiteral(" μονάδες από τις ") + QString::number(FullPoints * QuestionCount()) +
           QStringLiteral(". Ποσοστό ") + QString::number(percentage()) + QLatin1Char('%');
}

int QuizGame::rowForKey(QChar typed)
{
    // Latin and Greek capitals are both listed because toUpper keeps the alphabet: a typed "α"
    // becomes "Α" and picks row 0, a typed "g" becomes "G" and picks row 2.
    static const QString Rows[AnswerRows] = {QStringLiteral("AΑ1"), QStringLiteral("BΒ2"),
                                             QStringLiteral("CΓG3")};
    const QChar key = typed.toUpper();
    for (int k = 0; k < AnswerRows; ++k)
        if (Rows[k].contains(key))
            return k;
    return -1;
}

std::optional<DataProblem> QuizGame::load(const Kit &kit, [[maybe_unused]] RandomSource &random,
                                          [[maybe_unused]] const PictureCheck &readable)
{
    // random and readable go unused: the quiz draws nothing and names no pictures.
    return loadQuestions(kit);
}
