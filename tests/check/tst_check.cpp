/*
 * Runs the built checker as a separate process and judges it only by its exit code, its standard
 * output split into lines, and its standard error. Two helpers support the tests. check starts the
 * program with the given arguments and environment and collects its output once it ends. picture
 * fills an image with one colour and saves it as a BMP in a TestKit's files folder. The tests
 * cover the shipped kit (as built, and with its files folder behind a symbolic link), a TestKit
 * broken on purpose and compared line by line, and a folder that is no kit together with --help.
 */
#include "shell/pages.h"
#include "testkit.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

// diatrofi-check as whoever prepares content runs it: on the shipped kit, on a kit broken in
// every way a teacher might break it, and on a folder that is no kit.
class TestCheck : public QObject
{
    Q_OBJECT

    struct Run
    {
        // Stays -1 when the program does not end in time, so a hang fails every comparison against
        // 0, 1 or 2.
        int exitCode = -1;
        // Empty lines are dropped, so each element is one reported line, with the summary last.
        QStringList out;
        QString err;
    };

    // DIATROFI_CHECK is the checker's path, fixed at build time. The environment parameter lets a
    // test change the image loader's limits for that run only.
    static Run
    check(const QStringList &arguments,
          const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(DIATROFI_CHECK), arguments);
        Run run;
        // After 30 seconds the run is given up, and the Run comes back with exit code -1 and no
        // output.
        if (!process.waitForFinished(30000))
            return run;
        run.exitCode = process.exitCode();
        run.out = QString::fromUtf8(process.readAllStandardOutput())
                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    // Returns whether the save succeeded, so every call sits inside QVERIFY. The default colour is
    // also the fill of l2.bmp below, so pictures made here match it wherever no change is drawn.
    static bool picture(const TestKit &kit, const QString &name, QSize size,
                        QRgb colour = 0xff80c080)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image.save(kit.filePath(QStringLiteral("files/") + name), "BMP");
    }

