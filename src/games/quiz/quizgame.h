#pragma once

#include "core/dataproblem.h"
#include "core/kitneeds.h"
#include "core/kitpictures.h"
#include "core/lineformat.h"
#include "core/records.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class RandomSource;

// One question of the quiz file: a line "question|A|B|Γ|right answer".
struct QuizQuestion
{
    QString Question;
    QString Answer1;       // marked "A"
    QString Answer2;       // marked "B"
    QString Answer3;       // marked "Γ"
    int CorrectAnswer = 0; // 1 for "A", 2 for "B", 3 for "Γ"

    friend bool operator==(const QuizQuestion &, const QuizQuestion &) = default;
};

// The knowledge quiz without its window: the question table read from "files/gnosis.txt", the
// question on show, the points, and which answer rows are still offered. The questions are
// asked once each, in file order; every wrong answer takes 4 of a question's 10 points.
class QuizGame
{
public:
    static constexpr int MaxQuestions = 10;
    static constexpr int FullPoints = 10;
    static constexpr int PointsPerWrongAnswer = 4;
    static constexpr int AnswerRows = 3;
    // The question's box and the three answers' show at most about 1500 characters together:
    // a longer line is left out before it is cut.
    static constexpr int MaxLineLength = 4000;

    static QString fileName() { return QStringLiteral("files/gnosis.txt"); }
    // How the question file is read: its line format, and only its first ten lines.
    static RecordRules rules();
    // The line's fields: the question, answers "A", "B" and "Γ", the right answer's number.
    static const LineShape &shape();
    // One line of the question file, as Load reads it.
    static ParsedLine<QuizQuestion> parseLine(const QString &line);
    static QStringList fields(const QuizQuestion &question);
    // What plays but not as meant: an empty question, three empty answers or else an empty right
    // answer (blanks count as empty). The checker and the workshop tell them on the line.
    static QStringList warnings(const QuizQuestion &question);
    // The lines of the question file as the game reads them (see Load); a question names no
    // picture, so readable is not asked.
    static Records<QuizQuestion> readLines(const QStringList &lines,
                                           const PictureCheck &readable = {});

    enum class Outcome {
        Wrong,         // the row is hidden, the question is worth 4 less, the player tries again
        RightNext,     // points added, the next question is on show
        RightFinished, // points added to the last question: show closingMessage(), then close
        Ignored,       // no question on show, a hidden row or a row out of 0..2: nothing changed
    };

    // Reads the first ten lines of kit's "files/gnosis.txt" (see Load). A missing or unreadable
    // file, or one without a usable question, gives the problem to tell the player; the quiz is
    // then empty and must not be shown.
    std::optional<DataProblem> loadQuestions(const Kit &kit);
    // Opens the game's data in kit, as every game does: the problem when it cannot be played.
    // random draws for a game that draws as it opens; readable checks each picture the lines
    // name.
    std::optional<DataProblem> load(const Kit &kit, RandomSource &random,
                                    const PictureCheck &readable = {});

    // Fills the question table from the lines of the question file and shows question 1 with
    // 0 points. Only the first ten lines count. A line is cut at every "|": question, answers
    // "A", "B", "Γ", and the number of the right answer; later fields are ignored and nothing is
    // trimmed from the texts. A line with fewer than five fields, or whose fifth field is not
    // 1, 2 or 3 (blanks around the digit allowed), could never be answered right: it is left
    // out, recorded in leftOutLines(), and the quiz goes on with the rest; so is a line whose
    // question or answer holds a hidden character (isHiddenCharacter: a tab, a NUL, a direction
    // override), and, before anything else is looked at, a line longer than MaxLineLength.
    std::optional<DataProblem> Load(const QStringList &lines);

    // Every line Load left out, with its line number, in file order.
    const QList<DataProblem> &leftOutLines() const { return m_leftOut; }

    // 0 to 10.
    int QuestionCount() const { return int(m_questions.size()); }
    int entryCount() const { return QuestionCount(); }
    // 1 <= n <= QuestionCount().
    const QuizQuestion &Questions(int n) const { return m_questions.at(n - 1); }

    // 1 to QuestionCount() once loaded; 0 while there is no question.
    int CurrentQuestion() const { return m_currentQuestion; }
    int TotalPoints() const { return m_totalPoints; }
    // What the question on show is still worth: 10, 6 or 2.
    int QuestionPoints() const { return m_questionPoints; }
    // The number of the right answer of the question on show (1 to 3; 0 without a question).
    int rightAnswer() const;
    // Whether answer row k (0 "A", 1 "B", 2 "Γ") is offered; a wrong answer takes its row away.
    bool rowVisible(int k) const;
    bool finished() const { return m_finished; }

    // Puts question n (1 <= n <= QuestionCount(), otherwise nothing happens) on show, worth 10,
    // with all three rows offered.
    void PrepareQuestion(int n);

    // Answers the question on show with row k (0 "A", 1 "B", 2 "Γ").
    Outcome answer(int k);

    // The row a typed key answers with, or -1: A, Α or 1 the first, B, Β or 2 the second, C, Γ,
    // G or 3 the third, letters in either case.
    static int rowForKey(QChar typed);

    // "Κερδίσατε 26 μονάδες από τις 30. Ποσοστό 87%": the points gained, the points possible
    // and the percentage rounded to a whole number. Empty without questions.
    QString closingMessage() const;
    // TotalPoints() out of 10 per question, in whole percent.
    int percentage() const;

private:
    void clear();
    std::optional<DataProblem> take(const Records<QuizQuestion> &records);

    QList<QuizQuestion> m_questions;
    QList<DataProblem> m_leftOut;
    int m_currentQuestion = 0;
    int m_totalPoints = 0;
    int m_questionPoints = 0;
    std::array<bool, AnswerRows> m_rowVisible{};
    bool m_finished = false;
};
