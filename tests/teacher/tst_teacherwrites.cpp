// Every file the workshop writes, when the disk refuses part of it: what was there stays whole,
// nothing half written is left behind, and the reason is the disk's, in Greek.

#include "filesizelimit.h"
#include "scriptedrandom.h"
#include "teacher/model/gamefile.h"
#include "teacher/pictures/picturefiles.h"
#include "teacher/worksheets/worksheets.h"
#include "testkit.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// Each line is a word=hint entry with its index in the hint, so every line differs; eighty of them
// make the data file long enough for the size limits below to bite.
QStringList hangmanLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("ΜΗΛΟ=Φρούτο %1").arg(i);
    return lines;
}

} // namespace

class TestTeacherWrites : public QObject
{
    Q_OBJECT
private slots:
    void refusedWrite_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("fullDisk"); // a real full filesystem, or a file-size limit
        QTest::addColumn<QString>("because");
        const QString tooLarge = QStringLiteral("μέγεθος");
        QTest::newRow("data file past the size limit: file and .bak whole, edits kept")
            << "data file" << false << tooLarge;
        QTest::newRow(".bak past the size limit: the earlier .bak and the file whole")
            << ".bak" << false << tooLarge;
        QTest::newRow("worksheet PDF past the size limit: the earlier PDF whole")
            << "pdf" << false << tooLarge;
        QTest::newRow("puzzle picture past the size limit: no file left")
            << "picture" << false << tooLarge;
        QTest::newRow("data file on a full disk: the disk is full")
            << "data file" << true << QStringLiteral("δεν υπάρχει χώρος στον δίσκο");
    }
    // Lays down a data file, its .bak and an earlier PDF, makes one write fail, then checks that
    // all three and the folder listing are as they were.
    void refusedWrite()
    {
        QFETCH(QString, what);
        QFETCH(bool, fullDisk);
        QFETCH(QString, because);
        TestKit kit;
        const QString files = kit.filePath(QStringLiteral("files"));
        const QByteArray mountPoint = QFile::encodeName(files);
        // A full-disk row mounts a 64k tmpfs over the files folder; mounting needs privileges, so
        // when it fails the row is skipped with strerror's reason.
        if (fullDisk && mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP(qPrintable(QStringLiteral("a full disk is a tmpfs, which this user cannot "
                                            "mount: %1")
                                 .arg(QString::fromLocal8Bit(std::strerror(errno)))));
        // The guard detaches the tmpfs on every way out, including a QVERIFY that returns early;
        // MNT_DETACH lets it go even while a file in it is still open.
        const auto unmount = qScopeGuard([&] {
            if (fullDisk)
                umount2(mountPoint.constData(), MNT_DETACH);
        });
        const QString limata = kit.filePath(QStringLiteral("files/limata.txt"));
        // The data file has CRLF endings and eighty lines, the .bak LF and three, so their old
        // contents differ and the .bak check below can tell which one was kept.
        QVERIFY(kit.writeGreek(QStringLiteral("files/limata.txt"),
                               hangmanLines(80).join("\r\n") + "\r\n"));
        QVERIFY(kit.writeGreek(QStringLiteral("files/limata.txt.bak"), hangmanLines(3).join("\n")));
        QVERIFY(kit.writeBytes(QStringLiteral("files/fyllo.pdf"), "%PDF-1.4 an earlier sheet\n"));
        // Snapshots taken before any write; every comparison after the write is against these.
        const QByteArray old = readAll(limata);
        const QByteArray oldBackup = readAll(limata + QStringLiteral(".bak"));
        const QStringList before = QDir(files).entryList(QDir::Files);
        // The inserted row leaves the file modified, so save has something to write and the edit
        // must still be pending after the failure.
        GameFile file = GameFile::open(kit.path(), *CatalogueGame(QStringLiteral("kremala")));
        file.insertRow(0, {QStringLiteral("Καρότο"), QStringLiteral("Λαχανικό, πορτοκαλί")});
        ScriptedRandom random;
        const Worksheets sheets =
            PrepareWorksheets(QStringLiteral("kremala"), hangmanLines(80), 1, random);
        QImage picture(280, 280, QImage::Format_RGB32);
        picture.fill(Qt::white);
        // Writes 512-byte chunks unbuffered until write returns 0 or -1, leaving the tmpfs with no
        // room; the filler is taken out of the listing later.
        if (fullDisk) {
            QFile filler(QDir(files).filePath(QStringLiteral("filler")));
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            while (filler.write(QByteArray(512, 'x')) > 0) {
            }
        }

        // The inner block ends the FileSizeLimit before anything is read back, so the limit covers
        // only the refused write.
        QString why;
        {
            // The .bak row's limit stops the copy of the file as it was; the others' let it
            // through and stop what is longer.
            const FileSizeLimit limit(fullDisk         ? RLIM_INFINITY
                                      : what == ".bak" ? old.size() - 10
                                                       : old.size() + 10);
            if (what == "data file" || what == ".bak") {
                const GameFile::SaveResult result = file.save();
                QCOMPARE(result.status, GameFile::SaveStatus::Failed);
                why = result.why;
            } else if (what == "pdf") {
                // A missing reason becomes an empty string, which fails the contains check below.
                why = WriteWorksheetPdf(QDir(files).filePath(QStringLiteral("fyllo.pdf")), sheets,
                                        true)
                          .value_or(QString());
            } else {
                why = WriteNewPicture(picture, files, QStringLiteral("eikona1.bmp"))
                          .value_or(QString());
            }
        }
        QVERIFY2(why.contains(because), qPrintable(why));
        QCOMPARE(readAll(limata), old);
        // The data-file row expects the .bak to be the old file, copied before the refused write;
        // the .bak row expects the earlier .bak untouched.
        if (!fullDisk)
            QCOMPARE(readAll(limata + QStringLiteral(".bak")),
                     what == "data file" ? old : oldBackup);
        QCOMPARE(readAll(QDir(files).filePath(QStringLiteral("fyllo.pdf"))),
                 QByteArray("%PDF-1.4 an earlier sheet\n"));
        // Any temporary or half-written file left in the folder shows here as an extra name.
        QStringList after = QDir(files).entryList(QDir::Files);
        after.removeOne(QStringLiteral("filler"));
        QCOMPARE(after, before);
        // The inserted row is still held in memory after the failed save.
        QVERIFY(file.isModified());
    }
};

QTEST_MAIN(TestTeacherWrites)
#include "tst_teacherwrites.moc"
