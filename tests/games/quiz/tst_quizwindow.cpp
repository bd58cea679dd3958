/*
 * Tests QuizWindow by clicking and typing on its named control-array labels while it runs modally.
 * Each test writes files/gnosis.txt through m_kit in the Greek code page and then opens the window
 * with RunModal, whose lambda runs while the window is shown. The tests compare the state the
 * player sees as a single snapshot string against expected(), which holds the question, the Tag,
 * the visible rows, the answers and the score panel. Other tests check the closing and error
 * message boxes through ScriptedMessageBoxes, and check the fixed layout, captions, colours and
 * arrow lines of the design.
 */
#include "games/quiz/quizwindow.h"
#include "player.h"
#include "scriptedmessageboxes.h"
#include "scriptedrandom.h"
#include "testkit.h"
#include "ui/clicklabel.h"
#include "ui/htmlview.h"
#include "ui/linecontrol.h"

#include <QTest>

namespace {

// Picks the member with the given index from the control array of that name, as a QLabel unless
// another type is asked for.
template <class T = QLabel> T *control(QWidget *window, const QString &name, int index)
{
    return Control<T>(window, name, index);
}

// What the player sees: the question, the right answer kept in its Tag, the rows offered
// ("1" shown, "0" hidden; letter box and answer text must agree, "?" when they do not), the
// answers, and the score panel (questions, question on show, points, question worth).
QString snapshot(QuizWindow &w)
{
    QString rows;
    QStringList answers;
    for (int k = 0; k < 3; ++k) {
        const bool letter = control(&w, QStringLiteral("Label2"), k)->isVisible();
        const bool answer = control(&w, QStringLiteral("Label3"), k)->isVisible();
        // expected() never contains '?', so a letter box and answer text that disagree on
        // visibility fail the comparison.
        rows += letter != answer ? QLatin1Char('?') : letter ? QLatin1Char('1') : QLatin1Char('0');
        answers << control(&w, QStringLiteral("Label3"), k)->text();
    }
    QStringList panel;
    for (int i = 0; i < 4; ++i)
        panel << control(&w, QStringLiteral("Label5"), i)->text();
    // Label1 is a single control, and its Tag property holds the right answer of the question on
    // show.
    const QLabel *question = w.findChild<QLabel *>(QStringLiteral("Label1"));
    return QStringLiteral("%1 tag %2 rows %3 answers %4 panel %5")
        .arg(question->text(), question->property("Tag").toString(), rows,
             answers.join(QLatin1Char('/')), panel.join(QLatin1Char(' ')));
}

// The panel holds the question count, the current question, the total points and the question's
// worth. For example, expected(1, 3, "011", "2 1 0 6") means question 1 with right answer Γ, row A
// hidden, two questions, question 1 on show, no points yet and a worth of 6.
QString expected(int n, int right, const QString &rows, const QString &panel)
{
    return QStringLiteral("Ερώτηση %1; tag %2 rows %3 answers Α%1/Β%1/Γ%1 panel %4")
        .arg(n)
        .arg(right)
        .arg(rows, panel);
}

QString questionLine(int n, int right)
{
    return QStringLiteral("Ερώτηση %1;|Α%1|Β%1|Γ%1|%2").arg(n).arg(right);
}

} // namespace

// The quiz window driven through real clicks on its named labels, offscreen, with questions
// written by the test in the code page teachers' files use.
class TestQuizWindow : public QObject
{
    Q_OBJECT

    TestKit m_kit;
    ScriptedRandom m_random; // the quiz draws nothing

