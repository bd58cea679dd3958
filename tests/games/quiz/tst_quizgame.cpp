/*
 * Tests QuizGame from its question lines to the end of a quiz. The small helpers build lines of
 * the form question|Α|Β|Γ|right, with the right answer passed as text so that bad values can be
 * injected. Each test then calls Load with the lines, or loadQuestions for the file that m_kit
 * writes, before it answers. Answering goes through answer(row) with rows 0 to 2, while
 * rightAnswer and CurrentQuestion count from 1. A further Load on the same object is expected to
 * discard the earlier quiz, its score and its hidden rows.
 */
#include "core/modules.h"
#include "games/quiz/quizgame.h"
#include "testkit.h"

#include <QSet>
#include <QStringEncoder>
#include <QTest>

namespace {

// The right field is appended untouched as the fifth field, so callers can pass "0", "x" or " 2 ";
// for example, line(4, "9") gives "Ερώτηση 4;|Α4|Β4|Γ4|9".
QString line(int n, const QString &right)
{
    return QStringLiteral("Ερώτηση %1;|Α%1|Β%1|Γ%1|").arg(n) + right;
}

// n good questions whose right answers cycle 1, 2, 3.
QStringList goodLines(int n)
{
    QStringList lines;
    // Trace of (i - 1) % 3 + 1: i = 1, 2, 3 give 1, 2, 3, and i = 4 gives 1 again, so question 10
    // also has right answer 1.
    for (int i = 1; i <= n; ++i)
        lines << line(i, QString::number((i - 1) % 3 + 1));
    return lines;
}

// Reduces the left-out problems to their 1-based file line numbers, so that a data row can state
// them as a plain list such as {2}.
QList<int> lineNumbers(const QList<DataProblem> &problems)
{
    QList<int> numbers;
    for (const DataProblem &p : problems)
        numbers << p.line;
    return numbers;
}

// Plays the loaded quiz: question i is answered wrongly wrongTries[i] times (0 to 2, always the
// first row still offered that is wrong), then rightly. Returns the outcome of every answer.
QList<QuizGame::Outcome> play(QuizGame &game, const QList<int> &wrongTries,
                              QList<int> *pointsShown = nullptr)
{
    QList<QuizGame::Outcome> outcomes;
    for (int i = 0; i < wrongTries.size(); ++i) {
        // Records the question's worth before any answer to it, so each question's entry in the
        // list starts at the full worth.
        if (pointsShown)
            *pointsShown << game.QuestionPoints();
        // rightAnswer is 1-based but answer() takes a row from 0, hence the minus one.
        const int right = game.rightAnswer() - 1;
        int wrong = 0;
        // The loop walks the rows in order and skips the right one. With the right row at 0 and
        // two wrong tries, it answers rows 1 and then 2; the bound k < 3 means more than two wrong
        // tries cannot be played.
        for (int k = 0; k < 3 && wrong < wrongTries[i]; ++k) {
            if (k == right)
                continue;
            outcomes << game.answer(k);
            ++wrong;
            // Records the worth after each wrong answer, which is the reduced value the window
            // would show.
            if (pointsShown)
                *pointsShown << game.QuestionPoints();
        }
        outcomes << game.answer(right);
    }
    return outcomes;
}

} // namespace

// Needed so that QuizQuestion can be used as a QTest column and read back with QFETCH.
Q_DECLARE_METATYPE(QuizQuestion)

// The question file is edited by teachers: every line that could be a question becomes one, in
// file order; a line that could never be answered right is left out with its line number, and
// only the first ten lines count. The points: 10 a question, 4 less per wrong answer.
class TestQuizGame : public QObject
{
    Q_OBJECT

    TestKit m_kit;

    // Writes raw bytes, so the test itself picks the encoding and line endings of the file that
    // loadQuestions reads.
    void writeQuestionFile(const QByteArray &bytes)
    {
        QVERIFY(m_kit.writeBytes(QStringLiteral("files/gnosis.txt"), bytes));
    }

private slots:
    void initTestCase() { QVERIFY(m_kit.isValid()); }

    // leftOut holds 1-based file line numbers in file order. Lines that are left out still count
    // towards the first ten.
    void linesBecomeQuestions_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("questionCount");
        QTest::addColumn<QList<int>>("leftOut");

