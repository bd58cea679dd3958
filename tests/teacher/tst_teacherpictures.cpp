/*
 * Tests the teacher's picture tools: finding differences between a right picture and a changed
 * copy, turning imported photos into upright square puzzle pictures, and choosing and writing new
 * picture files without overwriting old ones. Helpers in the anonymous namespace build the inputs:
 * a patterned scene, white patches painted on it, JPEG round trips, and a JPEG that carries an
 * EXIF turn. Each data-driven test has a _data slot that adds rows and a matching slot that
 * fetches the columns, builds the input and checks the result. The shipped pairs are checked
 * against the difference coordinates recorded in their text file.
 */
#include "core/datafile.h"
#include "filesizelimit.h"
#include "games/differences/diffgame.h"
#include "games/differences/paircomparison.h"
#include "teacher/pictures/differencefinder.h"
#include "teacher/pictures/picturefiles.h"
#include "testkit.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QTest>

namespace {

// A picture with edges and gradients everywhere, as a photograph has, for JPEG to blur.
QImage scene()
{
    // The 32-bit format matters, because findsDifferences later rewrites rows of this picture
    // through QRgb pointers.
    QImage image(300, 300, QImage::Format_RGB32);
    // Red rises with x and green with y, while blue alternates between 0 and 160 in 20-pixel
    // checker squares. At (25, 5), for example, x/20 + y/20 = 1, which is odd, so blue is 160.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            image.setPixel(x, y, qRgb(x * 255 / 300, y * 255 / 300, ((x / 20 + y / 20) % 2) * 160));
    return image;
}

// Paints each rectangle white over a fresh scene, so an empty list gives a picture identical to
// the right one.
QImage withChanges(const QList<QRect> &changes)
{
    QImage image = scene();
    QPainter painter(&image);
    for (const QRect &r : changes)
        painter.fillRect(r, QColor(255, 255, 255));
    return image;
}

// Round-trips the image through an in-memory JPEG at the given quality, so the result carries the
// encoder's loss as a saved photo would.
QImage jpegCopy(const QImage &image, int quality = 75)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    image.save(&buffer, "JPEG", quality);
    return QImage::fromData(buffer.data(), "JPEG");
}

// A JPEG of a landscape picture (red top, blue bottom) whose EXIF data says to turn it a
// quarter clockwise to show it.
QByteArray turnedJpeg()
{
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter(&image).fillRect(0, 50, 200, 50, Qt::blue);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    image.save(&buffer, "JPEG", 95);
    const QByteArray tiff("MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 26);
    // The EXIF payload is the "Exif" identifier and two zero bytes, followed by the TIFF block.
    const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
    // The APP1 length field counts its own two bytes and is written big-endian: 6 + 26 + 2 gives
    // 34.
    const quint16 length = quint16(exif.size() + 2);
    QByteArray app1("\xFF\xE1", 2);
    app1 += char(length >> 8);
    app1 += char(length & 0xFF);
    QByteArray jpeg = buffer.data();
    // Offset 2 is just after the start-of-image marker, so the EXIF segment comes before the
    // encoder's own segments.
    return jpeg.insert(2, app1 + exif);
}

} // namespace

class TestTeacherPictures : public QObject
{
    Q_OBJECT
private slots:
    void findsDifferences_data();
    void findsDifferences();
    void shippedPairsAgreeWithTheirLines();
    void importsPhotos_data();
    void importsPhotos();
    void newNamesNeverOverwrite();
};

