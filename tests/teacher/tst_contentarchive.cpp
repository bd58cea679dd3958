// The content of a kit in one file: exported and imported whole, a file from anywhere refused
// before a byte of it reaches the kit, and a merge that never replaces what the kit has.

#include "filesizelimit.h"
#include "teacher/model/contentarchive.h"
#include "teacher/model/gamefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <zip.h>

#include <sys/stat.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// Creates the parent folders first, so a test can write files/... into a bare temporary folder.
// Returns true only when every byte was written.
bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Names each entry with its size as "name:size", hidden and system entries included. Comparing two
// listings then shows any entry added or removed, or any change in length.
QStringList listing(const QString &folder)
{
    QStringList names;
    const QDir dir(folder);
    for (const QFileInfo &info :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        names.append(info.fileName() + QLatin1Char(':') + QString::number(info.size()));
    return names;
}

// One entry of a test's own archive: its name, bytes and Unix mode (0: none recorded).
struct Entry
{
    QByteArray name;
    QByteArray bytes;
    // A regular file with mode 0644 by default. A test sets a link or device type here to make an
    // entry that is not a plain file.
    mode_t mode = S_IFREG | 0644;
};

// Builds a zip with libzip from the entries, in order. Each entry's mode is recorded as Unix
// external attributes, in the upper 16 bits. Returns false if the archive cannot be created, an
// entry cannot be added, or closing fails.
bool makeZip(const QString &path, const QList<Entry> &entries)
{
    int code = 0;
    zip_t *archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return false;
    for (const Entry &entry : entries) {
        // With freep 0, libzip uses entry.bytes in place and reads it when zip_close runs, so the
        // entries must outlive that call.
        zip_source_t *source = zip_source_buffer(archive, entry.bytes.constData(),
                                                 zip_uint64_t(entry.bytes.size()), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.constData(), source, 0);
        if (index < 0)
            return zip_discard(archive), false;
        // Mode 0 keeps libzip's default attributes, so an entry can carry no Unix mode at all.
        if (entry.mode != 0)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(entry.mode) << 16);
    }
    return zip_close(archive) == 0;
}

// Every entry's size but the first's as its local and central headers declare it, set to size:
// what a crafted archive that expands far beyond its own size tells.
void declareSizes(QByteArray &zip, quint32 size)
{
    // Writes size little-endian over the four bytes at at, the way zip headers store their
    // numbers.
    const auto put = [&](qsizetype at) {
        for (int i = 0; i < 4; ++i)
            zip[at + i] = char((size >> (8 * i)) & 0xff);
    };
    // The search starts past the first local header, so the first entry keeps its true sizes. In
    // each later local header the uncompressed size sits 22 bytes after the signature.
    for (qsizetype at = zip.indexOf("PK\x03\x04") + 4; (at = zip.indexOf("PK\x03\x04", at)) >= 0;
         at += 4)
        put(at + 22);
    // Does the same in the central directory, where the uncompressed size is 24 bytes after the
    // signature, so both headers agree on the inflated size.
    for (qsizetype at = zip.indexOf("PK\x01\x02") + 4; (at = zip.indexOf("PK\x01\x02", at)) >= 0;
         at += 4)
        put(at + 24);
}

// A one-line hangman file, word=hint ended by CR LF. It serves both as a valid data entry and as
// bytes that are not a zip.
const QByteArray Hangman = "ΜΗΛΟ=φρούτο\r\n";

} // namespace

