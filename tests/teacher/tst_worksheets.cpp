#include "filesizelimit.h"
#include "games/words/wordgame.h"
#include "scriptedrandom.h"
#include "teacher/worksheets/worksheets.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// The text of each page of a PDF as poppler reads it, blanks removed: the letters of a grid
// or of a row of boxes read as one string however far apart they are printed. A width (in
// points from the page's left edge) reads only that part of each page, line by line as laid
// out; from left points on, when given.
QStringList pdfPages(const QString &path, int width = 0, int left = 0)
{
    QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                          QStringLiteral("-")};
    if (width > 0)
        arguments =
            QStringList{QStringLiteral("-layout"), QStringLiteral("-x"), QString::number(left),
                        QStringLiteral("-y"),      QStringLiteral("0"),  QStringLiteral("-W"),
                        QString::number(width),    QStringLiteral("-H"), QStringLiteral("842")} +
            arguments;
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QChar('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString &page : pages)
        page.remove(QRegularExpression(QStringLiteral("\\s")));
    return pages;
}

// Draws for many boards, the same for the sheets and for the game they are checked against.
QList<float> draws()
{
    QRandomGenerator generator(2024);
    QList<float> values;
    for (int i = 0; i < 40000; ++i)
        values.append(float(generator.bounded(1 << 24)) / float(1 << 24));
    return values;
}

const QStringList Words{"ΠΟΡΤΟΚΑΛΙ", "ΝΤΟΜΑΤΑ", "ΚΑΡΟΤΟ", "ΦΑΚΕΣ", "ΜΗΛΟ",
                        "ΓΑΛΑ",      "ΨΩΜΙ",    "ΤΥΡΙ",   "ΜΕΛΙ",  "ΡΥΖΙ"};

} // namespace