void TestTeacherPictures::findsDifferences_data()
{
    QTest::addColumn<QList<QRect>>("changes");  // painted white
    QTest::addColumn<QList<QRect>>("mirrored"); // turned over left to right
    QTest::addColumn<double>("brighter");       // the whole copy's brightness times this
    QTest::addColumn<bool>("jpeg");
    QTest::addColumn<int>("quality");  // of the JPEG copy
    QTest::addColumn<double>("scale"); // of the copy, brought to the right one's size
    QTest::addColumn<QList<QPoint>>("centres");
    QTest::addColumn<bool>("withinReach"); // of a press on a centre, or 4 pixels from it
    QTest::addColumn<int>("leftOver");
    QTest::addColumn<QString>("says"); // among the finder's and its places' warnings
    // Five rectangles far enough apart that each should be a region of its own.
    const QList<QRect> five{{40, 40, 20, 20},
                            {200, 30, 30, 16},
                            {120, 140, 12, 24},
                            {30, 230, 26, 26},
                            {230, 220, 40, 30}};
    // The centres of the five rectangles: {40,40,20,20} gives 50,50 and {120,140,12,24} gives
    // 126,152.
    const QList<QPoint> fiveCentres{{50, 50}, {215, 38}, {126, 152}, {43, 243}, {250, 235}};
    const QList<QRect> none;
    const QList<QPoint> nowhere;
    QTest::newRow("five drawn changes give their five centres")
        << five << none << 1.0 << false << 75 << 1.0 << fiveCentres << false << 0 << QString();
    QTest::newRow("five changes in a JPEG copy give the same five")
        << five << none << 1.0 << true << 75 << 1.0 << fiveCentres << false << 0 << QString();
    QTest::newRow("a JPEG copy with no change gives none")
        << none << none << 1.0 << true << 75 << 1.0 << nowhere << false << 0 << QString();
    // Together the rectangles span x 100 to 139 and y 100 to 129, so the joined region's centre is
    // 120,115.
    QTest::newRow("two touching changes are one region")
        << QList<QRect>{{100, 100, 20, 20}, {120, 110, 20, 20}} << none << 1.0 << false << 75 << 1.0
        << QList<QPoint>{{120, 115}} << false << 0 << QString();
    // The two strips cover x 100 to 109 and 111 to 120, with one empty column between them, and
    // are expected as a single place at 110,110.
    QTest::newRow("a change drawn with a gap of a pixel is one region")
        << QList<QRect>{{100, 100, 10, 20}, {111, 100, 10, 20}} << none << 1.0 << false << 75 << 1.0
        << QList<QPoint>{{110, 110}} << false << 0 << QString();
    // Only five places are expected although six patches are painted; the 8-by-8 patch must be the
    // one counted in leftOver.
    QTest::newRow("six changes: the five largest proposed, the smallest left over")
        << (five + QList<QRect>{{150, 260, 8, 8}}) << none << 1.0 << false << 75 << 1.0
        << fiveCentres << false << 1 << QString();
    // withinReach switches the check from 4 pixels to a press's reach, since a flipped patch's
    // middle barely changes and its found centre can drift.
    QTest::newRow("a mirrored patch, unchanged in its middle, is one place a press on it finds")
        << none << QList<QRect>{{125, 125, 40, 40}} << 1.0 << false << 75 << 1.0
        << QList<QPoint>{{145, 145}} << true << 0 << QString();
    // Flipping keeps pixels whose mirrored partner looks the same, so here the change shows near
    // both sides of the patch; the two sides must still come out as one place at 70,190.
    QTest::newRow("a mirrored patch changed only at its two sides, far apart, is one place")
        << none << QList<QRect>{{50, 170, 40, 40}} << 1.0 << false << 75 << 1.0
        << QList<QPoint>{{70, 190}} << true << 0 << QString();
    QTest::newRow("a copy saved at JPEG quality 60 gives none")
        << none << none << 1.0 << true << 60 << 1.0 << nowhere << false << 0 << QString();
    QTest::newRow("a copy 8 % brighter, saved as JPEG, gives none")
        << none << none << 1.08 << true << 75 << 1.0 << nowhere << false << 0 << QString();
    // Only this row differs in size, which sends it through preparePair and is expected to produce
    // the mismatch text.
    QTest::newRow("a copy at 99.5 % of the size gives none and says they do not line up")
        << none << none << 1.0 << false << 75 << 0.995 << nowhere << false << 0
        << QStringLiteral("οι δύο εικόνες δεν ταιριάζουν: ");
    // The 60-by-50 patch's centre is 130,125.
    QTest::newRow("a change far larger than a press reaches is found at its centre, with a warning")
        << QList<QRect>{{100, 100, 60, 50}} << none << 1.0 << false << 75 << 1.0
        << QList<QPoint>{{130, 125}} << false << 0
        << QStringLiteral("το παιδί θα πρέπει να πατήσει κοντά στο κέντρο της");
}

