/*
 * Tests the data-file layer. decodeTextLines turns raw bytes into lines, cutAt splits a line, and
 * readTextLines loads a file relative to a Kit and refuses anything that is not a plain readable
 * file. The tests also cover DataProblem's message and quoted, which puts a teacher's text into a
 * message. readTextLines runs on a stored windows-1253 file and on files built at run time in a
 * temporary folder, including named pipes and links made with mkfifo and QFile::link. Every failed
 * read must return no lines and a problem that names the file by its kit-relative path.
 */
#include "core/datafile.h"
#include "core/modules.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
// Produces the bytes an editor using the old Greek code page would store, through Qt's
// windows-1253 encoder.
QByteArray greek1253(const QString &text)
{
    QStringEncoder encoder("windows-1253");
    return encoder.encode(text);
}
} // namespace

// Teachers edit these files with whatever editor they have: the reader must get the same lines
// from the old Greek code page and from UTF-8, with any line end, and never trim.
class TestDataFile : public QObject
{
    Q_OBJECT
private slots:
    void decodeLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<QStringList>("expected");
        const QStringList greek = {QStringLiteral("ΜΗΛΟ=Φρούτο"), QStringLiteral("ΨΩΜΙ=Αλεύρι")};
        // The same two lines are expected from windows-1253, from UTF-8 with or without a mark,
        // and from each line end. An encoding guessed wrongly fails at least one of these rows.
        QTest::newRow("windows-1253 with CR LF")
            << greek1253(QStringLiteral("ΜΗΛΟ=Φρούτο\r\nΨΩΜΙ=Αλεύρι\r\n")) << -1 << greek;
        QTest::newRow("last line without an end")
            << greek1253(QStringLiteral("ΜΗΛΟ=Φρούτο\r\nΨΩΜΙ=Αλεύρι")) << -1 << greek;
        QTest::newRow("UTF-8 without byte-order mark")
            << QStringLiteral("ΜΗΛΟ=Φρούτο\nΨΩΜΙ=Αλεύρι\n").toUtf8() << -1 << greek;
        QTest::newRow("UTF-8 with byte-order mark")
            << QByteArray("\xEF\xBB\xBF") + QStringLiteral("ΜΗΛΟ=Φρούτο\r\nΨΩΜΙ=Αλεύρι").toUtf8()
            << -1 << greek;
        QTest::newRow("lone CR ends a line too")
            << greek1253(QStringLiteral("ΜΗΛΟ=Φρούτο\rΨΩΜΙ=Αλεύρι")) << -1 << greek;
        // Here "a\r\n\r\nb\r\n\r\n" gives four lines: each line end closes one line, and nothing
        // after the final one adds an empty line. Likewise a lone "\r\n" gives one empty line.
        QTest::newRow("empty lines are kept as lines")
            << QByteArray("a\r\n\r\nb\r\n\r\n") << -1 << QStringList{"a", "", "b", ""};
        QTest::newRow("blanks and tabs are not trimmed")
            << QByteArray(" a = b \t\r\n") << -1 << QStringList{" a = b \t"};
        // A limit of 2 on four lines returns the first two. A limit of 10 on a two-line file
        // returns both, the last having no line end.
        QTest::newRow("line limit stops reading")
            << QByteArray("1\r\n2\r\n3\r\n4\r\n") << 2 << QStringList{"1", "2"};
        QTest::newRow("limit larger than the file")
            << QByteArray("1\r\n2") << 10 << QStringList{"1", "2"};
        QTest::newRow("empty file has no lines") << QByteArray() << -1 << QStringList{};
        QTest::newRow("single line end is one empty line")
            << QByteArray("\r\n") << -1 << QStringList{""};
        // Composing turns "η" plus a combining acute into "ή", and "ϊ" plus a combining acute into
        // "ΐ", so later comparisons see one character each.
        QTest::newRow("decomposed UTF-8 is read composed")
            << QStringLiteral("Μη\u0301λο=ϊ\u0301").toUtf8() << -1
            << QStringList{QStringLiteral("Μήλο=ΐ")};
        // The encoding is judged line by line: the first line is UTF-8, the second windows-1253,
        // and both come out as written.
        QTest::newRow("UTF-8 with a Windows-1253 line appended: each line as written")
            << QStringLiteral("ΜΗΛΟ=Φρούτο\n").toUtf8() + greek1253(QStringLiteral("ΨΩΜΙ=Αλεύρι"))
            << -1 << greek;
        // The UTF-8 mark is dropped even when the lines after it turn out to be windows-1253.
        QTest::newRow("the UTF-8 mark before Windows-1253 lines is no text")
            << QByteArray("\xEF\xBB\xBF") + greek1253(QStringLiteral("ΜΗΛΟ=Φρούτο\r\nΨΩΜΙ=Αλεύρι"))
            << -1 << greek;
        // These bytes fail strict UTF-8 checking, so the line is read as windows-1253 with one
        // character per byte.
        QTest::newRow("an overlong form or a surrogate is no UTF-8")
            << QByteArray("\xE0\x80\xAF\xED\xA0\x80") << -1
            << QStringList{QStringLiteral("ΰ€―ν\u00A0€")};
        QTest::newRow("final sigma and accented capitals in 1253")
            << greek1253(QStringLiteral("Άλας=ός")) << -1 << QStringList{QStringLiteral("Άλας=ός")};
    }
    void decodeLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, maxLines);
        QFETCH(QStringList, expected);
        QCOMPARE(decodeTextLines(bytes, maxLines), expected);
    }

    void cutsAtEverySeparator_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("word and hint") << "ΑΒΓ=x" << QStringList{"ΑΒΓ", "x"};
        QTest::newRow("two separators give three pieces")
            << "ΑΒΓ=x=y" << QStringList{"ΑΒΓ", "x", "y"};
        QTest::newRow("no separator is one piece") << "ΑΒΓ" << QStringList{"ΑΒΓ"};
        QTest::newRow("empty pieces are kept") << "=x=" << QStringList{"", "x", ""};
        // cutAt keeps the blanks on both sides of each piece, so " a = b " gives " a " and " b ".
        QTest::newRow("blanks stay") << " a = b " << QStringList{" a ", " b "};
    }
    void cutsAtEverySeparator()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, expected);
        QCOMPARE(cutAt(line, QLatin1Char('=')), expected);
    }

    void readsAFileBesideTheProgram()
    {
        // The stored file comes back line by line with its comment line included, so readTextLines
        // itself skips nothing.
        const TextLines file = readTextLines(Kit(QStringLiteral(DIATROFI_TEST_DATA)),
                                             QStringLiteral("files/cp1253.txt"));
        QVERIFY(file.ok());
        QCOMPARE(file.lines,
                 (QStringList{QStringLiteral("# σχόλιο"), QStringLiteral("ΜΗΛΟ=Κόκκινο φρούτο"),
                              QStringLiteral("ΨΩΜΙ=Από αλεύρι")}));
    }

    void problemsNameTheFile_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("missing file") << "missing";
        QTest::newRow("a folder where the file should be") << "folder";
        QTest::newRow("file too large to be a data file") << "huge";
        QTest::newRow("a named pipe: refused at once, never waited on") << "fifo";
        QTest::newRow("a link to a named pipe") << "link to fifo";
        QTest::newRow("a dangling link") << "dangling link";
    }
    void problemsNameTheFile()
    {
        QFETCH(QString, setup);
        QTemporaryDir kit;
        QVERIFY(kit.isValid());
        QDir(kit.path()).mkpath(QStringLiteral("files"));
        const QString path = kit.path() + QStringLiteral("/files/limata.txt");
        if (setup == QLatin1String("folder")) {
            QDir(kit.path()).mkpath(QStringLiteral("files/limata.txt"));
        } else if (setup == QLatin1String("huge")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Resizing to one byte over MaxDataFileBytes makes the file just too large without
            // writing any data.
            QVERIFY(f.resize(MaxDataFileBytes + 1));
        } else if (setup == QLatin1String("fifo")) {
            // Opening a named pipe for reading can block until a writer appears. Together with the
            // timer below, this row proves the reader refuses the pipe instead of opening it.
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (setup == QLatin1String("link to fifo")) {
            const QString pipe = kit.path() + QStringLiteral("/pipe");
            QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
            // The path itself is a link, so the reader must see through it to the pipe behind it.
            QVERIFY(QFile::link(pipe, path));
        } else if (setup == QLatin1String("dangling link")) {
            // The link points at a path that never exists, so the file is named as present yet
            // cannot be opened.
            QVERIFY(QFile::link(kit.path() + QStringLiteral("/nowhere"), path));
        }
        QElapsedTimer clock;
        clock.start();
        const TextLines file = readTextLines(Kit(kit.path()), QStringLiteral("files/limata.txt"));
        // Any setup that made the reader wait on a pipe would exceed this one-second bound.
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(!file.ok());
        QVERIFY(file.lines.isEmpty());
        QCOMPARE(file.problem->file, QStringLiteral("files/limata.txt"));
        QVERIFY(file.problem->message().contains(QStringLiteral("«files/limata.txt»")));
        // The message must state the limit, worded as "4 MiB".
        if (setup == QLatin1String("huge")) // and says how large a data file may be
            QVERIFY2(file.problem->what.contains(QStringLiteral("4 MiB")),
                     qPrintable(file.problem->what));
    }

    // An editor's "Unicode" is UTF-16: the file is named as such, not read as lines of nonsense.
    void utf16IsNamedAsSuch_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf16");
        const QString text = QStringLiteral("ΜΗΛΟ=Φρούτο\r\nΨΩΜΙ=Αλεύρι\r\n");
        // Copies QString's UTF-16 code units as they sit in memory, which the rows treat as
        // little-endian. The loop then swaps each byte pair to get big-endian.
        QByteArray littleEndian(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        QByteArray bigEndian = littleEndian;
        for (qsizetype i = 0; i + 1 < bigEndian.size(); i += 2)
            std::swap(bigEndian[i], bigEndian[i + 1]);
        QTest::newRow("little-endian with mark") << QByteArray("\xFF\xFE") + littleEndian << true;
        QTest::newRow("big-endian without mark") << bigEndian << true;
        // Plain Latin text in UTF-16 has a zero every other byte, so it must be recognised even
        // without a mark.
        QTest::newRow("Latin text without mark") << QByteArray("A\0B\0=\0x\0\r\0\n\0", 12) << true;
        QTest::newRow("windows-1253") << greek1253(text) << false;
        QTest::newRow("UTF-8") << text.toUtf8() << false;
    }
    void utf16IsNamedAsSuch()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf16);
        QTemporaryDir kit;
        QDir(kit.path()).mkpath(QStringLiteral("files"));
        QFile file(kit.path() + QStringLiteral("/files/gnosis.txt"));
        // A short write fails the test here, before any reading takes place.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        const TextLines read = readTextLines(Kit(kit.path()), QStringLiteral("files/gnosis.txt"));
        // A UTF-16 file must fail with a problem naming UTF-16. Every other encoding must read as
        // the two lines.
        QCOMPARE(!read.ok(), utf16);
        if (utf16)
            QVERIFY(read.problem->what.contains(QStringLiteral("UTF-16")));
        else
            QCOMPARE(read.lines.size(), 2);
    }

    void problemMessageNamesTheLine()
    {
        const DataProblem problem{QStringLiteral("files/gnosis.txt"), 4,
                                  QStringLiteral("λείπει η απάντηση.")};
        // The message puts the path in «» and gives the line number before the reason.
        QCOMPARE(
            problem.message(),
            QStringLiteral("Πρόβλημα στο αρχείο «files/gnosis.txt», γραμμή 4: λείπει η απάντηση."));
        // A picture named with the program's backslash is shown with "/" on every system.
        QVERIFY(DataProblem({QStringLiteral("files\\a.bmp"), 0, QString()})
                    .message()
                    .contains(QStringLiteral("«files/a.bmp»")));
    }

    // A teacher's text in a message: never longer than a line, never cut at a NUL or broken.
    void quotingATeachersText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a short text whole") << "ΜΗΛΟ"
                                            << "«ΜΗΛΟ»";
        // A long text is cut to QuotedLength characters and ends with an ellipsis inside the
        // quotes.
        QTest::newRow("a 1 MB name: its first 40 characters")
            << QString(1 << 20, QLatin1Char('a'))
            << "«" + QString(QuotedLength, QLatin1Char('a')) + "…»";
        // Control characters become their visible symbols, so a NUL cannot end the message and
        // line ends cannot break it.
        QTest::newRow("a NUL, a tab and line ends shown as symbols")
            << QStringLiteral("ΜΗ") + QChar(0) + QStringLiteral("Λ\tΟ\r\n") << "«ΜΗ␀Λ␉Ο␍␊»";
        QTest::newRow("a direction override shown by its code, not obeyed")
            << QStringLiteral("ορφ\u202Eκόκ") << "«ορφ[U+202E]κόκ»";
        // The emoji is two UTF-16 units and starts at unit QuotedLength - 1, so cutting at
        // QuotedLength would split it. The whole emoji is dropped instead, leaving QuotedLength -
        // 1 letters.
        QTest::newRow("never half a character at the cut")
            << QString(QuotedLength - 1, QLatin1Char('a')) + QStringLiteral("😀b")
            << "«" + QString(QuotedLength - 1, QLatin1Char('a')) + "…»";
    }
    void quotingATeachersText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(quoted(text), shown);
    }
};

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