// The sheets as PDF, read back with pdftotext.
class TestWorksheets : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString pdf(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QFAIL("pdftotext (poppler-utils) is not installed; tools/setup.sh installs it");
    }

    // Each board is the game's own from the same draws: its 100 letters in ten rows, every
    // placed word in the list, and the answer page shows the same board again.
    void wordSearchBoardsAreTheGamesBoards()
    {
        QStringList lines = Words;
        lines.insert(3, QString()); // an empty line is left out as the game leaves it out
        ScriptedRandom random(draws());
        const Worksheets sheets = prepareWorksheets(QStringLiteral("lexis"), lines, 2, random);
        QVERIFY(sheets.ok());
        QVERIFY(!writeWorksheetPdf(pdf("lexis.pdf"), sheets, true));

        ScriptedRandom same(draws());
        WordGame game(same);
        const QStringList pages = pdfPages(pdf("lexis.pdf"));
        // The grid alone: from the left edge to 141 mm, short of the word list beside it.
        const QStringList grids = pdfPages(pdf("lexis.pdf"), 400);
        QCOMPARE(pages.size(), 4); // two sheets, then their two answer pages
        QStringList boards;
        for (int b = 0; b < 2; ++b) {
            game.BuildBoard(parseWordFile(lines).entries);
            const QString rows = game.rows().join(QString());
            QCOMPARE(game.Words(), Words.first(9)); // only the first ten lines are read
            QVERIFY2(grids[b].contains(rows), qPrintable(grids[b]));
            QVERIFY(grids[b + 2].contains(rows));
            for (const QString &word : game.Words())
                QVERIFY2(pages[b].contains(word), qPrintable(word));
            boards.append(rows);
        }
        QVERIFY(boards[0] != boards[1]);
        QCOMPARE(same.draws(), random.draws());
    }

    void entrySheets_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("onSheet");       // on the child's pages
        QTest::addColumn<QStringList>("onlyOnAnswers"); // on the answer pages, never before
        QTest::addColumn<QString>("choice"); // "heading:LINE", "lines:1,3"; empty for all
        QTest::addColumn<QStringList>("nowhere");
        const QStringList quiz{"Τι πίνουμε το πρωί;|Γάλα|Λάδι|Ξύδι|1", "Χωρίς απάντηση|α|β|γ",
                               "Πόσα φρούτα τη μέρα;|Ένα|Πέντε|Κανένα| 2 "};
        QTest::newRow("quiz, with its score line")
            << "gnosis" << quiz
            << QStringList{"1.Τιπίνουμετοπρωί;",       "A)Γάλα", "B)Λάδι",  "Γ)Ξύδι",
                           "2.Πόσαφρούτατημέρα;",      "A)Ένα",  "B)Πέντε", "Γ)Κανένα",
                           "Σωστέςαπαντήσεις:____από2"}
            << QStringList{"Σωστήαπάντηση:A)Γάλα", "Σωστήαπάντηση:B)Πέντε"} << QString()
            << QStringList();
        QTest::newRow("quiz: the lines selected in the tab")
            << "gnosis" << quiz << QStringList{"1.Πόσαφρούτατημέρα;", "Σωστέςαπαντήσεις:____από1"}
            << QStringList{"Σωστήαπάντηση:B)Πέντε"} << "lines:2,3"
            << QStringList{"Τιπίνουμε", "Γάλα"};
        const QStringList hangman{"# σχόλιο", "ΜΗΛΟ=Κόκκινο ή πράσινο φρούτο", "χωρίςίσον",
                                  "ΨΩΜΙ=Το φτιάχνει ο φούρναρης"};
        QTest::newRow("hangman: the word on the answers only, its first letter given")
            << "kremala" << hangman
            << QStringList{"1.ΚόκκινοήπράσινοφρούτοΜ", "2.ΤοφτιάχνειοφούρναρηςΨ"}
            << QStringList{"ΜΗΛΟ", "ΨΩΜΙ"} << QString() << QStringList();
        QTest::newRow("hangman: the entries under one heading")
            << "kremala"
            << QStringList{"# Όλα",
                           "# Φρούτα",
                           "ΜΗΛΟ=φρούτο",
                           "# Ψωμί",
                           "ΨΩΜΙ=του φούρνου",
                           "# Φρούτα και πάλι",
                           "ΡΟΔΙ=κι αυτό φρούτο"}
            << QStringList{"1.φρούτοΜ"} << QStringList{"ΜΗΛΟ"} << "heading:# Φρούτα"
            << QStringList{"ΨΩΜΙ", "φούρνου", "ΡΟΔΙ"};
        QStringList many, hints, words;
        for (int i = 1; i <= 80; ++i) {
            // Words of 7 to 21 letters, each its own: two letters count i, Ω ends it.
            const QString word = QStringLiteral("ΛΕΞΗ") + QChar(0x0391 + i / 10) +
                                 QChar(0x0391 + i % 10) + QString(i % 15, QChar(0x03A4)) +
                                 QChar(0x03A9);
            many << word + QStringLiteral("=βοήθεια αριθμός %1 τέλος").arg(i);
            hints << QStringLiteral("βοήθειααριθμός%1τέλοςΛ").arg(i);
            words << word;
        }
        QTest::newRow("hangman: eighty entries run over pages")
            << "kremala" << many << hints << words << QString() << QStringList();
    }
    void entrySheets()
    {
        QFETCH(QString, game);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, onSheet);
        QFETCH(QStringList, onlyOnAnswers);
        QFETCH(QString, choice);
        QFETCH(QStringList, nowhere);
        SheetChoice chosen;
        if (choice.startsWith(QStringLiteral("heading:"))) {
            chosen.entries = SheetChoice::Entries::Heading;
            chosen.heading = choice.mid(8);
        } else if (choice.startsWith(QStringLiteral("lines:"))) {
            chosen.entries = SheetChoice::Entries::Lines;
            for (const QString &line : choice.mid(6).split(QChar(',')))
                chosen.lines.append(line.toInt());
        }
        ScriptedRandom random;
        const QString path = pdf(game + QStringLiteral(".pdf"));
        QVERIFY(!writeWorksheetPdf(path, prepareWorksheets(game, lines, 1, chosen, random), true));
        const QStringList withAnswers = pdfPages(path);
        for (const QString &text : nowhere)
            QVERIFY2(!withAnswers.join(QString()).contains(text), qPrintable(text));
        QVERIFY(!writeWorksheetPdf(path, prepareWorksheets(game, lines, 1, chosen, random), false));
        const QStringList pages = pdfPages(path);
        QVERIFY(!pages.isEmpty());
        QCOMPARE(withAnswers.mid(0, pages.size()), pages);
        const QString sheet = pages.join(QString());
        const QString answers = withAnswers.mid(pages.size()).join(QString());
        for (const QString &text : onSheet)
            QVERIFY2(sheet.contains(text), qPrintable(text));
        for (const QString &text : onlyOnAnswers) {
            QVERIFY2(answers.contains(text), qPrintable(text));
            QVERIFY2(!sheet.contains(text), qPrintable(text));
        }
        QCOMPARE(random.draws(), 0);
    }

    // Every text the game accepts is shown whole: inside the margins and over no other text.
    void longTextStaysInside_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("whole"); // read whole, wrapped or not
        const QString longest = QStringLiteral("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΑ");
        QTest::newRow("hangman: a word of 25 letters")
            << "kremala" << QStringList{longest + "=Η μεγαλύτερη λέξη", "ΜΗΛΟ=Φρούτο"} << longest;
        QString joined;
        while (joined.size() < 60)
            joined += QStringLiteral("ΦΡΟΥΤΑ_");
        joined.truncate(60);
        QTest::newRow("quiz: an answer of 60 characters without a blank")
            << "gnosis" << QStringList{"Ποιο;|" + joined + "|Β|Γ|1"} << joined;
    }
    void longTextStaysInside()
    {
        QFETCH(QString, game);
        QFETCH(QStringList, lines);
        QFETCH(QString, whole);
        ScriptedRandom random;
        const QString path = pdf(QStringLiteral("long-%1.pdf").arg(game));
        QVERIFY(!writeWorksheetPdf(path, prepareWorksheets(game, lines, 1, random), true));
        // Read inside the margins (15 mm, 42.5 points) alone, lines as laid out: text past
        // them is cut off, text over another mixes with it.
        const QStringList pages = pdfPages(path, 595 - 2 * 42, 42);
        QCOMPARE(pages.size(), 2);
        QVERIFY2(pages.join(QString()).contains(whole), qPrintable(pages.join(QString())));
    }

    // Entries drawn at random are so many different ones of the file; the quiz's versions
    // keep every question with its right answer, in orders of their own.
    void drawnChoices()
    {
        QStringList lines;
        for (int i = 0; i < 30; ++i)
            lines << QStringLiteral("Ερώτηση %1|σωστό %1|λάθος %1|άλλο %1|1").arg(i);
        ScriptedRandom random(draws());
        SheetChoice choice;
        choice.entries = SheetChoice::Entries::Random;
        choice.count = 5;
        choice.versions = true;
        const Worksheets sheets = prepareWorksheets("gnosis", lines, 1, choice, random);
        QStringList orders[2];
        for (int v = 0; v < 2; ++v)
            for (const QuizQuestion &q : v == 0 ? sheets.questions : sheets.versionB) {
                const QString options[] = {q.Answer1, q.Answer2, q.Answer3};
                QCOMPARE(options[q.CorrectAnswer - 1],
                         QString(q.Question).replace("Ερώτηση", "σωστό"));
                orders[v] << q.Question;
            }
        QStringList &a = orders[0], &b = orders[1];
        QCOMPARE(a.size(), 5);
        QVERIFY(a != b);
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        QCOMPARE(a, b);
        QCOMPARE(QSet<QString>(a.begin(), a.end()).size(), 5);
    }

    // Nothing written, and the reason in the checker's words.
    void nothingWrittenWhenItCannotBe_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        const QStringList tooLong{"ΠΟΛΥΜΑΚΡΙΑΛΕΞΗ", ""};
        QTest::newRow("word search: no usable word") << "lexis" << tooLong << "nothing-lexis.pdf"
                                                     << parseWordFile(tooLong).problem->message();
        const QStringList noAnswer{"Ερώτηση|α|β|γ|4", "Ερώτηση|α|β"};
        QuizGame quiz;
        QTest::newRow("quiz: no usable question")
            << "gnosis" << noAnswer << "nothing-gnosis.pdf" << quiz.Load(noAnswer)->message();
        const QStringList noWord{"# μόνο σχόλιο", "ΜΗΛΟ"};
        QTest::newRow("hangman: no usable entry") << "kremala" << noWord << "nothing-kremala.pdf"
                                                  << parseWordList(noWord).problem->message();
        QTest::newRow("a folder that does not exist")
            << "lexis" << Words << "no such folder/lexis.pdf"
            << QStringLiteral("Το αρχείο «%1» δεν μπορεί να γραφτεί");
        QTest::newRow("a disk that takes only part of it (a size limit)")
            << "lexis" << Words << "size-limit.pdf"
            << QStringLiteral("Το αρχείο «%1» δεν μπορεί να γραφτεί: το αρχείο ξεπερνά");
    }
    void nothingWrittenWhenItCannotBe()
    {
        QFETCH(QString, game);
        QFETCH(QStringList, lines);
        QFETCH(QString, path);
        QFETCH(QString, message);
        ScriptedRandom random(draws());
        const Worksheets sheets = prepareWorksheets(game, lines, 3, random);
        std::optional<FileSizeLimit> limit;
        if (path.startsWith(QStringLiteral("size-limit")))
            limit.emplace(2000);
        const auto said = writeWorksheetPdf(pdf(path), sheets, true);
        limit.reset();
        QVERIFY(said);
        if (message.contains(QStringLiteral("%1")))
            message = message.arg(pdf(path));
        QVERIFY2(said->startsWith(message), qPrintable(*said));
        QVERIFY(!QFile::exists(pdf(path)));
    }

    // For people to look at: each sheet's first page from the shipped kit, in build/screens.
    void firstPages()
    {
        const QString out = qEnvironmentVariable("DIATROFI_SCREENS_DIR");
        if (out.isEmpty())
            QSKIP("screenshots only under the screens label");
        QDir().mkpath(out);
        for (const QString game : {"lexis", "gnosis", "kremala"}) {
            ScriptedRandom random(draws());
            const QString path = QDir(out).filePath(QStringLiteral("worksheet-%1.pdf").arg(game));
            QVERIFY(!writeWorksheetPdf(
                path, readWorksheets(game, QStringLiteral(DIATROFI_KIT_DIR), 2, random), true));
            QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                                       {QStringLiteral("-png"), QStringLiteral("-r"),
                                        QStringLiteral("60"), QStringLiteral("-f"),
                                        QStringLiteral("1"), QStringLiteral("-l"),
                                        QStringLiteral("1"), QStringLiteral("-singlefile"), path,
                                        QDir(out).filePath(QStringLiteral("worksheet-") + game)}),
                     0);
        }
    }
};

QTEST_MAIN(TestWorksheets)
#include "tst_worksheets.moc"