    void writeQuestions(const QStringList &lines)
    {
        QVERIFY(m_kit.writeGreek(QStringLiteral("files/gnosis.txt"),
                                 lines.join(QStringLiteral("\r\n"))));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_kit.isValid());
        HtmlView::setRenderingEnabled(false);
    }

    void wrongClickHidesItsRowAndTheNextQuestionShowsAllRows()
    {
        // Question 1 has Γ right, and question 2 has Α right.
        writeQuestions({questionLine(1, 3), questionLine(2, 1)});
        QuizWindow w(m_random);
        QStringList seen;
        QString besideCaption;
        QVERIFY(RunModal(w, [&] {
            seen << snapshot(w);
            ClickAt(control(&w, QStringLiteral("Label3"), 0)); // wrong
            seen << snapshot(w);
            // The value beside the caption "Μονάδες Ερώτησης".
            const QLabel *caption = control(&w, QStringLiteral("Label4"), 3);
            // Finds the value that lies to the right of the caption and overlaps it vertically, so
            // the worth is checked by position and not only by its index in the array.
            for (const QLabel *value : w.findChildren<QLabel *>(QStringLiteral("Label5")))
                if (caption->text() == QStringLiteral("Μονάδες Ερώτησης") &&
                    value->geometry().left() >= caption->geometry().right() &&
                    value->geometry().top() < caption->geometry().bottom() &&
                    value->geometry().bottom() > caption->geometry().top())
                    besideCaption = value->text();
            // Where the row was, a click now falls on the window and changes nothing.
            ClickAt(control(&w, QStringLiteral("Label3"), 0));
            ClickAt(control(&w, QStringLiteral("Label2"), 0));
            seen << snapshot(w);
            ClickAt(control(&w, QStringLiteral("Label2"), 2)); // "Γ", right
            seen << snapshot(w);
        }));
        // Trace: the wrong click on A hides row 0 and lowers the worth to 6; the two clicks on the
        // empty place change nothing; the click on Γ adds 6 and shows question 2 at worth 10.
        QCOMPARE(seen, (QStringList{
                           expected(1, 3, "111", "2 1 0 10"), expected(1, 3, "011", "2 1 0 6"),
                           expected(1, 3, "011", "2 1 0 6"), expected(2, 1, "111", "2 2 6 10")}));
        QCOMPARE(besideCaption, QStringLiteral("6"));
    }

    void letterBoxAnswersLikeItsAnswerText_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("after");
        // Row is 0-based. A right answer on question 1 shows question 2 with 10 points in total.
        QTest::newRow("B when A is right") << 1 << 1 << expected(1, 1, "101", "2 1 0 6");
        QTest::newRow("B when B is right") << 2 << 1 << expected(2, 1, "111", "2 2 10 10");
        QTest::newRow("A when Γ is right") << 3 << 0 << expected(1, 3, "011", "2 1 0 6");
        QTest::newRow("Γ when Γ is right") << 3 << 2 << expected(2, 1, "111", "2 2 10 10");
    }
    void letterBoxAnswersLikeItsAnswerText()
    {
        QFETCH(int, right);
        QFETCH(int, row);
        QFETCH(QString, after);
        writeQuestions({questionLine(1, right), questionLine(2, 1)});
        QuizWindow w(m_random);
        QString byLetter, byText;
        // The letter box is clicked at its right edge, where the arrow starts over it: the
        // arrow must let the click through.
        QVERIFY(RunModal(w, [&] {
            ClickLabel *letter = control<ClickLabel>(&w, QStringLiteral("Label2"), row);
            // Clicks the last pixel column of the letter box, at mid height.
            ClickAt(letter, QPoint(letter->width() - 1, letter->height() / 2));
            byLetter = snapshot(w);
        }));
        // The same window opened again starts afresh; this time the answer text is clicked.
        QVERIFY(RunModal(w, [&] {
            ClickAt(control(&w, QStringLiteral("Label3"), row));
            byText = snapshot(w);
        }));
        QCOMPARE(byLetter, after);
        QCOMPARE(byText, after);
    }

    // A double-click on the right answer is one answer: its second press must not fall on the
    // next question's row that has taken the place.
    void doubleClickOnTheRightAnswerAnswersOnce()
    {
        writeQuestions({questionLine(1, 2), questionLine(2, 1)});
        QuizWindow w(m_random);
        QString after;
        QVERIFY(RunModal(w, [&] {
            DoubleClickAt(control(&w, QStringLiteral("Label3"), 1));
            after = snapshot(w);
        }));
        // If the second press had answered row Β of question 2, which is wrong there, the rows
        // would read 101 and the worth 6.
        QCOMPARE(after, expected(2, 1, "111", "2 2 10 10"));
    }

    void keysAnswerLikeClicks_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("after");
        // Digits, Greek letters of either case and the Latin letters a, b and c are expected to
        // choose rows; any other key answers nothing.
        QTest::newRow("2 is B") << "2" << expected(1, 3, "101", "2 1 0 6");
        QTest::newRow("Greek capital beta") << "Β" << expected(1, 3, "101", "2 1 0 6");
        QTest::newRow("small gamma, the right one") << "γ" << expected(2, 1, "111", "2 2 10 10");
        QTest::newRow("Latin c is Γ") << "c" << expected(2, 1, "111", "2 2 10 10");
        QTest::newRow("x is no answer") << "x" << expected(1, 3, "111", "2 1 0 10");
    }
    void keysAnswerLikeClicks()
    {
        QFETCH(QString, key);
        QFETCH(QString, after);
        writeQuestions({questionLine(1, 3), questionLine(2, 1)});
        QuizWindow w(m_random);
        QString seen;
        QVERIFY(RunModal(w, [&] {
            TypeAt(&w, key);
            seen = snapshot(w);
            // The snapshot is taken before this second key press, so the comparison covers only
            // the first press.
            TypeAt(&w, key); // a hidden row ignores its key
        }));
        QCOMPARE(seen, after);
    }

    void questionAndAnswersAreShownAsWritten()
    {
        const QStringList texts{QStringLiteral("Τι είναι <b>υγιεινό</b>;"),
                                QStringLiteral("<i>Μήλο</i>"), QStringLiteral("A &lt; B"),
                                QStringLiteral("γάλα<br>τυρί")};
        // The shown texts must equal the raw fields, so tags and entities such as &lt; appear
        // literally instead of being interpreted.
        writeQuestions({texts.join(QLatin1Char('|')) + QStringLiteral("|1")});
        QuizWindow w(m_random);
        QStringList shown;
        QVERIFY(RunModal(w, [&] {
            shown << ShownText(w.findChild<QLabel *>(QStringLiteral("Label1")));
            for (int k = 0; k < 3; ++k)
                shown << ShownText(control(&w, QStringLiteral("Label3"), k));
        }));
        QCOMPARE(shown, texts);
    }

    void lastRightAnswerShowsTheClosingMessageAndCloses()
    {
        // Trace: A is right on question 1 (10); on question 2, A is wrong and then Β is right (6);
        // Γ is right on question 3 (10), giving 26 of 30, which is 87%.
        writeQuestions({questionLine(1, 1), questionLine(2, 2), questionLine(3, 3)});
        QuizWindow w(m_random);
        ScriptedMessageBoxes boxes;
        QString pointsAtMessage;
        bool openAtMessage = false;
        // Runs when the message box is asked for, capturing whether the window was still open and
        // which total the panel showed.
        boxes.onAsk = [&](MessageBoxes::Kind, const QString &) {
            openAtMessage = w.isVisible();
            pointsAtMessage = control(&w, QStringLiteral("Label5"), 2)->text();
        };
        bool closedByItself = false;
        QVERIFY(RunModal(w, [&] {
            ClickAt(control(&w, QStringLiteral("Label3"), 0));
            ClickAt(control(&w, QStringLiteral("Label3"), 0)); // wrong: worth 6
            ClickAt(control(&w, QStringLiteral("Label2"), 1));
            ClickAt(control(&w, QStringLiteral("Label3"), 2));
            closedByItself = !w.isVisible();
        }));
        QCOMPARE(boxes.texts,
                 QStringList{QStringLiteral("Κερδίσατε 26 μονάδες από τις 30. Ποσοστό 87%")});
        QCOMPARE(boxes.kinds, QList<MessageBoxes::Kind>{MessageBoxes::Kind::Ok});
        QVERIFY(openAtMessage);
        QCOMPARE(pointsAtMessage, QStringLiteral("26"));
        QVERIFY(closedByItself);
    }

    void unusableFileIsReportedAndTheWindowDoesNotOpen_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("missing file") << false << QStringList{};
        QTest::newRow("empty file") << true << QStringList{};
        // The first line has no separators, and the second has right answer 5, so no line can be
        // used.
        QTest::newRow("no usable line")
            << true << QStringList{QStringLiteral("Ερώτηση χωρίς απαντήσεις"), questionLine(2, 5)};
    }
    void unusableFileIsReportedAndTheWindowDoesNotOpen()
    {
        QFETCH(bool, present);
        QFETCH(QStringList, lines);
        if (present)
            writeQuestions(lines);
        else
            m_kit.remove(QStringLiteral("files/gnosis.txt"));
        QuizWindow w(m_random);
        ScriptedMessageBoxes boxes;
        // showModal returns false without showing the window, after exactly one message that names
        // the file.
        QVERIFY(!w.showModal());
        QVERIFY(!w.isVisible());
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].contains(QStringLiteral("files/gnosis.txt")),
                 qPrintable(boxes.texts[0]));

        // Once the file is mended the same window opens.
        writeQuestions({questionLine(1, 1)});
        QString first;
        QVERIFY(RunModal(w, [&] { first = snapshot(w); }));
        QCOMPARE(first, expected(1, 1, "111", "1 1 0 10"));
    }

    void designPlacesAndLooks()
    {
        QuizWindow w(m_random);
        QCOMPARE(w.objectName(), QStringLiteral("gnosis"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Γνώσεις..."));
        // The window is one pixel wider than its background image.
        QCOMPARE(w.size(), QSize(601, 450));
        QCOMPARE(w.background().size(), QSize(600, 450));

        // Pixels are twips / 15.
        auto place = [&w](const QString &name, int index) {
            QWidget *c =
                index < 0 ? w.findChild<QWidget *>(name) : control<QWidget>(&w, name, index);
            return c ? c->geometry() : QRect();
        };
        // For example, 8 px is 120 twips and 353 px is 5295 twips.
        QCOMPARE(place(QStringLiteral("Label1"), -1), QRect(8, 8, 353, 161));
        QCOMPARE(place(QStringLiteral("Label2"), 0), QRect(8, 184, 33, 33));
        QCOMPARE(place(QStringLiteral("Label2"), 2), QRect(8, 264, 33, 33));
        QCOMPARE(place(QStringLiteral("Label3"), 1), QRect(80, 224, 281, 33));
        QCOMPARE(place(QStringLiteral("Label4"), 3), QRect(376, 196, 145, 25));
        QCOMPARE(place(QStringLiteral("Label5"), 0), QRect(524, 4, 40, 25));
        QCOMPARE(place(QStringLiteral("Label5"), 3), QRect(524, 192, 40, 25));
        QCOMPARE(w.htmlView()->geometry(), QRect(8, 344, 585, 81));

        // Latin A and B, Greek Gamma.
        QCOMPARE(control(&w, QStringLiteral("Label2"), 0)->text(), QString(QChar(0x0041)));
        QCOMPARE(control(&w, QStringLiteral("Label2"), 1)->text(), QString(QChar(0x0042)));
        QCOMPARE(control(&w, QStringLiteral("Label2"), 2)->text(), QString(QChar(0x0393)));
        QStringList captions;
        for (int i = 0; i < 4; ++i)
            captions << control(&w, QStringLiteral("Label4"), i)->text();
        QCOMPARE(captions, (QStringList{"Σύνολο Ερωτήσεων", "Ερώτηση", "Σύνολο Μονάδων",
                                        "Μονάδες Ερώτησης"}));
        // The first three panel values are dark red and the worth of the question is blue.
        const QColor values[4] = {QColor(192, 0, 0), QColor(192, 0, 0), QColor(192, 0, 0),
                                  QColor(0, 0, 255)};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(
                control(&w, QStringLiteral("Label5"), i)->palette().color(QPalette::WindowText),
                values[i]);

        // One arrow per row: shaft from the letter box to the answer, then the two barbs.
        QCOMPARE(w.findChildren<LineControl *>(QStringLiteral("Line1")).size(), 9);
        // The shaft runs from x 40, at the edge of the letter box (8 + 33 = 41), to x 80, where
        // the answer text starts. The barbs meet the shaft at x 80.
        const QLineF arrow[3] = {{40, 240, 80, 240}, {80, 240, 72, 232}, {72, 248, 80, 240}};
        for (int j = 0; j < 3; ++j) {
            LineControl *line = control<LineControl>(&w, QStringLiteral("Line1"), 3 + j);
            QVERIFY(line);
            QCOMPARE(line->pixelLine(), arrow[j]);
            QCOMPARE(line->borderWidth(), 3);
            // Each line's widget must contain both end points, so none of the arrow is clipped.
            QVERIFY(line->geometry().contains(arrow[j].p1().toPoint()));
            QVERIFY(line->geometry().contains(arrow[j].p2().toPoint()));
        }
    }
};

// The window needs a widget application, unlike the QuizGame tests.
QTEST_MAIN(TestQuizWindow)
#include "tst_quizwindow.moc"