        QTest::newRow("three lines give three") << goodLines(3) << 3 << QList<int>{};
        QTest::newRow("twelve lines give ten, the rest unread")
            << goodLines(12) << 10 << QList<int>{};
        // The empty second line keeps its place, so the third line is still "Ερώτηση 3;" and its
        // problem number is 2.
        QTest::newRow("empty line is left out")
            << QStringList{line(1, "1"), QString(), line(3, "3")} << 2 << QList<int>{2};
        QTest::newRow("four fields are too few")
            << QStringList{line(1, "1"), QStringLiteral("Ερώτηση;|Α|Β|Γ")} << 1 << QList<int>{2};
        QTest::newRow("no separator at all")
            << QStringList{QStringLiteral("Μόνο μια πρόταση"), line(2, "2")} << 1 << QList<int>{1};
        QTest::newRow("right answer 0")
            << QStringList{line(1, "0"), line(2, "2")} << 1 << QList<int>{1};
        QTest::newRow("right answer 4")
            << QStringList{line(1, "1"), line(2, "4")} << 1 << QList<int>{2};
        QTest::newRow("right answer x")
            << QStringList{line(1, "x"), line(2, "2")} << 1 << QList<int>{1};
        QTest::newRow("right answer empty")
            << QStringList{line(1, ""), line(2, "2")} << 1 << QList<int>{1};
        // "12" is expected to be read as a whole number and rejected, not cut to its first digit.
        QTest::newRow("right answer 12")
            << QStringList{line(1, "12"), line(2, "2")} << 1 << QList<int>{1};
        QTest::newRow("a tab, a NUL or a direction override in a text the child reads is left out")
            << QStringList{QStringLiteral("Νε\tρό;|α|β|γ|1"),
                           QStringLiteral("Ερώτηση;|α|β") + QChar(0) + QStringLiteral("|γ|1"),
                           QStringLiteral("Ερώτηση;|α|β|\u202Eγ|1"), line(4, "2")}
            << 1 << QList<int>{1, 2, 3};
        QTest::newRow("a line longer than the window ever shows is left out")
            << QStringList{line(1, "1").leftJustified(QuizGame::MaxLineLength + 1),
                           line(2, "2").leftJustified(QuizGame::MaxLineLength)}
            << 1 << QList<int>{1};
        // Unlike the text fields, the right-answer field is trimmed, so " 2 " and "\t3" give 2 and
        // 3.
        QTest::newRow("right answer with blanks around it is kept")
            << QStringList{line(1, " 2 "), line(2, "\t3")} << 2 << QList<int>{};
        QTest::newRow("a bad line among the first ten is not replaced by the eleventh") << [] {
            QStringList lines = goodLines(11);
            lines[3] = line(4, "9");
            return lines;
        }() << 9 << QList<int>{4};
        QTest::newRow("bad lines after the tenth are never looked at")
            << goodLines(10) + QStringList{QString(), line(12, "x")} << 10 << QList<int>{};
    }
    void linesBecomeQuestions()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, questionCount);
        QFETCH(QList<int>, leftOut);
        QuizGame game;
        // A load with at least one good line is expected to return no problem, even when other
        // lines were left out.
        QVERIFY(!game.Load(lines).has_value());
        QCOMPARE(game.QuestionCount(), questionCount);
        QCOMPARE(lineNumbers(game.leftOutLines()), leftOut);
        // Each left-out line names the file and mentions "γραμμή" followed by its line number in
        // the message.
        for (const DataProblem &p : game.leftOutLines()) {
            QCOMPARE(p.file, QStringLiteral("files/gnosis.txt"));
            QVERIFY2(p.message().contains(QStringLiteral("γραμμή %1").arg(p.line)),
                     qPrintable(p.message()));
        }
        // The questions kept are the good lines in file order.
        int n = 0;
        // Maps file lines to question numbers: a left-out line uses up no number, and Questions
        // counts from 1.
        for (int i = 0; i < qMin(int(lines.size()), 10); ++i)
            if (!leftOut.contains(i + 1))
                QCOMPARE(game.Questions(++n).Question, QStringLiteral("Ερώτηση %1;").arg(i + 1));
        QCOMPARE(n, questionCount);
    }

    void fieldsAreTakenAsWritten_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QuizQuestion>("question");
        QTest::newRow("plain") << QStringLiteral("Τι είναι οι φακές;|Όσπρια|Φρούτα|Γαλακτοκομικά|1")
                               << QuizQuestion{QStringLiteral("Τι είναι οι φακές;"),
                                               QStringLiteral("Όσπρια"), QStringLiteral("Φρούτα"),
                                               QStringLiteral("Γαλακτοκομικά"), 1};
        // Only the first five fields are read; the sixth and seventh leave the question unchanged.
        QTest::newRow("fields after the fifth are ignored")
            << QStringLiteral("Ερώτηση|α|β|γ|3|σχόλιο|ακόμα ένα")
            << QuizQuestion{QStringLiteral("Ερώτηση"), QStringLiteral("α"), QStringLiteral("β"),
                            QStringLiteral("γ"), 3};
        // The blanks around the text fields are kept exactly, while " 2" in the fifth field still
        // becomes 2.
        QTest::newRow("blanks in text fields are kept")
            << QStringLiteral("  Ερώτηση ; | α |β  |  γ| 2")
            << QuizQuestion{QStringLiteral("  Ερώτηση ; "), QStringLiteral(" α "),
                            QStringLiteral("β  "), QStringLiteral("  γ"), 2};
        // Empty answer texts are not a reason to leave a line out.
        QTest::newRow("empty answers are kept")
            << QStringLiteral("Ερώτηση||β||2")
            << QuizQuestion{QStringLiteral("Ερώτηση"), QString(), QStringLiteral("β"), QString(),
                            2};
    }
    void fieldsAreTakenAsWritten()
    {
        QFETCH(QString, line);
        QFETCH(QuizQuestion, question);
        QuizGame game;
        QVERIFY(!game.Load({line}).has_value());
        QCOMPARE(game.QuestionCount(), 1);
        QCOMPARE(game.Questions(1), question);
        // Right after a load, rightAnswer refers to question 1, here the only question.
        QCOMPARE(game.rightAnswer(), question.CorrectAnswer);
    }

    void noUsableQuestionRefusesTheQuiz_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("no lines") << QStringList{};
        QTest::newRow("only an empty line") << QStringList{QString()};
        QTest::newRow("every line bad")
            << QStringList{line(1, "0"), QStringLiteral("Ερώτηση|Α|Β"), line(3, "τρία")};
        // Ten lines without separators fill the first ten, so the good eleventh line is never
        // reached.
        QTest::newRow("the only good line is the eleventh")
            << QStringList(10, QStringLiteral("χωρίς πεδία")) + QStringList{line(11, "1")};
    }
    void noUsableQuestionRefusesTheQuiz()
    {
        QFETCH(QStringList, lines);
        QuizGame game;
        // Loading a good quiz first shows that a refused load clears the earlier questions instead
        // of keeping them.
        QVERIFY(!game.Load(goodLines(2)).has_value()); // a quiz from an earlier opening
        const std::optional<DataProblem> problem = game.Load(lines);
        QVERIFY(problem.has_value());
        QCOMPARE(problem->file, QStringLiteral("files/gnosis.txt"));
        QCOMPARE(problem->line, 0);
        QVERIFY2(problem->message().contains(QStringLiteral("«files/gnosis.txt»")),
                 qPrintable(problem->message()));
        QCOMPARE(game.QuestionCount(), 0);
        // After a refusal, no question is current, answers are ignored and there is no closing
        // message.
        QCOMPARE(game.CurrentQuestion(), 0);
        QCOMPARE(game.answer(0), QuizGame::Outcome::Ignored);
        QCOMPARE(game.closingMessage(), QString());
    }

    void fileIsReadInItsCodePageUpToTheTenthLine()
    {
        QStringList lines = goodLines(10);
        lines[0] =
            QStringLiteral("Ποιο γεύμα είναι το πιο σημαντικό;|Το πρωινό|Το σνακ|Το γλυκό|1");
        lines << QStringLiteral("ενδέκατη χωρίς πεδία") << QString();
        // windows-1253 is the Greek code page, and the lines are joined with CR LF as a teachers'
        // file would be.
        writeQuestionFile(
            QStringEncoder("windows-1253").encode(lines.join(QStringLiteral("\r\n"))));
        QuizGame game;
        QVERIFY(!game.loadQuestions(m_kit.kit()).has_value());
        QCOMPARE(game.QuestionCount(), 10);
        QVERIFY(game.leftOutLines().isEmpty());
        QCOMPARE(game.Questions(1),
                 (QuizQuestion{QStringLiteral("Ποιο γεύμα είναι το πιο σημαντικό;"),
                               QStringLiteral("Το πρωινό"), QStringLiteral("Το σνακ"),
                               QStringLiteral("Το γλυκό"), 1}));
        // No carriage return is left on the fifth field or anywhere else.
        QCOMPARE(game.Questions(10).Answer3, QStringLiteral("Γ10"));
        // Question 10 has right answer (10 - 1) % 3 + 1 = 1.
        QCOMPARE(game.Questions(10).CorrectAnswer, 1);
    }

    // The questions shipped with the program: all ten usable, three different answers each.
    void shippedQuestionFileHasTenUsableQuestions()
    {
        QuizGame game;
        const std::optional<DataProblem> problem =
            game.loadQuestions(Kit(QStringLiteral(DIATROFI_TEST_DATA "/../../content")));
        QVERIFY2(!problem.has_value(), problem ? qPrintable(problem->message()) : "");
        QCOMPARE(game.QuestionCount(), 10);
        QVERIFY(game.leftOutLines().isEmpty());
        for (int n = 1; n <= 10; ++n) {
            const QuizQuestion &q = game.Questions(n);
            QVERIFY(!q.Question.trimmed().isEmpty());
            // A set of the three answers has size 3 only when no two of them are equal.
            QCOMPARE(QSet<QString>({q.Answer1, q.Answer2, q.Answer3}).size(), 3);
        }
    }

    void missingFileIsAProblemNamingIt()
    {
        // With the file removed, the problem is expected to name the file.
        m_kit.remove(QStringLiteral("files/gnosis.txt"));
        QuizGame game;
        const std::optional<DataProblem> problem = game.loadQuestions(m_kit.kit());
        QVERIFY(problem.has_value());
        QCOMPARE(problem->file, QStringLiteral("files/gnosis.txt"));
        QCOMPARE(game.QuestionCount(), 0);
    }

    void loadingStartsAtQuestionOneWithNoPoints()
    {
        QuizGame game;
        QVERIFY(!game.Load(goodLines(3)).has_value());
        // Trace: a wrong answer on question 1 lowers its worth to 6, and the right one adds 6 and
        // moves on. The wrong answer on question 2 adds nothing, so the total is 6.
        QCOMPARE(game.answer(1), QuizGame::Outcome::Wrong); // right is 1
        QCOMPARE(game.answer(0), QuizGame::Outcome::RightNext);
        QCOMPARE(game.answer(0), QuizGame::Outcome::Wrong); // right is 2
        QCOMPARE(game.CurrentQuestion(), 2);
        QCOMPARE(game.TotalPoints(), 6);

        // Opening the window again starts a new quiz.
        QVERIFY(!game.Load(goodLines(3)).has_value());
        QCOMPARE(game.CurrentQuestion(), 1);
        QCOMPARE(game.TotalPoints(), 0);
        QCOMPARE(game.QuestionPoints(), 10);
        QCOMPARE(game.rightAnswer(), 1);
        // Every row shows again, including row 0, which the wrong answer on question 2 had hidden.
        for (int k = 0; k < 3; ++k)
            QVERIFY(game.rowVisible(k));
    }

    // A question is worth 10, 6 or 2 for zero, one or two wrong tries. The percentage is rounded
    // to the nearest whole number: 26/30 = 86.7 gives 87, 30/70 = 42.9 gives 43, and 10/30 = 33.3
    // gives 33.
    void scores_data()
    {
        QTest::addColumn<int>("questionCount");
        QTest::addColumn<QList<int>>("wrongTries");
        QTest::addColumn<int>("totalPoints");
        QTest::addColumn<QString>("message");

        QTest::newRow("ten right at once")
            << 10 << QList<int>(10, 0) << 100
            << QStringLiteral("Κερδίσατε 100 μονάδες από τις 100. Ποσοστό 100%");
        QTest::newRow("ten right at the third try")
            << 10 << QList<int>(10, 2) << 20
            << QStringLiteral("Κερδίσατε 20 μονάδες από τις 100. Ποσοστό 20%");
        QTest::newRow("10 + 6 + 10 of 30 rounds up to 87%")
            << 3 << QList<int>{0, 1, 0} << 26
            << QStringLiteral("Κερδίσατε 26 μονάδες από τις 30. Ποσοστό 87%");
        // The total is 10 + 10 + five times 2, which is 30.
        QTest::newRow("30 of 70 rounds up to 43%")
            << 7 << QList<int>{0, 0, 2, 2, 2, 2, 2} << 30
            << QStringLiteral("Κερδίσατε 30 μονάδες από τις 70. Ποσοστό 43%");
        QTest::newRow("6 + 2 + 2 of 30 rounds down to 33%")
            << 3 << QList<int>{1, 2, 2} << 10
            << QStringLiteral("Κερδίσατε 10 μονάδες από τις 30. Ποσοστό 33%");
        // A single question answered once wrongly, then rightly, gives 6 of 10, which is 60%.
        QTest::newRow("one question ends at the first right answer")
            << 1 << QList<int>{1} << 6
            << QStringLiteral("Κερδίσατε 6 μονάδες από τις 10. Ποσοστό 60%");
    }
    void scores()
    {
        QFETCH(int, questionCount);
        QFETCH(QList<int>, wrongTries);
        QFETCH(int, totalPoints);
        QFETCH(QString, message);
        QuizGame game;
        QVERIFY(!game.Load(goodLines(questionCount)).has_value());
        const QList<QuizGame::Outcome> outcomes = play(game, wrongTries);

        // Every wrong answer says so, every right one moves on, and only the last one finishes.
        QList<QuizGame::Outcome> expected;
        // For each question the expected list holds its wrong tries, then RightNext, or
        // RightFinished for the last question.
        for (int i = 0; i < questionCount; ++i) {
            expected << QList<QuizGame::Outcome>(wrongTries[i], QuizGame::Outcome::Wrong);
            expected << (i + 1 < questionCount ? QuizGame::Outcome::RightNext
                                               : QuizGame::Outcome::RightFinished);
        }
        QCOMPARE(outcomes, expected);
        QVERIFY(game.finished());
        QCOMPARE(game.TotalPoints(), totalPoints);
        QCOMPARE(game.closingMessage(), message);
        // Nothing more happens once the quiz is finished.
        QCOMPARE(game.answer(game.rightAnswer() - 1), QuizGame::Outcome::Ignored);
        QCOMPARE(game.TotalPoints(), totalPoints);
    }

    void pointsShownDropByFourAndStartAgainAtTen()
    {
        QuizGame game;
        QVERIFY(!game.Load(goodLines(3)).has_value());
        QList<int> shown;
        play(game, {1, 2, 0}, &shown);
        // Trace: question 1 shows 10, then 6 after one wrong answer; question 2 shows 10, 6 and 2;
        // question 3 shows 10.
        QCOMPARE(shown, (QList<int>{10, 6, 10, 6, 2, 10}));
        QCOMPARE(game.TotalPoints(), 6 + 2 + 10);
    }

    void wrongAnswerTakesAwayOnlyItsRowUntilTheNextQuestion()
    {
        QuizGame game;
        QVERIFY(!game.Load(goodLines(2)).has_value()); // right answers 1, then 2
        // Row 2 is wrong for question 1, whose right answer is 1.
        QCOMPARE(game.answer(2), QuizGame::Outcome::Wrong);
        QCOMPARE((QList<bool>{game.rowVisible(0), game.rowVisible(1), game.rowVisible(2)}),
                 (QList<bool>{true, true, false}));
        QCOMPARE(game.answer(1), QuizGame::Outcome::Wrong);
        QCOMPARE((QList<bool>{game.rowVisible(0), game.rowVisible(1), game.rowVisible(2)}),
                 (QList<bool>{true, false, false}));
        // The right answer moves to question 2 and every row is offered again.
        QCOMPARE(game.answer(0), QuizGame::Outcome::RightNext);
        QCOMPARE((QList<bool>{game.rowVisible(0), game.rowVisible(1), game.rowVisible(2)}),
                 (QList<bool>{true, true, true}));
    }

    void answersThatCannotBeGivenChangeNothing_data()
    {
        QTest::addColumn<int>("row");
        // Row 2 is hidden by the wrong answer made in the test; -1 and 3 fall outside rows 0 to 2.
        QTest::newRow("the row already taken away") << 2;
        QTest::newRow("below A") << -1;
        QTest::newRow("beyond Γ") << 3;
    }
    void answersThatCannotBeGivenChangeNothing()
    {
        QFETCH(int, row);
        QuizGame game;
        QVERIFY(!game.Load(goodLines(2)).has_value());
        QCOMPARE(game.answer(2), QuizGame::Outcome::Wrong);
        QCOMPARE(game.answer(row), QuizGame::Outcome::Ignored);
        // An ignored answer neither costs points (the worth stays 6 from the one real wrong
        // answer) nor moves on.
        QCOMPARE(game.QuestionPoints(), 6);
        QCOMPARE(game.CurrentQuestion(), 1);
        QCOMPARE(game.TotalPoints(), 0);
    }
};

// QuizGame is tested without any window, so no widget application is created.
QTEST_GUILESS_MAIN(TestQuizGame)
#include "tst_quizgame.moc"