void TestTeacherPictures::findsDifferences()
{
    QFETCH(QList<QRect>, changes);
    QFETCH(QList<QRect>, mirrored);
    QFETCH(double, brighter);
    QFETCH(bool, jpeg);
    QFETCH(int, quality);
    QFETCH(double, scale);
    QFETCH(QList<QPoint>, centres);
    QFETCH(bool, withinReach);
    QFETCH(int, leftOver);
    QFETCH(QString, says);
    // The effects stack in a fixed order: white patches, then flipped patches taken from an
    // untouched scene, then brightness, then JPEG.
    QImage changed = withChanges(changes);
    for (const QRect &patch : mirrored)
        QPainter(&changed).drawImage(patch.topLeft(), scene().copy(patch).mirrored(true, false));
    // The brighter != 1.0 condition skips the whole pass for ordinary rows. Each channel is
    // scaled, rounded and clamped, so 200 × 1.08 + 0.5 = 216.5 becomes 216.
    for (int y = 0; brighter != 1.0 && y < changed.height(); ++y) {
        // This is valid only while the picture is still in scene's RGB32 format, which is why the
        // pass runs before the JPEG step.
        auto *row = reinterpret_cast<QRgb *>(changed.scanLine(y));
        for (int x = 0; x < changed.width(); ++x)
            row[x] = qRgb(qMin(255, int(qRed(row[x]) * brighter + 0.5)),
                          qMin(255, int(qGreen(row[x]) * brighter + 0.5)),
                          qMin(255, int(qBlue(row[x]) * brighter + 0.5)));
    }
    if (jpeg)
        changed = jpegCopy(changed, quality);
    QImage right = scene();
    // Only resized rows go through preparePair, and the two pictures it returns replace both sides
    // before the comparison.
    if (scale != 1.0) {
        const PreparedPair pair =
            preparePair(right, changed.scaled(changed.size() * scale, Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation));
        right = pair.right;
        changed = pair.changed;
    }
    const FoundDifferences found = findDifferences(right, changed);
    const QList<QPoint> places = found.proposedPlaces();
    // The count must match exactly, and then every expected centre needs some proposed place near
    // it.
    QCOMPARE(places.size(), centres.size());
    for (const QPoint centre : centres)
        QVERIFY2(std::any_of(places.begin(), places.end(),
                             [&](QPoint p) {
                                 // Within reach means within HitReach on both axes. Otherwise the
                                 // Manhattan distance must be at most 4: a place at 52,51 against
                                 // 50,50 gives 3.
                                 return withinReach
                                            ? qAbs(p.x() - centre.x()) <= DiffGame::HitReach &&
                                                  qAbs(p.y() - centre.y()) <= DiffGame::HitReach
                                            : (p - centre).manhattanLength() <= 4;
                             }),
                 qPrintable(QStringLiteral("no place near %1,%2").arg(centre.x()).arg(centre.y())));
    QCOMPARE(found.leftOver().size(), leftOver);
    // Joins the finder's mismatch text with the warnings placeWarnings gives for a comparison at
    // the proposed places.
    const QString warnings =
        (QStringList(found.mismatch) + placeWarnings(comparePair(right, changed, places)))
            .join(QLatin1Char('\n'))
            .trimmed();
    QVERIFY2(warnings.contains(says), qPrintable(warnings));
    // The mismatch must be non-empty exactly when the expected words include the mismatch phrase.
    QCOMPARE(found.mismatch.isEmpty(), !says.contains(QStringLiteral("δεν ταιριάζουν")));
}