private slots:
    // false checks the built kit in place; true checks a copy whose files folder is a symbolic
    // link back to the built one.
    void theShippedKitIsClean_data()
    {
        QTest::addColumn<bool>("filesLinked");
        QTest::newRow("as built") << false;
        // As a package may lay it out: /opt/diatrofi/files -> /var/lib/diatrofi/files.
        QTest::newRow("its files folder a link to the folder elsewhere") << true;
    }
    void theShippedKitIsClean()
    {
        QFETCH(bool, filesLinked);
        // Used only when filesLinked is set. Because QVERIFY's condition short-circuits, nothing
        // is copied or linked otherwise.
        QTemporaryDir linked;
        const QDir built(QStringLiteral(DIATROFI_KIT_DIR));
        for (const QString &entry : built.entryList(QDir::Files))
            QVERIFY(!filesLinked || QFile::copy(built.filePath(entry), linked.filePath(entry)));
        QVERIFY(!filesLinked || QFile::link(built.filePath("files"), linked.filePath("files")));
        // A clean kit gives exit code 0 and exactly one line, the no-problem summary.
        const Run run = check({filesLinked ? linked.path() : built.path()});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.size(), 1);
        QVERIFY2(run.out[0].startsWith(QStringLiteral("Κανένα πρόβλημα")), qPrintable(run.out[0]));
    }

    void everyProblemOfABrokenKitOnALineOfItsOwn()
    {
        TestKit kit;
        const auto page = [&](const QString &name, const QByteArray &body) {
            return kit.writeBytes(name, "<html><head><meta charset=\"utf-8\"></head>\n" + body +
                                            "\n</html>\n");
        };
        // Every kit page except about.html is written, which yields the single "about.html"
        // not-found line.
        for (const QString &name : kitPages())
            if (name != QLatin1String("about.html"))
                QVERIFY(page(name, "<p>σελίδα</p>"));
        // bg.bmp is written below at 8 × 8, so this reference must give no line.
        QVERIFY(kit.writeBytes(QStringLiteral("style.css"),
                               "body { background: url(files/bg.bmp); }\n"));
        QVERIFY(page(QStringLiteral("startup.html"),
                     "<link rel=\"stylesheet\" href=\"style.css\">\n"
                     "<img src=\"files\">\n"
                     "<a href=\"../../etc/passwd\">x</a> <a href='http://example.org/'>y</a>\n"
                     "<img src=\"files/a.bmp#top\"> <a href=\"#top\">z</a>"));
        const auto greek = [&](const QString &name, const QString &text) {
            return kit.writeGreek(QStringLiteral("files/") + name, text);
        };
        // Texts too long for their labels, even where the hint would be drawn smaller.
        const QString hint = QString("πολύ μεγάλη βοήθεια ").repeated(10);
        const QString answer = QString("απάντηση ").repeated(20);
        // limata.txt lines: 2 lacks "=", 3 has a space at position 5, 4 has a hint too long even
        // when shrunk (a warning), 5 holds U+0000 at position 3, and 6 is 2000 letters plus "=x",
        // which is 2002 characters against the limit of 1000.
        QVERIFY(greek("limata.txt", "ΜΗΛΟ=φρούτο\r\nΜΗΛΟ\r\nΜήλο 2=κενό\r\nΑΧΛΑΔΙ=" + hint +
                                        "\r\nΜΗ" + QChar(0) + "ΛΟ=x\r\n" + QString(2000, u'Α') +
                                        "=x\r\n"));
        QVERIFY(greek("gnosis.txt", "Ερώτηση;|α|β|γ|1\r\nΕρώτηση;|α|β|γ|4\r\n" +
                                        QString("Ερώτηση ").repeated(100) + "|α|" + answer +
                                        "|γ|1\r\n|α|β|γ|2\r\nΕρώτηση;| |β|γ|1\r\n"));
        // A line added by an editor that writes UTF-8 to a file in the Greek code page.
        QVERIFY(
            kit.writeBytes(QStringLiteral("files/lexis.txt"),
                           QStringEncoder("windows-1253")
                                   .encode(QStringLiteral("ΜΗΛΟ\r\n\r\nΑΒΓΔΕΖΗΘΙΚ\r\nΨΩ ΜΙ\r\n")) +
                               QStringLiteral("ΨΩΜΙ\r\n").toUtf8()));
        QVERIFY(greek("puzzle.txt", "a.bmp\r\nmissing.bmp\r\n" + QString(300, u'α') +
                                        "\r\nphoto.jpg\r\nA.BMP. \r\n" + "Φρούτα.bmp\r\n" +
                                        QString("a.bmp\r\n").repeated(5)));
        QVERIFY(greek("diff.txt", "r.bmp|l.bmp|50|50|0|0|0|0|0|0|0|0|1|3\r\n"
                                  "r.bmp|l2.bmp|50|50|0|0|0|0|0|0|0|0|1|3\r\n"
                                  "r.bmp|gone.bmp|50|50|0|0|0|0|0|0|0|0|1|3\r\n"
                                  "r.bmp|l.bmp|50|50|0|0|0|0|0|0|0|0|1|x\r\n"
                                  "r.bmp|../style.css|50|50|0|0|0|0|0|0|0|0|1|3\r\n"
                                  "r.bmp|l" +
                                      QString(QChar(0)) +
                                      ".bmp|50|50|0|0|0|0|0|0|0|0|1|3\r\n"
                                      "r.bmp|out.bmp|50|50|0|0|0|0|0|0|0|0|1|3\r\n"));
        // A link out of this kit's files folder, to a real picture, so only its target's place is
        // faulted.
        QVERIFY(QFile::link(QStringLiteral(DIATROFI_KIT_DIR "/files/frouta.bmp"),
                            kit.filePath(QStringLiteral("files/out.bmp"))));
        // kr2.bmp alone is 100 × 100; the expected output warns of it against 640 × 480. kr5 and
        // kr6 are overwritten below.
        for (int n = 1; n <= 6; ++n)
            QVERIFY(picture(kit, QStringLiteral("kr%1.bmp").arg(n),
                            n == 2 ? QSize(100, 100) : QSize(640, 480)));
        // A named pipe, reported as a special file rather than read as a picture.
        QVERIFY(kit.makePipe(QStringLiteral("files/kr7.bmp")));
        // A PNG cut short in place of kr6.bmp: its header reads, its rows do not.
        QImage png(640, 480, QImage::Format_RGB32);
        png.fill(Qt::white);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(png.save(&buffer, "PNG"));
        // Half a PNG, so the size check sees a file that ends before its data.
        QVERIFY(kit.writeBytes(QStringLiteral("files/kr6.bmp"), bytes.left(bytes.size() / 2)));
        // A PNG whole but for its garbled rows in place of kr5.bmp, which libpng decries.
        for (qsizetype i = bytes.indexOf("IDAT") + 16; i < bytes.size() - 24; ++i)
            bytes[i] = char(bytes[i] ^ 0x5a);
        // Each byte from 16 past the "IDAT" tag to 24 before the end is XORed with 0x5a. This
        // leaves the header and the last chunks intact but the compressed rows unreadable, so only
        // a real decode finds it.
        QVERIFY(kit.writeBytes(QStringLiteral("files/kr5.bmp"), bytes));
        // Stored decomposed, as a Mac names files; the data file names it composed.
        QVERIFY(picture(kit, QStringLiteral("Φρούτα.bmp").normalized(QString::NormalizationForm_D),
                        {280, 280}));
        // A phone's photograph, under the loader's limit only at the size the puzzle reads it.
        QImage photo(1200, 900, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        QVERIFY(photo.save(kit.filePath(QStringLiteral("files/photo.jpg")), "JPEG"));
        QProcessEnvironment smallLimit = QProcessEnvironment::systemEnvironment();
        // Qt reads QT_IMAGEIO_MAXALLOC in megabytes. At 32 bits a pixel, 1200 × 900 needs
        // 4,320,000 bytes, over 2 MiB, while 280 × 280 needs 313,600 bytes. So photo.jpg loads
        // only at the puzzle's size, and the expected output gives just a size warning.
        smallLimit.insert(QStringLiteral("QT_IMAGEIO_MAXALLOC"), QStringLiteral("2"));
        QVERIFY(picture(kit, QStringLiteral("a.bmp"), {280, 280}));
        QVERIFY(picture(kit, QStringLiteral("bg.bmp"), {8, 8}));
        QVERIFY(picture(kit, QStringLiteral("r.bmp"), {300, 300}));
        QVERIFY(picture(kit, QStringLiteral("l.bmp"), {300, 300}));
        // A change drawn 12 pixels beside its listed place: most of it beyond a press's reach.
        QImage offCentre(300, 300, QImage::Format_RGB32);
        offCentre.fill(0xff80c080);
        for (int y = 45; y <= 55; ++y)
            for (int x = 57; x <= 67; ++x)
                offCentre.setPixel(x, y, 0xffff0000);
        // An 11 × 11 red square centred on (62, 50), 12 pixels right of the listed (50, 50), so
        // most of the change lies beyond the 9-pixel reach the warning names.
        QVERIFY(offCentre.save(kit.filePath(QStringLiteral("files/l2.bmp")), "BMP"));

        const Run run = check({kit.path()}, smallLimit);
        // The checker's standard error must stay empty; even the loader's own complaints about kr5
        // must not leak through.
        QCOMPARE(run.err, QString()); // nothing but its own lines
        // Exit code 1 means problems were found, 2 (below) means the folder could not be checked,
        // and 0 means clean.
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(
            run.out,
            (QStringList{
                "startup.html:3: ο σύνδεσμος «files» οδηγεί σε φάκελο, όχι σε αρχείο.",
                "startup.html:4: ο σύνδεσμος «../../etc/passwd» οδηγεί έξω από τον φάκελο του "
                "προγράμματος.",
                "startup.html:4: ο σύνδεσμος «http://example.org/» οδηγεί έξω από τον φάκελο του "
                "προγράμματος.",
                "about.html: η σελίδα δεν βρέθηκε.",
                "files/limata.txt:2: λείπει το «=» ανάμεσα στη λέξη και τη βοήθεια.",
                "files/limata.txt:3: η λέξη «Μήλο 2» έχει κενό στη θέση 5· μόνο ελληνικά "
                "γράμματα μπαίνουν στο παιχνίδι.",
                "files/limata.txt:5: η λέξη έχει αόρατο χαρακτήρα (U+0000) στη θέση 3· μόνο "
                "ελληνικά γράμματα μπαίνουν στο παιχνίδι.",
                "files/limata.txt:6: η γραμμή έχει 2002 χαρακτήρες, πολύ περισσότερους από όσους "
                "χρησιμοποιεί ποτέ το παιχνίδι (ως 1000)· παραλείπεται.",
                "files/kr5.bmp: η εικόνα δεν μπορεί να διαβαστεί.",
                "files/kr6.bmp: η εικόνα είναι κομμένη: το αρχείο τελειώνει πριν από το τέλος της.",
                "files/kr7.bmp: δεν είναι κανονικό αρχείο αλλά ειδικό αρχείο του συστήματος "
                "(σωλήνωση ή συσκευή).",
                "files/gnosis.txt:2: η σωστή απάντηση «4» δεν είναι 1, 2 ή 3, οπότε η ερώτηση δεν "
                "θα απαντιόταν ποτέ σωστά και παραλείπεται.",
                "files/lexis.txt:2: κενή γραμμή: μια κενή λέξη δεν θα βρισκόταν ποτέ.",
                "files/lexis.txt:3: η λέξη «ΑΒΓΔΕΖΗΘΙΚ» έχει 10 γράμματα· στο ταμπλό χωράνε ως 9.",
                "files/lexis.txt:4: η λέξη «ΨΩ ΜΙ» έχει κενό στη θέση 3· μόνο ελληνικά γράμματα "
                "μπαίνουν στο παιχνίδι.",
                "files/puzzle.txt:2: η εικόνα «missing.bmp» δεν βρέθηκε.",
                "files/puzzle.txt:3: το όνομα της εικόνας «" + QString(40, u'α') +
                    "…» είναι μακρύτερο από όσο μπορεί να είναι ένα όνομα αρχείου (255 "
                    "χαρακτήρες)· η γραμμή παραλείπεται.",
                "files/puzzle.txt:11: διαβάζονται μόνο οι πρώτες 10 γραμμές· αυτή και όσες "
                "ακολουθούν (1 συνολικά) δεν μπαίνουν στο παιχνίδι.",
                "files/diff.txt:3: η εικόνα «gone.bmp» δεν βρέθηκε.",
                "files/diff.txt:4: οι προσπάθειες («x») δεν είναι ακέραιος αριθμός από -32768 ως "
                "32767· το ζεύγος παραλείπεται.",
                "files/diff.txt:5: η εικόνα «../style.css» βρίσκεται έξω από τον φάκελο files του "
                "προγράμματος· μόνο εικόνες μέσα σε αυτόν μπαίνουν στο παιχνίδι, ώστε ο φάκελος να "
                "δουλεύει και σε άλλον υπολογιστή.",
                "files/diff.txt:6: η εικόνα «l␀.bmp» δεν βρέθηκε.",
                "files/diff.txt:7: η εικόνα «out.bmp» είναι σύνδεσμος προς αρχείο έξω από τον "
                "φάκελο files του προγράμματος· μόνο εικόνες μέσα σε αυτόν μπαίνουν στο παιχνίδι, "
                "ώστε ο φάκελος να δουλεύει και σε άλλον υπολογιστή.",
                "files/diff.txt:1: οι εικόνες δεν διαφέρουν κοντά στη διαφορά 1 (50, 50).",
                "files/kr2.bmp: προειδοποίηση: η εικόνα είναι 100 × 100 αντί για 640 × 480.",
                "files/lexis.txt: προειδοποίηση: το αρχείο έχει γραμμές σε δύο κωδικοποιήσεις: σε "
                "UTF-8 η γραμμή 5 και σε Windows-1253 οι γραμμές 1, 3–4· το πρόγραμμα διαβάζει "
                "κάθε γραμμή όπως είναι γραμμένη, άλλα προγράμματα όμως θα δείξουν κάποιες "
                "ακαταλαβίστικες· αποθηκεύστε όλο το αρχείο σε μία κωδικοποίηση.",
                "files/puzzle.txt:5: προειδοποίηση: το όνομα «A.BMP. » διαφέρει από το αρχείο "
                "«files/a.bmp» σε κεφαλαία και πεζά ή σε κενά και τελείες στο τέλος· βρίσκεται, "
                "όπως στα Windows, αλλά καλύτερα να γραφτεί ακριβώς όπως το αρχείο.",
                "files/puzzle.txt:6: προειδοποίηση: το αρχείο «Φρούτα.bmp» έχει στο όνομά του "
                "τους τόνους χωριστά από τα γράμματα, όπως γράφει τα ονόματα ένας Mac· βρίσκεται, "
                "αλλά καλύτερα να μετονομαστεί, γράφοντας ξανά το όνομα.",
                "files/puzzle.txt:4: προειδοποίηση: η εικόνα «photo.jpg» είναι 1200 × 900 αντί "
                "για 280 × 280.",
                "files/diff.txt:2: προειδοποίηση: οι εικόνες διαφέρουν γύρω από τη διαφορά 1 "
                "(50, 50) κυρίως πάνω από 9 εικονοστοιχεία μακριά της, όπου ένα πάτημα δεν τη "
                "βρίσκει· ένα παιδί που πατά την αλλαγή που βλέπει μάλλον θα αστοχήσει.",
                "files/limata.txt:4: προειδοποίηση: η βοήθεια «" + hint.left(40) +
                    "…» δεν χωράει ολόκληρη στη γραμμή της, ούτε με μικρότερα γράμματα.",
                "files/gnosis.txt:3: προειδοποίηση: η ερώτηση δεν χωράει ολόκληρη στο πλαίσιό της.",
                "files/gnosis.txt:3: προειδοποίηση: η απάντηση B «" + answer.left(40) +
                    "…» δεν χωράει ολόκληρη στο πλαίσιό της.",
                "files/gnosis.txt:4: προειδοποίηση: η ερώτηση είναι κενή· το παιδί θα δει μόνο τις "
                "απαντήσεις.",
                "files/gnosis.txt:5: προειδοποίηση: η σωστή απάντηση (Α) είναι κενή· το παιδί θα "
                "έπρεπε να διαλέξει ένα κενό κουτί.",
                "files/gnosis.txt:5: προειδοποίηση: η ίδια ερώτηση υπάρχει ήδη στη γραμμή 1.",
                "24 προβλήματα και 12 προειδοποιήσεις στον φάκελο «" + kit.path() + "».",
            }));
    }

    void aFolderThatIsNoKitAndHelp()
    {
        // /proc/self exists but is no kit: nothing goes to standard output and the reason goes to
        // standard error.
        const Run run = check({QStringLiteral("/proc/self")});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY(run.err.contains(QStringLiteral("δεν είναι φάκελος του προγράμματος")));
        // --help succeeds and prints the usage on standard output.
        const Run help = check({QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.first().startsWith(QStringLiteral("Χρήση: diatrofi-check")));
    }
};

QTEST_GUILESS_MAIN(TestCheck)
#include "tst_check.moc"
