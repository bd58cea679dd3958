/*
 * Tests GameFile and the kit-folder functions against real files in temporary folders. These cover
 * opening a game's data file, editing rows, judging each row as the game would read it, saving
 * with a .bak copy, and copying a whole kit. Most tests write raw bytes with write(), open the
 * file with GameFile::open for a catalogue game, edit it, save, and compare the bytes left on
 * disk. Failed saves are provoked by changing the folder after open, by FileSizeLimit, or by a
 * small tmpfs.
 */
#include "filesizelimit.h"
#include "teacher/model/gamefile.h"
#include "teacher/model/kitfolder.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using Kind = RowVerdict::Kind;
// Registered so these enums can serve as QTest data columns and be compared with QCOMPARE.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(GameFile::SaveStatus)

namespace {

// Encodes text into the Greek single-byte code page, the way the test files are written.
QByteArray greek1253(const QString &text)
{
    QStringEncoder encoder("windows-1253");
    return encoder.encode(text);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// Makes the parent folders first. QVERIFY here records a failure and returns from this helper
// only.
void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Dereferences catalogueGame's result, so the window name must be one the catalogue has.
const CatalogueRow &game(const char *window)
{
    return *catalogueGame(QString::fromLatin1(window));
}

} // namespace

// The workshop edits the very files the children's program reads: what it keeps, writes and
// refuses decides whether a teacher's work survives.
class TestTeacherModel : public QObject
{
    Q_OBJECT
    QTemporaryDir m_kit;
    // The hangman's data file in the kit shared by all tests; init() deletes it before each test.
    QString hangmanPath() const { return m_kit.filePath(QStringLiteral("files/limata.txt")); }

private slots:
    void init() { QFile::remove(hangmanPath()); }