void TestTeacherPictures::shippedPairsAgreeWithTheirLines()
{
    // The game finds a difference less than its hit tolerance away in x and in y.
    const int tolerance = int(DiffGame::HitTolerance / 15);
    QFile file(QStringLiteral(DIATROFI_CONTENT_FILES "/diff.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The records come from the shipped text file, decoded into lines first.
    const Records<DiffRecord> pairs = parseDiffRecords(decodeTextLines(file.readAll()));
    // Requiring at least four pairs makes an empty or shortened file fail instead of passing with
    // nothing checked.
    QVERIFY(pairs.entries.size() >= 4);
    for (const DiffRecord &pair : pairs.entries) {
        const QImage right(QStringLiteral(DIATROFI_CONTENT_FILES "/") + pair.RightPicture);
        const QImage left(QStringLiteral(DIATROFI_CONTENT_FILES "/") + pair.LeftPicture);
        const QList<QPoint> places = findDifferences(right, left).proposedPlaces();
        // Each pair must yield exactly its recorded count, and each recorded DiffX/DiffY needs a
        // place strictly closer than tolerance on both axes.
        QCOMPARE(places.size(), pair.Count);
        for (int i = 0; i < pair.Count; ++i)
            QVERIFY2(std::any_of(places.begin(), places.end(),
                                 [&](QPoint p) {
                                     return qAbs(p.x() - pair.DiffX[i]) < tolerance &&
                                            qAbs(p.y() - pair.DiffY[i]) < tolerance;
                                 }),
                     qPrintable(pair.RightPicture + QStringLiteral(" difference %1").arg(i + 1)));
    }
}

// No quality is passed, so Qt's default applies; a format without a writer gives empty bytes,
// which importsPhotos rejects first.
QByteArray encoded(const QImage &image, const char *format)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    image.save(&buffer, format);
    return buffer.data();
}

void TestTeacherPictures::importsPhotos_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("memory");      // megabytes a decoded picture may take; 0: Qt's own
    QTest::addColumn<QSize>("upright");   // invalid: unreadable
    QTest::addColumn<QString>("problem"); // the kit's words
    QTest::addColumn<QColor>("leftEdge"); // of the puzzle picture of its centred square
    QTest::addColumn<QColor>("rightEdge");
    // A 400-by-300 green picture with 50-pixel red bands at both sides. Its centred square spans x
    // 50 to 349, so both bands are cut away and both edges are green.
    QImage wide(400, 300, QImage::Format_RGB32);
    wide.fill(Qt::green);
    QPainter(&wide).fillRect(0, 0, 50, 300, Qt::red);
    QPainter(&wide).fillRect(350, 0, 50, 300, Qt::red);
    QTest::newRow("a wide PNG is cut to its centred square")
        << encoded(wide, "PNG") << 0 << QSize(400, 300) << QString() << QColor(Qt::green)
        << QColor(Qt::green);
    // Turning 200 by 100 a quarter clockwise gives 100 by 200, so the red top ends up on the right
    // and the blue bottom on the left.
    QTest::newRow("a photo turned in its EXIF data comes upright")
        << turnedJpeg() << 0 << QSize(100, 200) << QString() << QColor(Qt::blue) << QColor(Qt::red);
    // Dropping the last 300 bytes leaves a JPEG whose data ends early.
    QTest::newRow("a JPEG cut short is refused")
        << turnedJpeg().chopped(300) << 0 << QSize() << QStringLiteral("κομμένη") << QColor()
        << QColor();
    QTest::newRow("a text file is refused")
        << QByteArray("not a picture\n") << 0 << QSize()
        << QStringLiteral("δεν μπορεί να διαβαστεί") << QColor() << QColor();
    // The left half stays fully transparent, and it is expected to come out white.
    QImage clear(200, 200, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    QPainter(&clear).fillRect(100, 0, 100, 200, Qt::blue);
    QTest::newRow("a PNG's transparent half comes on white")
        << encoded(clear, "PNG") << 0 << QSize(200, 200) << QString() << QColor(Qt::white)
        << QColor(Qt::blue);
    QTest::newRow("a WebP photo is read") << encoded(wide, "WEBP") << 0 << QSize(400, 300)
                                          << QString() << QColor(Qt::green) << QColor(Qt::green);
    // Decoded whole, 3000 × 2000 × 4 bytes is 24,000,000, which is over the 16 MB limit, so the
    // row expects a half-size 1500 by 1000.
    QImage large = wide.scaled(3000, 2000);
    QTest::newRow("a JPEG too large to decode whole comes at a fraction of its size")
        << encoded(large, "JPEG") << 16 << QSize(1500, 1000) << QString() << QColor(Qt::green)
        << QColor(Qt::green);
}

void TestTeacherPictures::importsPhotos()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, memory);
    QFETCH(QSize, upright);
    QFETCH(QString, problem);
    QFETCH(QColor, leftEdge);
    QFETCH(QColor, rightEdge);
    QVERIFY(!bytes.isEmpty());
    TestKit kit;
    // Every row is saved as photo.jpg, so the PNG and WebP rows pass only if reading goes by
    // content, not by extension.
    QVERIFY(kit.writeBytes(QStringLiteral("photo.jpg"), bytes));
    // The allocation limit is process-wide, so it is saved here and restored right after readPhoto
    // for later rows and tests.
    const int qtMemory = QImageReader::allocationLimit();
    if (memory > 0)
        QImageReader::setAllocationLimit(memory);
    const Photo photo = readPhoto(kit.filePath(QStringLiteral("photo.jpg")));
    QImageReader::setAllocationLimit(qtMemory);
    // An invalid size marks a refused row: the message must hold the expected words and the file's
    // name.
    if (!upright.isValid()) {
        QVERIFY(!photo.ok());
        QVERIFY2(photo.problem->message().contains(problem), qPrintable(photo.problem->message()));
        QVERIFY(photo.problem->message().contains(QStringLiteral("photo.jpg")));
        return;
    }
    QVERIFY2(photo.ok(), qPrintable(photo.ok() ? QString() : photo.problem->message()));
    QCOMPARE(photo.image.size(), upright);
    // The puzzle picture is taken from the photo's largest centred square and must come out 280 by
    // 280.
    const QImage picture = puzzlePicture(photo.image, largestCentredSquare(photo.image.size()));
    QCOMPARE(picture.size(), QSize(280, 280));
    // The wide one keeps only its green middle; the turned one has its red top on the right.
    const auto near = [](QRgb pixel, const QColor &colour) {
        return qAbs(qRed(pixel) - colour.red()) < 60 && qAbs(qGreen(pixel) - colour.green()) < 60 &&
               qAbs(qBlue(pixel) - colour.blue()) < 60;
    };
    // Pixels at x 2 and 277 on the middle row sit just inside the edges; near allows 60 per
    // channel for JPEG blur.
    QVERIFY2(near(picture.pixel(2, 140), leftEdge),
             qPrintable(QColor(picture.pixel(2, 140)).name()));
    QVERIFY2(near(picture.pixel(277, 140), rightEdge),
             qPrintable(QColor(picture.pixel(277, 140)).name()));
}

