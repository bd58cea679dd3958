// What the workshop says of each line is what the game does with it and what the checker
// reports: the counts, the lines left out and why, and the warnings, for the shipped files and
// for files broken on purpose.

#include "check/kitcheck.h"
#include "core/datafile.h"
#include "games/catalogue.h"
#include "games/differences/diffgame.h"
#include "games/hangman/hangmangame.h"
#include "games/quiz/quizgame.h"
#include "scriptedrandom.h"
#include "teacher/model/gamefile.h"
#include "testkit.h"

#include <QDir>
#include <QImage>
#include <QtTest>

namespace {

// "line: why" of each problem on a line of file.
QStringList onLines(const QList<DataProblem> &problems, const QString &file)
{
    QStringList lines;
    for (const DataProblem &p : problems)
        if (p.file == file && p.line > 0)
            lines << QStringLiteral("%1: %2").arg(p.line).arg(p.what);
    return lines;
}

// The game's own load, as its window does it: the entries and the lines left out.
std::pair<int, QList<DataProblem>> played(const Kit &kit, const CatalogueRow &game)
{
    ScriptedRandom random;
    const PlayedFile played = game.play(kit, random, gamePictureCheck(kit, game));
    return {played.entries, played.leftOut};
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
        QTest::addColumn<QByteArray>("bytes"); // empty: the shipped file
        QTest::addColumn<int>("entries");      // -1: as the shipped file has them
        QTest::addColumn<int>("warnings");     // on the file's lines; -1: as shipped
        for (const CatalogueRow &game : catalogue())
            QTest::addRow("shipped %s", qPrintable(game.file))
                << game.window << QByteArray() << -1 << -1;

        const QByteArray pair = shipped(DiffGame::fileName()).split('\n').first().trimmed();
        QTest::newRow("puzzle picture missing, named in Greek, and unreadable")
            << "Puzzle"
            << QByteArray("frouta.bmp\r\nnothere.bmp\r\n") + "Φρούτα.jpg\r\n" + "broken.bmp\r\n"
            << 1 << 0;
        QTest::newRow("puzzle picture of another size, a name in other capitals")
            << "Puzzle" << QByteArray("FROUTA.BMP\r\nkr1.bmp\r\n") << 2 << 2;
        QTest::newRow("difference pair with a picture name of 300 characters")
            << "Diff"
            << shipped(DiffGame::fileName()) + QByteArray(300, 'a') + pair.mid(pair.indexOf('|')) +
                   "\r\n"
            << 4 << 0;
        QTest::newRow("difference pair changed mostly beyond a press's reach")
            << "Diff" << QByteArray("plain.bmp|moved.bmp|50|50|0|0|0|0|0|0|0|0|1|3\r\n") << 1 << 1;
        QTest::newRow("hangman hint too long for its label, a word twice")
            << "kremala"
            << "ΜΗΛΟ=" + QByteArray("Τρώγεται ωμό ή ψημένο ").repeated(12) + "\r\nΜΗΛΟ=άλλη\r\n"
            << 2 << 2;
        QTest::newRow("hangman words beyond the limit")
            << "kremala"
            << QByteArray("Α=β\r\n").repeated(WordList::MaxEntries) + "Β=γ\r\n# σχόλιο\r\nΓ=δ\r\n"
            << WordList::MaxEntries << WordList::MaxEntries - 1;
        QTest::newRow("quiz lines beyond the ten read, a question with no answers")
            << "gnosis"
            << "Ti?||||1\r\n" + shipped(QuizGame::fileName()) + "Poio?|a|b|c|2\r\n"
            << 10 << 1;
        QTest::newRow("word search word twice, typed differently")
            << "lexis" << QByteArray("ΜΗΛΟ\r\nΨΩΜΙ\r\nμηλο\r\n") << 3 << 1;
    }
    void workshopSaysWhatTheGameAndCheckerDo()
    {
        QFETCH(QString, window);
        QFETCH(QByteArray, bytes);
        QFETCH(int, entries);
        QFETCH(int, warnings);
        TestKit kit;
        for (const QFileInfo &from : QDir(DIATROFI_CONTENT_DIR "/files").entryInfoList(QDir::Files))
            QFile::copy(from.filePath(), kit.filePath("files/" + from.fileName()));
        QVERIFY(kit.writeBytes(QStringLiteral("files/broken.bmp"), "BM not a picture"));
        // A pair whose one change is drawn 12 pixels beside its listed place (50, 50).
        QImage plain(DiffGame::PictureSize, DiffGame::PictureSize, QImage::Format_RGB32);
        plain.fill(0xff80c080);
        QImage moved = plain;
        for (int y = 45; y <= 55; ++y)
            for (int x = 57; x <= 67; ++x)
                moved.setPixel(x, y, 0xffff0000);
        QVERIFY(plain.save(kit.filePath(QStringLiteral("files/plain.bmp")), "BMP"));
        QVERIFY(moved.save(kit.filePath(QStringLiteral("files/moved.bmp")), "BMP"));
        setAppFolder(QString()); // the workshop, the game and the checker are each given the kit
        const CatalogueRow &game = *catalogueGame(window);
        const QString file = game.file;
        if (!bytes.isEmpty())
            QVERIFY(kit.writeBytes(file, bytes));
        GameFile rows = GameFile::open(kit.path(), game);
        rows.setChecks(gamePictureCheck(kit.kit(), game),
                       [&kit](const CatalogueRow &row, const QStringList &fields) {
                           return lineWarnings(kit.kit(), row, fields);
                       });

        // Each line left out, the first beyond the limit and the first not read, which the game
        // and the checker tell once; and the entries' warnings.
        QList<DataProblem> leftOut, notRead, warned;
        bool beyond = false;
        for (int row = 0; row < rows.rowCount(); ++row) {
            const RowVerdict v = rows.verdict(row);
            using Kind = RowVerdict::Kind;
            if (v.kind == Kind::LeftOut ||
                (v.kind == Kind::BeyondLimit && !std::exchange(beyond, true)))
                leftOut.append({file, row + 1, v.why});
            if (v.kind == Kind::NotRead && notRead.isEmpty())
                notRead.append({file, row + 1, v.why});
            for (const QString &w : v.warnings)
                warned.append({file, row + 1, w});
        }
        const auto [gameEntries, gameLeftOut] = played(kit.kit(), game);
        const KitReport report = checkKit(kit.kit());
        if (entries >= 0)
            QCOMPARE(rows.playableCount(), entries);
        if (warnings >= 0)
            QCOMPARE(warned.size(), warnings);
        QCOMPARE(rows.playableCount(), gameEntries);
        QCOMPARE(onLines(leftOut, file), onLines(gameLeftOut, file));
        QCOMPARE(onLines(leftOut + notRead, file), onLines(report.problems, file));
        QCOMPARE(onLines(warned, file), onLines(report.warnings, file));
    }
};

QTEST_MAIN(TestVerdicts)
#include "tst_verdicts.moc"