// m_work holds the archives the tests build. Each kit is a fresh temporary folder, so no test sees
// another's files.
class TestContentArchive : public QObject
{
    Q_OBJECT
    QTemporaryDir m_work;

private slots:
    // Exported and imported into an empty kit in place of its content, the shipped content
    // comes back byte for byte: every data file and every picture a line names.
    void shippedContentRoundTrip()
    {
        // DIATROFI_CONTENT_DIR is given at build time. It names the shipped content, whose data
        // files lie under files/.
        const QString shipped = QStringLiteral(DIATROFI_CONTENT_DIR);
        const QString zip = m_work.filePath(QStringLiteral("υλικό.zip"));
        const ContentExport exported =
            exportContent(shipped, zip, QStringLiteral("Το υλικό της τάξης"));
        QVERIFY2(exported.ok, qPrintable(exported.why));
        QCOMPARE(exported.missing, QStringList());
        // The zipped shipped content must stay under 1 MiB; the failure message shows the actual
        // size.
        QVERIFY2(exported.bytes < 1024 * 1024, qPrintable(QString::number(exported.bytes)));
        {
            // A disk that takes only part of it: refused, and no file left that looks written.
            const QString cut = m_work.filePath(QStringLiteral("κομμένο.zip"));
            // The limit is scoped to this block, so it lasts for this one export only. The test
            // relies on the archive being larger than 64 KiB.
            const FileSizeLimit limit(64 * 1024);
            const ContentExport refused = exportContent(shipped, cut, QString());
            QVERIFY(!refused.ok);
            // Either of two reason texts is accepted, since the failure may be reported as a size
            // limit or as a lack of space.
            QVERIFY2(refused.why.contains(QStringLiteral("μέγιστο μέγεθος")) ||
                         refused.why.contains(QStringLiteral("χώρος")),
                     qPrintable(refused.why));
            // Nothing may be left at the target path, not even a partial file.
            QVERIFY(!QFileInfo::exists(cut));
        }
        const ContentArchive archive = readContentArchive(zip);
        QVERIFY2(archive.ok, qPrintable(archive.why));
        QCOMPARE(archive.title, QStringLiteral("Το υλικό της τάξης"));
        // The archive holds one data file per catalogue row.
        QCOMPARE(archive.dataFiles.size(), catalogue().size());

        QTemporaryDir kit;
        QDir(kit.path()).mkpath(QStringLiteral("files"));
        // The plan is worked out against an empty kit, and every game in it is then taken.
        const ImportPlan plan = planImport(archive, kit.path());
        // These are pointers into plan.games, which is not changed while they are used. All
        // pictures are written before any data file is saved.
        QList<const ImportGame *> games;
        for (const ImportGame &game : plan.games)
            games.append(&game);
        QVERIFY(writeImportPictures(plan, games, kit.path()).ok);
        for (const ImportGame &game : plan.games) {
            GameFile file = GameFile::open(kit.path(), *game.game);
            // Replace puts the archive's lines in place of the empty kit's lines, so each saved
            // file should equal the shipped one.
            applyImport(file, game, ImportMode::Replace);
            QCOMPARE(file.save().status, GameFile::SaveStatus::Saved);
        }
        QStringList compared;
        for (const QString &name :
             QDir(shipped + QStringLiteral("/files")).entryList(QDir::Files)) {
            const QString copy = kit.filePath(QStringLiteral("files/") + name);
            if (!QFileInfo::exists(copy))
                continue; // the hangman's own pictures, which no line names
            QVERIFY2(readAll(copy) == readAll(shipped + QStringLiteral("/files/") + name),
                     qPrintable(name));
            compared.append(name);
        }
        // A file that never arrived is skipped by the loop above. Counting the compared files
        // against every data file plus every exported picture makes such a skip fail the test.
        QCOMPARE(compared.size(), catalogue().size() + exported.pictures);
    }