void TestTeacherPictures::newNamesNeverOverwrite()
{
    TestKit kit;
    const QString files = kit.filePath(QStringLiteral("files"));
    // An upper-case name still takes its number, so the next free stem after 1 and 2 is eikona3.
    QVERIFY(kit.writeBytes(QStringLiteral("files/eikona1.bmp"), "old"));
    QVERIFY(kit.writeBytes(QStringLiteral("files/EIKONA2.BMP"), "old"));
    // Only the _lathos file of diff1 exists, yet diff1 counts as taken, because the stem must be
    // free for every suffix given.
    QVERIFY(kit.writeBytes(QStringLiteral("files/diff1_lathos.bmp"), "old"));
    QCOMPARE(freePictureStem(files, QStringLiteral("eikona"), {QStringLiteral(".bmp")}),
             QStringLiteral("eikona3"));
    QCOMPARE(freePictureStem(files, QStringLiteral("diff"),
                             {QStringLiteral("_sosto.bmp"), QStringLiteral("_lathos.bmp")}),
             QStringLiteral("diff2"));
    QImage picture(280, 280, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // A returned value is a refusal message: writing onto an existing name is refused and the old
    // bytes stay.
    QVERIFY(writeNewPicture(picture, files, QStringLiteral("eikona1.bmp")).has_value());
    QFile old(kit.filePath(QStringLiteral("files/eikona1.bmp")));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
    // An empty optional means the picture was written.
    QVERIFY(!writeNewPicture(picture, files, QStringLiteral("eikona3.bmp")).has_value());
    QCOMPARE(QImage(kit.filePath(QStringLiteral("files/eikona3.bmp"))).size(), QSize(280, 280));
    {
        // The limit holds only inside this block, so later steps write without it.
        const FileSizeLimit limit(1000); // a disk that takes only part of the picture
        const auto why = writeNewPicture(picture, files, QStringLiteral("eikona4.bmp"));
        QVERIFY(why && why->contains(QStringLiteral("ξεπερνά το μέγιστο μέγεθος")));
    }
    // A write that fails partway must leave no partial file behind.
    QVERIFY(!QFile::exists(kit.filePath(QStringLiteral("files/eikona4.bmp"))));
}

// Runs the slots under a core application, with no display needed.
QTEST_GUILESS_MAIN(TestTeacherPictures)
#include "tst_teacherpictures.moc"
