// What the workshop says of each line is what the game does with it and what the checker
// reports: the counts, the lines left out and why, and the warnings, for the shipped files and
// for files broken on purpose.

#include "check/kitcheck.h"
#include "core/datafile.h"
#include "games/catalogue.h"
#include "games/differences/diffgame.h"
#include "games/hangman/hangmangame.h"
#include "games/puzzle/puzzlegame.h"
#include "games/quiz/quizgame.h"
#include "games/words/wordgame.h"
#include "scriptedrandom.h"
#include "teacher/model/gamefile.h"
#include "testkit.h"

#include <QDirIterator>
#include <QtTest>

namespace {

// "line: why" of each problem on a line.
QStringList onLines(const QList<DataProblem> &problems, const QString &file)
{
    QStringList lines;
    for (const DataProblem &p : problems)
        if (p.file == file && p.line > 0)
            lines << QStringLiteral("%1: %2").arg(p.line).arg(p.what);
    return lines;
}

struct Reading
{
    int entries = 0;
    QStringList leftOut;  // as the game keeps them: "line: why"
    QStringList reported; // ... with the lines not read, as the checker reports them
    QStringList warnings;
};

// The workshop's rows: each left-out line, the first line beyond the limit and the first line
// not read (which the game and the checker tell once), and the entries' warnings.
Reading workshop(const QString &kitDir, const CatalogueRow &game)
{
    GameFile file = GameFile::open(kitDir, game);
    file.setChecks(gamePictureCheck(game), textFitWarnings);
    Reading r;
    r.entries = file.playableCount();
    bool beyond = false;
    bool notRead = false;
    for (int row = 0; row < file.rowCount(); ++row) {
        const RowVerdict v = file.verdict(row);
        const QString told = QStringLiteral("%1: %2").arg(row + 1).arg(v.why);
        using Kind = RowVerdict::Kind;
        if (v.kind == Kind::LeftOut ||
            (v.kind == Kind::BeyondLimit && !std::exchange(beyond, true)))
            r.leftOut << told;
        if (v.kind == Kind::NotRead && !std::exchange(notRead, true))
            r.reported << told;
        for (const QString &w : v.warnings)
            r.warnings << QStringLiteral("%1: %2").arg(row + 1).arg(w);
    }
    r.reported = r.leftOut + r.reported;
    return r;
}

// The game's own load, as its window does it.
Reading played(const CatalogueRow &game)
{
    Reading r;
    const QStringList lines = readTextLines(game.file).lines;
    ScriptedRandom random({0.5});
    QList<DataProblem> leftOut;
    if (game.file == HangmanGame::FileName()) {
        const WordList list = ParseWordList(lines);
        r.entries = list.Counter();
        leftOut = list.leftOut;
    } else if (game.file == QuizGame::FileName()) {
        QuizGame quiz;
        quiz.LoadQuestions();
        r.entries = quiz.QuestionCount();
        leftOut = quiz.LeftOutLines();
    } else if (game.file == WordGame::FileName()) {
        const Records<QString> words = ParseWordFile(lines);
        r.entries = int(words.entries.size());
        leftOut = words.leftOut;
    } else if (game.file == PuzzleGame::FileName()) {
        PuzzleGame puzzle(random);
        puzzle.LoadPictureNames(gamePictureCheck(game));
        r.entries = puzzle.PictureCount();
        leftOut = puzzle.LeftOutLines();
    } else {
        const Records<DiffRecord> pairs = LoadDiffRecords(gamePictureCheck(game));
        r.entries = int(pairs.entries.size());
        leftOut = pairs.leftOut;
    }
    r.leftOut = onLines(leftOut, game.file);
    return r;
}

void copyShippedFiles(const TestKit &kit)
{
    QDirIterator files(QStringLiteral(DIATROFI_CONTENT_DIR "/files"), QDir::Files);
    while (files.hasNext()) {
        const QString from = files.next();
        QFile::copy(from, kit.filePath(QStringLiteral("files/") + files.fileName()));
    }
}

QByteArray shipped(const QString &relative)
{
    QFile file(QStringLiteral(DIATROFI_CONTENT_DIR "/") + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestVerdicts : public QObject
{
    Q_OBJECT
private slots:
    void workshopSaysWhatTheGameAndCheckerDo_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes"); // empty: the shipped file
        QTest::addColumn<int>("entries");      // -1: as the shipped file has them
        QTest::addColumn<int>("warnings");     // on the file's lines; -1: as shipped
        for (const CatalogueRow &game : Catalogue())
            QTest::addRow("shipped %s", qPrintable(game.file))
                << game.window << game.file << QByteArray() << -1 << -1;

        const QByteArray pair = shipped(DiffGame::FileName()).split('\n').first().trimmed();
        QTest::newRow("puzzle picture missing, named in Greek, and unreadable")
            << "Puzzle" << PuzzleGame::FileName()
            << QByteArray("frouta.bmp\r\nnothere.bmp\r\n") + "Φρούτα.jpg\r\n" + "broken.bmp\r\n"
            << 1 << 0;
        QTest::newRow("difference pair with a picture name of 300 characters")
            << "Diff" << DiffGame::FileName()
            << shipped(DiffGame::FileName()) + QByteArray(300, 'a') + pair.mid(pair.indexOf('|')) +
                   "\r\n"
            << 4 << 0;
        QTest::newRow("hangman hint too long for its label, a word twice")
            << "kremala" << HangmanGame::FileName()
            << "ΜΗΛΟ=" + QByteArray("Τρώγεται ωμό ή ψημένο ").repeated(12) + "\r\nΜΗΛΟ=άλλη\r\n"
            << 2 << 2;
        QTest::newRow("hangman words beyond the limit")
            << "kremala" << HangmanGame::FileName()
            << QByteArray("Α=β\r\n").repeated(WordList::MaxEntries) + "Β=γ\r\n# σχόλιο\r\nΓ=δ\r\n"
            << WordList::MaxEntries << WordList::MaxEntries - 1;
        QTest::newRow("quiz lines beyond the ten read, a question with no answers")
            << "gnosis" << QuizGame::FileName()
            << "Ti?||||1\r\n" + shipped(QuizGame::FileName()) + "Poio?|a|b|c|2\r\n"
            << 10 << 1;
        QTest::newRow("word search word twice, typed differently")
            << "lexis" << WordGame::FileName() << QByteArray("ΜΗΛΟ\r\nΨΩΜΙ\r\nμηλο\r\n") << 3 << 1;
    }
    void workshopSaysWhatTheGameAndCheckerDo()
    {
        QFETCH(QString, window);
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(int, entries);
        QFETCH(int, warnings);
        TestKit kit;
        copyShippedFiles(kit);
        QVERIFY(kit.writeBytes(QStringLiteral("files/broken.bmp"), "BM not a picture"));
        if (!bytes.isEmpty())
            QVERIFY(kit.writeBytes(file, bytes));
        const CatalogueRow &game = *CatalogueGame(window);

        const Reading workshopRead = workshop(kit.path(), game);
        const Reading gameRead = played(game);
        const KitReport report = CheckKit();
        if (entries >= 0)
            QCOMPARE(workshopRead.entries, entries);
        if (warnings >= 0)
            QCOMPARE(workshopRead.warnings.size(), warnings);
        QCOMPARE(workshopRead.entries, gameRead.entries);
        QCOMPARE(workshopRead.leftOut, gameRead.leftOut);
        QCOMPARE(workshopRead.reported, onLines(report.problems, file));
        QCOMPARE(workshopRead.warnings, onLines(report.warnings, file));
    }
};

QTEST_MAIN(TestVerdicts)
#include "tst_verdicts.moc"