    // Opened and written again untouched, every shipped file and every encoding and line-end
    // shape gives back the very bytes; the reader's lines are the game's.
    void unchangedRoundTrip_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QByteArray>("bytes");
        // One row per catalogue game, holding the shipped file's bytes; the test refuses readAll's
        // missing-file marker.
        for (const CatalogueRow &row : catalogue())
            QTest::newRow(qPrintable(row.file))
                << row.window << readAll(QStringLiteral(DIATROFI_CONTENT_DIR "/") + row.file);
        // A word line, a comment, and a line that is not word=hint, in each encoding and line-end
        // shape below.
        const QString text = QStringLiteral("ΜΗΛΟ=Φρούτο\r\n# σχόλιο\r\nλάθος\r\n");
        QTest::newRow("1253 CR LF") << "kremala" << greek1253(text);
        QTest::newRow("UTF-8 LF no final end")
            << "kremala" << QString(text).remove('\r').chopped(1).toUtf8();
        QTest::newRow("UTF-8 with BOM") << "kremala" << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        QTest::newRow("CR only, mixed ends")
            << "kremala" << greek1253(QStringLiteral("Α=β\rΒ=γ\nΓ=δ\r\n\r\n"));
        // 0xFF and 0xAA have no character in Windows-1253, yet the bytes must still come back
        // unchanged.
        QTest::newRow("undefined 1253 byte") << "kremala" << QByteArray("\xC1=\xFF\xAA\r\n");
        QTest::newRow("UTF-8 with a Windows-1253 line appended")
            << "gnosis"
            << QStringLiteral("Τι τρώμε;|α|β|γ|1\r\n").toUtf8() +
                   greek1253(QStringLiteral("Τι πίνουμε;|νερό|λάδι|ξύδι|1\r\n"));
        QTest::newRow("the UTF-8 mark before Windows-1253 lines")
            << "kremala" << QByteArray("\xEF\xBB\xBF") + greek1253(text);
    }
    void unchangedRoundTrip()
    {
        QFETCH(QString, window);
        QFETCH(QByteArray, bytes);
        QVERIFY(bytes != "<none>");
        write(m_kit.filePath(catalogueGame(window)->file), bytes);
        // Opened fresh for every row. An untouched file is neither read-only nor modified, and
        // toBytes() gives back the bytes as written.
        GameFile file = GameFile::open(m_kit.path(), *catalogueGame(window));
        QVERIFY(!file.isReadOnly());
        QCOMPARE(file.toBytes(), bytes);
        QVERIFY(!file.isModified());
        QStringList lines;
        for (int r = 0; r < file.rowCount(); ++r)
            lines.append(file.line(r));
        // The rows must be the lines decodeTextLines finds, so the editor and the reader split the
        // file the same way.
        QCOMPARE(lines, decodeTextLines(bytes));
        // A file of lines in two encodings is named so, with the lines of each.
        QCOMPARE(file.mixedEncoding().contains(QStringLiteral("γραμμ")),
                 QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("1253 line")));
        // readLines gives the entries the game would take, with 1-based line numbers; each one
        // must be an Entry row at number − 1.
        const Records<QStringList> read = catalogueGame(window)->readLines(lines);
        QCOMPARE(file.playableCount(), read.entries.size());
        for (int number : read.lineNumbers)
            QCOMPARE(file.verdict(number - 1).kind, Kind::Entry);
        // Saving the untouched file reports Saved and leaves the exact same bytes.
        QCOMPARE(file.save().status, GameFile::SaveStatus::Saved);
        QCOMPARE(readAll(m_kit.filePath(catalogueGame(window)->file)), bytes);
    }

    // A word typed the natural way is stored the game's way; a letter the game cannot play
    // makes the row say so. The hint stays as typed.
    void naturalTyping_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<Kind>("kind");
        // A typed word is stored in capitals without accents, with final sigma as Σ; for example
        // "φακές" becomes "ΦΑΚΕΣ". A Latin letter or a digit is kept but makes the row LeftOut. An
        // '=' makes the row Unwritten.
        QTest::newRow("lower case, accent") << "μήλο"
                                            << "ΜΗΛΟ" << Kind::Entry;
        QTest::newRow("capital first") << "Μήλο"
                                       << "ΜΗΛΟ" << Kind::Entry;
        QTest::newRow("accented capital") << "ΚΑΦΈΣ"
                                          << "ΚΑΦΕΣ" << Kind::Entry;
        QTest::newRow("final sigma") << "φακές"
                                     << "ΦΑΚΕΣ" << Kind::Entry;
        QTest::newRow("dialytika with tonos") << "προϊόν"
                                              << "ΠΡΟΙΟΝ" << Kind::Entry;
        QTest::newRow("Latin o") << "μήλo"
                                 << "ΜΗΛo" << Kind::LeftOut;
        QTest::newRow("digit") << "μήλο2"
                               << "ΜΗΛΟ2" << Kind::LeftOut;
        QTest::newRow("blanks typed around the word") << " Μήλο "
                                                      << "ΜΗΛΟ" << Kind::Entry;
        QTest::newRow("separator") << "μή=λο"
                                   << "ΜΗ=ΛΟ" << Kind::Unwritten;
    }
    void naturalTyping()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(Kind, kind);
        // A one-row file to edit: field 0 is the word, field 1 the hint.
        write(hangmanPath(), greek1253(QStringLiteral("ΨΩΜΙ=Αλεύρι\r\n")));
        GameFile file = GameFile::open(m_kit.path(), game("kremala"));
        // setField returns what it stored, for example "μήλο" → "ΜΗΛΟ".
        QCOMPARE(file.setField(0, 0, typed), stored);
        file.setField(0, 1, QStringLiteral("Τρώγεται ωμό"));
        QCOMPARE(file.fields(0), (QStringList{stored, QStringLiteral("Τρώγεται ωμό")}));
        QCOMPARE(file.verdict(0).kind, kind);
        // Every verdict except Entry carries a reason.
        QCOMPARE(file.verdict(0).why.isEmpty(), kind == Kind::Entry);
        QCOMPARE(file.playableCount(), kind == Kind::Entry ? 1 : 0);
        if (kind == Kind::Entry)
            QCOMPARE(file.line(0), stored + QStringLiteral("=Τρώγεται ωμό"));
    }

    // Each row's verdict follows the game's reading: comments, lines left out, lines past the
    // ten the word search reads, and the rows an edit moves across those limits.
    void verdicts()
    {
        // A blank line and then 11 words. The reader's ten lines include the blank one, so only 9
        // words play and the word in row 10 is NotRead. Removing the blank brings row 9 in, giving
        // 10; inserting a row at 0 pushes row 10 out again.
        QByteArray bytes = "\r\n";
        for (int i = 0; i < 11; ++i)
            bytes += greek1253(QStringLiteral("ΛΕΞΗ\r\n"));
        write(m_kit.filePath(QStringLiteral("files/lexis.txt")), bytes);
        GameFile file = GameFile::open(m_kit.path(), game("lexis"));
        QCOMPARE(file.verdict(0).kind, Kind::LeftOut);
        QCOMPARE(file.verdict(9).kind, Kind::Entry);
        QCOMPARE(file.verdict(10).kind, Kind::NotRead);
        QVERIFY(!file.verdict(10).why.isEmpty());
        QCOMPARE(file.playableCount(), 9);
        file.removeRow(0);
        QCOMPARE(file.verdict(9).kind, Kind::Entry);
        QCOMPARE(file.playableCount(), 10);
        file.insertRow(0);
        QCOMPARE(file.verdict(0).kind, Kind::LeftOut);
        QCOMPARE(file.verdict(10).kind, Kind::NotRead);
        QCOMPARE(file.playableCount(), 9);

        // The hangman takes 1000 words and stops reading: any later line is beyond the limit.
        write(hangmanPath(), greek1253(QStringLiteral("Α=β\r\n").repeated(1001) + "# c\r\nλάθος"));
        file = GameFile::open(m_kit.path(), game("kremala"));
        QCOMPARE(file.playableCount(), 1000);
        QCOMPARE(file.verdict(1000).kind, Kind::BeyondLimit);
        QCOMPARE(file.verdict(1001).kind, Kind::Comment);
        QCOMPARE(file.verdict(1002).kind, Kind::BeyondLimit);
        // With the first row gone exactly 1000 words remain, and the malformed last line is judged
        // LeftOut instead.
        file.removeRow(0);
        QCOMPARE(file.verdict(999).kind, Kind::Entry);
        QCOMPARE(file.verdict(1001).kind, Kind::LeftOut);
    }

    // Undoing an edit gives the untouched line back byte for byte; new rows take the file's
    // line end, and a file without a final line end keeps lacking one.
    void editsKeepOtherLines()
    {
        // The first line holds the bytes 0xC1 and 0xFF with CR LF, the second is a comment ended
        // by LF, and the third is a word with no final line end.
        write(hangmanPath(), QByteArray("\xC1=\xFF\r\n# x\nΒ=γ").replace("Β=γ", greek1253("Β=γ")));
        const QByteArray before = readAll(hangmanPath());
        GameFile file = GameFile::open(m_kit.path(), game("kremala"));
        // The row as read, kept to be put back after the edit.
        const GameFileRow old = file.rowAt(0);
        file.setField(0, 1, QStringLiteral("δ"));
        // Only the hint changes: δ is 0xE4 in Windows-1253, and the other lines keep their own
        // line ends.
        QCOMPARE(file.toBytes(), QByteArray("\xC1=\xE4\r\n# x\n") + greek1253("Β=γ"));
        file.replaceRow(0, old);
        // Putting the old row back gives the original bytes and clears the modified flag.
        QCOMPARE(file.toBytes(), before);
        QVERIFY(!file.isModified());
        file.insertRow(3, {QStringLiteral("δέντρο"), QStringLiteral("φύλλα")});
        // The new row goes at the end, its word in capitals. CR LF is put before it and nothing
        // after, as the file had no final line end.
        QCOMPARE(file.toBytes(), before + greek1253("\r\nΔΕΝΤΡΟ=φύλλα"));
    }

    // Windows-1253 stays while every character fits; one that does not asks first, and the
    // answer makes the whole file UTF-8 with the same lines.
    void encodingRule_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("notFitting");
        // notFitting is the character that save() must name in why; it is empty when every
        // character fits.
        QTest::newRow("Greek and euro fit") << "Άλας, ός €"
                                            << "";
        QTest::newRow("Latin accent") << "café"
                                      << "é";
        QTest::newRow("polytonic") << "ἀρχή ἀ"
                                   << "ἀ";
        QTest::newRow("emoji") << "🍎"
                               << "🍎";
    }
    void encodingRule()
    {
        QFETCH(QString, hint);
        QFETCH(QString, notFitting);
        write(hangmanPath(), greek1253(QStringLiteral("# σχόλιο\r\nΑ=β\r\n")));
        GameFile file = GameFile::open(m_kit.path(), game("kremala"));
        file.setField(1, 1, hint);
        const GameFile::SaveResult result = file.save();
        if (notFitting.isEmpty()) {
            QCOMPARE(result.status, GameFile::SaveStatus::Saved);
            QCOMPARE(readAll(hangmanPath()),
                     greek1253(QStringLiteral("# σχόλιο\r\nΑ=") + hint + "\r\n"));
            return;
        }
        // NeedsUtf8 leaves the file on disk as it was, and the edit waits in memory.
        QCOMPARE(result.status, GameFile::SaveStatus::NeedsUtf8);
        QCOMPARE(result.why, notFitting);
        QCOMPARE(readAll(hangmanPath()), greek1253(QStringLiteral("# σχόλιο\r\nΑ=β\r\n")));
        // With toUtf8, every line is written in UTF-8, the comment included, and a fresh open sees
        // UTF-8.
        QCOMPARE(file.save({.toUtf8 = true}).status, GameFile::SaveStatus::Saved);
        QCOMPARE(readAll(hangmanPath()),
                 (QStringLiteral("# σχόλιο\r\nΑ=") + hint + "\r\n").toUtf8());
        QCOMPARE(GameFile::open(m_kit.path(), game("kremala")).format().encoding,
                 TextEncoding::Utf8);
    }

    // A save that cannot happen leaves the file whole and the edits in memory.
    void refusedSave_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("because");
        QTest::newRow("path became a folder") << "folder"
                                              << "υπάρχει τώρα ένας φάκελος";
        QTest::newRow("folder is now a file") << "parent file"
                                              << "δεν είναι φάκελος";
        QTest::newRow("read-only folder") << "read-only"
                                          << "δεν επιτρέπεται η εγγραφή";
        QTest::newRow("row that makes no line") << "unwritten"
                                                << "η γραμμή 1 δεν";
        QTest::newRow("disk takes the .bak, not the longer file (a size limit)")
            << "limit"
            << "ξεπερνά το μέγιστο μέγεθος";
        QTest::newRow("disk does not take the .bak (a size limit): the earlier .bak kept")
            << "bak limit"
            << "δεν γράφτηκε το αντίγραφο ασφαλείας limata.txt.bak, γιατί το";
        QTest::newRow("full disk") << "full disk"
                                   << "δεν υπάρχει χώρος στον δίσκο";
    }
    void refusedSave()
    {
        QFETCH(QString, damage);
        QFETCH(QString, because);
        // Root ignores folder permissions, so under root this row could not fail.
        if (damage == "read-only" && geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QTemporaryDir kit;
        const QString path = kit.filePath(QStringLiteral("files/limata.txt"));
        const QByteArray files = QFile::encodeName(kit.filePath("files"));
        QVERIFY(QDir().mkpath(kit.filePath("files")));
        // The full-disk row mounts a 16 KiB tmpfs over files/, which needs privileges. The guard
        // detaches it when the test ends, whatever the result.
        if (damage == "full disk" && mount("tmpfs", files, "tmpfs", 0, "size=16k") != 0)
            QSKIP(qPrintable("a full disk is a tmpfs, which this user cannot mount: " +
                             QString::fromLocal8Bit(std::strerror(errno))));
        const auto unmount = qScopeGuard([&] {
            if (damage == "full disk")
                umount2(files, MNT_DETACH);
        });
        // The current file holds A=b and an older .bak holds A=a, so the test can tell whether the
        // .bak was replaced.
        write(path, "A=b\r\n");
        write(path + ".bak", "A=a\r\n");
        GameFile file = GameFile::open(kit.path(), game("kremala"));
        file.setField(0, 1, QStringLiteral("νέο"));
        // What the file must hold after the failed save: the old bytes, or the marker where no
        // file can be at that path.
        QByteArray left = "A=b\r\n";
        if (damage == "folder") {
            QVERIFY(QFile::remove(path) && QDir().mkdir(path));
            left = "<none>";
        } else if (damage == "parent file") {
            QVERIFY(QDir(kit.filePath("files")).removeRecursively());
            write(kit.filePath("files"), "x");
            left = "<none>";
        } else if (damage == "read-only") {
            QVERIFY(chmod(qPrintable(kit.filePath("files")), 0555) == 0);
        } else if (damage == "full disk") {
            // 64 KiB of filler on the 16 KiB tmpfs; the write stops once the disk is full, so no
            // room is left for the save.
            write(kit.filePath("files/filler"), QByteArray(64 * 1024, 'x'));
        } else if (damage == "unwritten") {
            // An '=' in the hint makes row 1 a line that cannot be written, so the save is
            // refused.
            file.setField(0, 1, QStringLiteral("α=β"));
        }
        std::optional<FileSizeLimit> limit;
        if (damage.endsWith("limit"))
            limit.emplace(damage == "limit" ? 6 : 4); // the file as it was is 5 bytes
        // With overwriteChanged, the changes made to the path after open do not stop the save at
        // the changed-on-disk check.
        const GameFile::SaveResult result = file.save({.overwriteChanged = true});
        // The limit is ended and the folder made writable again before any check, so QTemporaryDir
        // can still remove the folder.
        limit.reset();
        chmod(qPrintable(kit.filePath("files")), 0755);
        QCOMPARE(result.status, GameFile::SaveStatus::Failed);
        QVERIFY2(result.why.contains(because), qPrintable(result.why));
        QCOMPARE(readAll(path), left);
        if (damage.endsWith("limit"))
            QCOMPARE(readAll(path + ".bak"), QByteArray(damage == "limit" ? "A=b\r\n" : "A=a\r\n"));
        QVERIFY(file.isModified());
        QVERIFY(file.line(0) != "A=b");
    }

    // Another program's change is never overwritten silently, and is kept in the .bak when the
    // teacher chooses to replace it; otherwise .bak keeps the file as first opened. An empty
    // file never replaces a .bak that holds something.
    void changedOnDisk()
    {
        // After two saves, the .bak still holds A=1, the file as first opened, not the A=2 of the
        // first save.
        write(hangmanPath(), "A=1\r\n");
        GameFile file = GameFile::open(m_kit.path(), game("kremala"));
        file.setField(0, 1, "2");
        QCOMPARE(file.save().status, GameFile::SaveStatus::Saved);
        file.setField(0, 1, "3");
        QCOMPARE(file.save().status, GameFile::SaveStatus::Saved);
        QCOMPARE(readAll(hangmanPath() + ".bak"), QByteArray("A=1\r\n"));
        QVERIFY(!file.changedOnDisk());
        // Another program writes the file; save() without overwriteChanged then refuses and leaves
        // B=other in place.
        write(hangmanPath(), "B=other\r\n");
        QVERIFY(file.changedOnDisk());
        file.setField(0, 1, "4");
        QCOMPARE(file.save().status, GameFile::SaveStatus::ChangedOnDisk);
        QCOMPARE(readAll(hangmanPath()), QByteArray("B=other\r\n"));
        QCOMPARE(file.save({.overwriteChanged = true}).status, GameFile::SaveStatus::Saved);
        QCOMPARE(readAll(hangmanPath()), QByteArray("A=4\r\n"));
        // Replacing the file puts the other program's bytes into the .bak.
        QCOMPARE(readAll(hangmanPath() + ".bak"), QByteArray("B=other\r\n"));
        // A removed file also counts as changed on disk.
        QFile::remove(hangmanPath());
        QVERIFY(file.changedOnDisk());
        write(hangmanPath(), ""); // emptied by a program that lost its write
        file.setField(0, 1, "5");
        QCOMPARE(file.save({.overwriteChanged = true}).status, GameFile::SaveStatus::Saved);
        // The empty file does not go into the .bak, which keeps B=other.
        QCOMPARE(readAll(hangmanPath() + ".bak"), QByteArray("B=other\r\n"));
    }

    // A data file that cannot be edited safely opens read-only with the reason, at once.
    void readOnlyFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("UTF-16") << "utf16";
        QTest::newRow("over the reader's limit") << "huge";
    }
    void readOnlyFiles()
    {
        QFETCH(QString, kind);
        QDir().mkpath(m_kit.filePath("files"));
        if (kind == "folder")
            QVERIFY(QDir().mkdir(hangmanPath()));
        else if (kind == "pipe")
            QVERIFY(mkfifo(qPrintable(hangmanPath()), 0644) == 0);
        else if (kind == "utf16")
            write(hangmanPath(), QByteArray("\xFF\xFE") + QByteArray("A\0=\0b\0", 6));
        else
            write(hangmanPath(), QByteArray(MaxDataFileBytes + 1, 'A'));
        GameFile file = GameFile::open(m_kit.path(), game("kremala"));
        // Removes the folder made by the folder row; for other kinds rmdir leaves the file alone.
        QDir().rmdir(hangmanPath());
        QVERIFY(file.isReadOnly());
        QVERIFY(file.readOnlyReason().contains(QStringLiteral("files/limata.txt")));
        const int rows = kind == "utf16" ? 1 : 0; // its lines are shown
        QCOMPARE(file.rowCount(), rows);
        // Inserting into a read-only file changes nothing.
        file.insertRow(0, {QStringLiteral("Α"), QStringLiteral("β")});
        QCOMPARE(file.rowCount(), rows);
        QCOMPARE(file.save().status, GameFile::SaveStatus::Failed);
    }

    // A UTF-16 file becomes UTF-8 with the same lines when asked, and its .bak keeps it as it
    // was; before, it shows its lines read-only.
    void utf16BecomesUtf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Both rows hold the two lines the save writes out below: one in little-endian after the
        // FF FE mark, the other in big-endian without a mark.
        QTest::newRow("little-endian with its mark")
            << QByteArray::fromHex("fffe9103 3d00b203 0d000a00 9303 3d00 b403 0d000a00");
        QTest::newRow("big-endian without a mark")
            << QByteArray::fromHex("0391 003d 03b2 000d 000a 0393 003d 03b4 000d 000a");
    }
    void utf16BecomesUtf8()
    {
        QFETCH(QByteArray, bytes);
        write(hangmanPath(), bytes);
        GameFile file = GameFile::open(m_kit.path(), game("kremala"));
        QVERIFY(file.isReadOnly());
        QVERIFY(file.isUtf16());
        QVERIFY(!file.isModified());
        // Row 1 is already split into fields while the file is read-only.
        QCOMPARE(file.fields(1), (QStringList{QStringLiteral("Γ"), QStringLiteral("δ")}));
        // convertToUtf8 makes the file editable and modified. The save then writes UTF-8, and the
        // .bak takes the UTF-16 bytes.
        file.convertToUtf8();
        QVERIFY(!file.isReadOnly());
        QVERIFY(file.isModified());
        QCOMPARE(file.playableCount(), 2);
        QCOMPARE(file.save().status, GameFile::SaveStatus::Saved);
        QCOMPARE(readAll(hangmanPath()), QStringLiteral("Α=β\r\nΓ=δ\r\n").toUtf8());
        QCOMPARE(readAll(hangmanPath() + ".bak"), bytes);
    }

    // The copy of a kit is whole, writable and appears only when complete.
    void copyKit()
    {
        QTemporaryDir from, place;
        write(from.filePath("files/limata.txt"), "A=b\r\n");
        write(from.filePath("diatrofi"), "program");
        // The source file is readable by its owner only, yet canWriteKit must find the copy
        // writable.
        QVERIFY(QFile::setPermissions(from.filePath("files/limata.txt"), QFile::ReadOwner));
        // A relative link inside the kit; the copy's link must point into the copy.
        QVERIFY(QFile::link("files/limata.txt", from.filePath("link")));
        // A pipe, which the copy leaves out.
        QVERIFY(mkfifo(qPrintable(from.filePath("pipe")), 0644) == 0);
        const QString to = place.filePath(QStringLiteral("Διατροφή"));
        const KitCopy copy = ::copyKit(from.path(), to);
        QVERIFY2(copy.ok, qPrintable(copy.why));
        QCOMPARE(readAll(to + "/files/limata.txt"), QByteArray("A=b\r\n"));
        QCOMPARE(readAll(to + "/diatrofi"), QByteArray("program"));
        QCOMPARE(QFileInfo(to + "/link").symLinkTarget(),
                 QFileInfo(to + "/files/limata.txt").absoluteFilePath());
        QVERIFY(!QFileInfo::exists(to + "/pipe"));
        QVERIFY(canWriteKit(to).ok);
        // Only the finished folder is there: no temporary or partial entry lies beside it.
        QCOMPARE(
            QDir(place.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QStringLiteral("Διατροφή")});
        // Copying onto an existing folder is refused.
        QVERIFY(!::copyKit(from.path(), to).ok);
        // A target inside the source is refused with a reason of its own.
        const KitCopy inside = ::copyKit(from.path(), from.filePath("files/copy"));
        QVERIFY(!inside.ok);
        QVERIFY2(inside.why.endsWith("μέσα στον ίδιο τον φάκελο του προγράμματος."),
                 qPrintable(inside.why));
        // A path to a file is refused as a kit folder.
        QVERIFY(!canWriteKit(from.filePath("files/limata.txt")).ok);

        // The installed program's files/ links to the school's content: a copy takes the
        // content itself, to change on its own.
        QTemporaryDir installed, school;
        write(school.filePath("limata.txt"), "SCHOOL=b\r\n");
        // The installed kit's files/ is a link to the school's folder; the copy must get a real
        // files/ folder holding that content.
        QVERIFY(QFile::link(school.path(), installed.filePath("files")));
        const QString mine = place.filePath(QStringLiteral("mine"));
        QVERIFY2(::copyKit(installed.path(), mine).ok,
                 qPrintable(::copyKit(installed.path(), mine).why));
        QVERIFY(!QFileInfo(mine + "/files").isSymLink());
        QCOMPARE(readAll(mine + "/files/limata.txt"), QByteArray("SCHOOL=b\r\n"));
    }

    // The installed program's content, as the package test asks it of a member of the group
    // diatrofi and of anyone else (DIATROFI_SCHOOL_MEMBER=1 or 0) on a system with the package.
    void schoolContentForMembersOnly()
    {
        const QString installed = QStringLiteral("/opt/diatrofi");
        // Runs only when the package test sets DIATROFI_SCHOOL_MEMBER and the installed files/ is
        // a link.
        if (!qEnvironmentVariableIsSet("DIATROFI_SCHOOL_MEMBER") ||
            !QFileInfo(installed + QStringLiteral("/files")).isSymLink())
            QSKIP("run by the package test on a system with the package installed");
        const KitWritable writable = canWriteKit(installed);
        if (qEnvironmentVariableIntValue("DIATROFI_SCHOOL_MEMBER") == 1) {
            QVERIFY2(writable.ok, qPrintable(writable.why));
        } else {
            QVERIFY(!writable.ok);
            // A non-member is told how to join: the reason names the adduser command and the
            // group.
            QVERIFY2(writable.why.contains(QStringLiteral("sudo adduser ")) &&
                         writable.why.contains(QStringLiteral("«diatrofi»")),
                     qPrintable(writable.why));
        }
    }

    void copyKitOnAFullDisk_data()
    {
        // With -1, big.bmp is 2 MiB (2 << 20), more than the 1 MiB disk, so the copy must refuse
        // before copying. With 1, big.bmp is 300 KiB (300 << 10), which fits, and the disk is
        // filled after the first file.
        QTest::addColumn<int>("fillAfter"); // files copied before the disk fills; -1: never
        QTest::addColumn<QString>("why");
        QTest::newRow("too small for the kit: refused before a file is copied")
            << -1 << QStringLiteral("δεν χωράει");
        QTest::newRow("filled by another program during the copy")
            << 1 << QStringLiteral("δεν υπάρχει χώρος στον δίσκο");
    }

    // A disk of 1 MiB of its own (a tmpfs, which only root may mount here).
    void copyKitOnAFullDisk()
    {
        QFETCH(int, fillAfter);
        QFETCH(QString, why);
        QTemporaryDir from, disk;
        write(from.filePath("files/limata.txt"), "A=b\r\n");
        write(from.filePath("files/big.bmp"), QByteArray(fillAfter < 0 ? 2 << 20 : 300 << 10, 'x'));
        const QByteArray mount =
            "mount -t tmpfs -o size=1m tmpfs " + QFile::encodeName(disk.path());
        // Needs root and a working mount command.
        if (geteuid() != 0 || std::system(mount.constData()) != 0)
            QSKIP("a small disk of its own cannot be mounted here");
        const QString to = disk.filePath(QStringLiteral("Διατροφή"));
        int copied = 0;
        // The callback runs once per copied file and returns true to go on. On the fillAfter-th
        // call it writes 64 KiB blocks until the disk takes no more.
        const KitCopy copy = ::copyKit(from.path(), to, [&](const QString &) {
            if (++copied == fillAfter) {
                QFile filler(disk.filePath("filler"));
                if (filler.open(QIODevice::WriteOnly))
                    while (filler.write(QByteArray(64 << 10, 'f')) > 0 && filler.flush())
                        ;
            }
            return true;
        });
        // The filler is removed before the listing, so only what the copy left behind is counted,
        // and that must be nothing.
        QFile::remove(disk.filePath("filler"));
        const QStringList left =
            QDir(disk.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        // Unmounted before the checks, so a failing check does not leave the tmpfs mounted.
        QVERIFY(std::system(("umount " + QFile::encodeName(disk.path())).constData()) == 0);
        QVERIFY(!copy.ok);
        QVERIFY2(copy.why.contains(why), qPrintable(copy.why));
        QCOMPARE(left, QStringList());
        // The refusal up front means the callback never ran.
        if (fillAfter < 0)
            QCOMPARE(copied, 0);
    }
};

QTEST_GUILESS_MAIN(TestTeacherModel)
#include "tst_teachermodel.moc"