    // Each row builds its archive in make.zip, keeps the bytes, and gives a fragment of the
    // expected reason. A build that fails gives empty bytes, which the test refuses at once.
    void hostileArchiveRefused_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QString>("reason");
        const QString zip = m_work.filePath(QStringLiteral("make.zip"));
        const auto made = [&](const QList<Entry> &entries) {
            return makeZip(zip, entries) ? readAll(zip) : QByteArray();
        };
        // Most archives also carry a valid data file, so the refusal must come from the other
        // entry and not from a lack of game files.
        const Entry data{"files/limata.txt", Hangman};
        QTest::newRow("an entry climbing out with ../")
            << made({data, {"files/../../.bashrc", "rm -rf ~"}}) << QStringLiteral("έξω από");
        QTest::newRow("an absolute name")
            << made({data, {"/etc/cron.d/x", "* * * * * root sh"}}) << QStringLiteral("έξω από");
        QTest::newRow("a name outside files/")
            << made({data, {"startup.html", "<html>"}}) << QStringLiteral("έξω από");
        // S_IFLNK makes a symbolic-link entry whose bytes are its target.
        QTest::newRow("a link") << made({data, {"files/frouta.bmp", "/etc/shadow", S_IFLNK | 0777}})
                                << QStringLiteral("σύνδεσμος");
        QTest::newRow("a device") << made({data, {"files/kr1.bmp", "", S_IFCHR | 0644}})
                                  << QStringLiteral("κανονικό αρχείο");
        QList<Entry> many{data};
        // Adds 100000 empty entries, ten times the 10000 that the reason text names.
        for (int i = 0; i < 100000; ++i)
            many.append({"files/" + QByteArray::number(i), {}});
        QTest::newRow("100000 entries") << made(many) << QStringLiteral("περισσότερα από τα 10000");
        QList<Entry> large{data};
        for (int i = 0; i < 9; ++i)
            large.append({"files/p" + QByteArray::number(i) + ".bmp", QByteArray(1000, 'x')});
        QByteArray bomb = made(large);
        // Nine 1000-byte pictures whose headers now each claim 60 MiB (60u << 20). That is 9 × 60
        // = 540 MiB declared, above the 512 MB in the reason, while the zip itself stays small.
        declareSizes(bomb, 60u << 20);
        QTest::newRow("expands far beyond its size (9 x 60 MB declared)")
            << bomb << QStringLiteral("περισσότερα από 512 MB");
        // 5 << 20 is 5 MiB of data file, above the 4 MB that the reason names.
        QTest::newRow("a data file over the reader's limit")
            << made({{"files/limata.txt", QByteArray(5 << 20, 'A')}})
            << QStringLiteral("μεγαλύτερο από τα 4 MB");
        const QByteArray whole =
            made({data, {"files/frouta.bmp", QByteArray(200000, 'p') + QByteArray::number(7)}});
        // Only the first half of the archive's bytes is kept.
        QTest::newRow("cut short") << whole.left(whole.size() / 2) << QStringLiteral("κομμένο");
        QByteArray corrupt = whole;
        // The 60 bytes from offset 200 are flipped by XOR with 0x5a; the archive's length stays
        // the same.
        for (qsizetype i = 200; i < 260; ++i)
            corrupt[i] = char(corrupt[i] ^ 0x5a);
        QTest::newRow("corrupt inside") << corrupt << QStringLiteral("χαλασμένο");
        // The hangman bytes are plain text with no zip structure at all.
        QTest::newRow("not a zip at all") << Hangman << QStringLiteral("δεν είναι αρχείο zip");
        // The archive holds only a picture, and no game's data file.
        QTest::newRow("no game's file")
            << made({{"files/frouta.bmp", "p"}}) << QStringLiteral("κανένα αρχείο παιχνιδιού");
    }

    // Refused whole with its reason, before anything of it is taken.
    void hostileArchiveRefused()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QString, reason);
        QVERIFY(!archive.isEmpty());
        QTemporaryDir kit;
        // The kit already holds its own data file with different content, so any write from the
        // archive would show in the listing.
        QVERIFY(write(kit.filePath(QStringLiteral("files/limata.txt")), "ΑΧΛΑΔΙ=φρούτο\r\n"));
        // Names and sizes before and after must match, so a refused read has added, removed and
        // resized nothing in files/.
        const QStringList before = listing(kit.filePath(QStringLiteral("files")));
        const QString path = kit.filePath(QStringLiteral("ξένο.zip"));
        QVERIFY(write(path, archive));
        const ContentArchive read = readContentArchive(path);
        QVERIFY(!read.ok);
        QVERIFY2(read.why.contains(reason), qPrintable(read.why));
        // A refused read hands back no parts, so a caller cannot take half of an archive.
        QVERIFY(read.dataFiles.isEmpty() && read.pictures.isEmpty());
        QCOMPARE(listing(kit.filePath(QStringLiteral("files"))), before);
    }

    // Four states of the kit's frouta.bmp and frouta-2.bmp. kitName is where the archive's picture
    // must land, and newLines are the lines that Add appends. For example, with frouta.bmp "A" and
    // frouta-2.bmp "C" already present, the archive's "B" goes to frouta-3.bmp.
    void mergeMeetsAPictureName_data()
    {
        QTest::addColumn<QByteArray>("kitPicture");  // the kit's frouta.bmp; empty: none
        QTest::addColumn<QByteArray>("kitPicture2"); // the kit's frouta-2.bmp; empty: none
        QTest::addColumn<QString>("kitName");        // of the archive's frouta.bmp
        QTest::addColumn<QStringList>("newLines");
        QTest::newRow("the kit lacks it") << QByteArray() << QByteArray() << "frouta.bmp"
                                          << QStringList{"frouta.bmp", "agora.bmp"};
        // The same name with the same bytes "B": the picture is not written again, and its line is
        // not added, because the kit's file already names it.
        QTest::newRow("the very same picture is there")
            << QByteArray("B") << QByteArray() << "frouta.bmp" << QStringList{"agora.bmp"};
        QTest::newRow("another picture has its name")
            << QByteArray("A") << QByteArray() << "frouta-2.bmp"
            << QStringList{"frouta-2.bmp", "agora.bmp"};
        QTest::newRow("and another has the next name too")
            << QByteArray("A") << QByteArray("C") << "frouta-3.bmp"
            << QStringList{"frouta-3.bmp", "agora.bmp"};
    }

    // The archive's puzzle brings frouta.bmp (bytes "B") and agora.bmp; the kit's own pictures
    // stay as they are, the archive's line names its picture by the name it gets.
    void mergeMeetsAPictureName()
    {
        QFETCH(QByteArray, kitPicture);
        QFETCH(QByteArray, kitPicture2);
        QFETCH(QString, kitName);
        QFETCH(QStringList, newLines);
        QTemporaryDir kit;
        const auto file = [&](const char *name) {
            return kit.filePath(QStringLiteral("files/") + QLatin1String(name));
        };
        // The kit's puzzle file names frouta.bmp only when the kit has that picture; otherwise the
        // file is empty.
        QVERIFY(write(file("puzzle.txt"), kitPicture.isEmpty() ? "" : "frouta.bmp\r\n"));
        if (!kitPicture.isEmpty())
            QVERIFY(write(file("frouta.bmp"), kitPicture));
        if (!kitPicture2.isEmpty())
            QVERIFY(write(file("frouta-2.bmp"), kitPicture2));
        const QString zip = m_work.filePath(QStringLiteral("merge.zip"));
        QVERIFY(makeZip(zip, {{"files/puzzle.txt", "frouta.bmp\r\nagora.bmp\r\n"},
                              {"files/frouta.bmp", "B"},
                              {"files/agora.bmp", "G"}}));
        const ContentArchive archive = readContentArchive(zip);
        QVERIFY2(archive.ok, qPrintable(archive.why));
        const ImportPlan plan = planImport(archive, kit.path());
        // Only puzzle.txt is in the archive, so the plan holds one game.
        QCOMPARE(plan.games.size(), 1);
        const ImportGame &puzzle = plan.games.first();
        QCOMPARE(puzzle.newLines, newLines);
        // Pictures are written first; the data file is then opened, edited and saved.
        QVERIFY(writeImportPictures(plan, {&puzzle}, kit.path()).ok);
        GameFile edited = GameFile::open(kit.path(), *puzzle.game);
        // Add keeps the kit's own lines and appends the plan's newLines.
        applyImport(edited, puzzle, ImportMode::Add);
        QCOMPARE(edited.save().status, GameFile::SaveStatus::Saved);

        // The archive's bytes "B" must be under the name the plan gave them.
        QCOMPARE(readAll(kit.filePath(QStringLiteral("files/") + kitName)), QByteArray("B"));
        if (!kitPicture.isEmpty())
            QCOMPARE(readAll(file("frouta.bmp")), kitPicture);
        if (!kitPicture2.isEmpty())
            QCOMPARE(readAll(file("frouta-2.bmp")), kitPicture2);
        QCOMPARE(readAll(file("agora.bmp")), QByteArray("G"));
        const QByteArray own = kitPicture.isEmpty() ? "" : "frouta.bmp\r\n";
        // The saved file is the kit's own line, if any, followed by the new lines, each ended by
        // CR LF. For the last row that gives "frouta.bmp\r\nfrouta-3.bmp\r\nagora.bmp\r\n".
        QCOMPARE(readAll(file("puzzle.txt")), own + newLines.join("\r\n").toUtf8() + "\r\n");
    }
};

QTEST_GUILESS_MAIN(TestContentArchive)
#include "tst_contentarchive.moc"
