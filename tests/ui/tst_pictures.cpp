/*
 * Writes pictures into a test kit and loads them back through loadImage. The first test checks
 * that a file cut short gives a problem naming the file and a null image. The second checks that a
 * picture scaled to 280 x 280 keeps its centred square, orientation and row order. Each data row
 * builds an image in memory, saves it in the row's format into a QByteArray, and may edit those
 * bytes before TestKit::writeBytes puts them in the kit. Every row of a test writes the same file
 * name, so each row overwrites the last.
 */
#include "testkit.h"
#include "ui/pictures.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QTest>
#include <QTransform>
#include <QtEndian>

// Pictures of the kit: a file cut short is refused, not shown half grey.
class TestPictures : public QObject
{
    Q_OBJECT

    TestKit m_kit;

private slots:
    void aPictureCutShortIsRefused_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("percentKept");
        QTest::addColumn<bool>("refused");
        for (const char *format : {"BMP", "JPEG", "PNG"}) {
            QTest::addRow("%s whole", format) << QByteArray(format) << 100 << false;
            // Two thirds is bytes.size() * 66 / 100, rounded down, so the file stops partway
            // through its encoded data.
            QTest::addRow("%s two thirds", format) << QByteArray(format) << 66 << true;
        }
    }
    void aPictureCutShortIsRefused()
    {
        QFETCH(QByteArray, format);
        QFETCH(int, percentKept);
        QFETCH(bool, refused);
        // Every pixel varies with x and y, so the encoded data are not trivially small and cutting
        // a third removes real picture data.
        QImage picture(300, 200, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x % 256, y, (x * y) % 256));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, format.constData()));
        // The file is written with '/' but loaded with '\\'. The row therefore also checks that
        // loadImage finds a file by a backslash path and names it in the problem as it was asked
        // for.
        QVERIFY(m_kit.writeBytes(QStringLiteral("files/p.pic"),
                                 bytes.left(bytes.size() * percentKept / 100)));
        const PictureImage loaded = loadImage(m_kit.kit(), QStringLiteral("files\\p.pic"));
        // A failed load and a null image must go together: a refused picture gives no partial
        // image.
        QCOMPARE(!loaded.ok(), refused);
        QCOMPARE(loaded.image.isNull(), refused);
        if (refused)
            QCOMPARE(loaded.problem->file, QStringLiteral("files\\p.pic"));
    }

    // A picture loaded at the puzzle's 280 x 280 comes out as it is meant to be seen: its
    // largest centred square, upright, top row at the top, whichever way its file stores its rows.
    void aPictureScaledDownKeepsItsPicture_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size"); // as seen; the coloured quarters fill its centred square
        QTest::addColumn<QString>("stored");
        QTest::newRow("BMP, rows stored from the bottom up")
            << QByteArray("BMP") << QSize(900, 600) << "";
        QTest::newRow("BMP, rows stored from the top down")
            << QByteArray("BMP") << QSize(900, 600) << "top down";
        QTest::newRow("BMP panorama: its centred square, not stripes")
            << QByteArray("BMP") << QSize(1800, 600) << "";
        QTest::newRow("PNG panorama") << QByteArray("PNG") << QSize(1800, 600) << "";
        QTest::newRow("JPEG, upright") << QByteArray("JPEG") << QSize(600, 900) << "";
        QTest::newRow("JPEG stored on its side, turned by its orientation")
            << QByteArray("JPEG") << QSize(600, 900) << "on its side";
    }
    void aPictureScaledDownKeepsItsPicture()
    {
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QFETCH(QString, stored);
        const QRgb quarter[4] = {qRgb(200, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 200),
                                 qRgb(220, 220, 40)};
        const int side = qMin(size.width(), size.height());
        // The largest centred square, for example 1800 x 600 gives a 600 side at (600, 0), 900 x
        // 600 gives (150, 0), and 600 x 900 gives (0, 150). The gray margins outside it must be
        // cropped away.
        const QRect square((size.width() - side) / 2, (size.height() - side) / 2, side, side);
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        // The quarter index is 2 for the lower half plus 1 for the right half: 0 top left, 1 top
        // right, 2 bottom left, 3 bottom right.
        for (int y = square.top(); y <= square.bottom(); ++y)
            for (int x = square.left(); x <= square.right(); ++x)
                picture.setPixel(
                    x, y,
                    quarter[2 * (y - square.top() >= side / 2) + (x - square.left() >= side / 2)]);
        if (stored == QLatin1String("on its side")) // a quarter turn back, undone on reading
            picture = picture.transformed(QTransform().rotate(-90));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, format.constData()));
        // Reverses the order of the stored pixel rows after the header and writes the negated
        // height into the header, so the file is stored top row first.
        if (stored == QLatin1String("top down")) { // the rows the other way round, height < 0
            const int offset = qFromLittleEndian<quint32>(bytes.constData() + 10);
            // Assumes three bytes per pixel and no row padding. For width 900 that is 2700 bytes
            // per row, a multiple of four.
            const int stride = size.width() * 3;
            QByteArray rows;
            for (int y = size.height() - 1; y >= 0; --y)
                rows += bytes.mid(offset + y * stride, stride);
            bytes = bytes.left(offset) + rows;
            qToLittleEndian<qint32>(-size.height(), bytes.data() + 22);
        } else if (stored == QLatin1String("on its side")) {
            // An Exif block after the start of the JPEG: orientation 6, turn clockwise to view.
            const QByteArray exif =
                QByteArray("Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01"
                           "\0\x06\0\0\0\0\0\0",
                           32);
            // Inserted at offset 2, after the JPEG's opening marker, so this block is the first
            // segment a reader meets.
            bytes.insert(2, QByteArray("\xFF\xE1\0\x22", 4) + exif);
        }
        QVERIFY(m_kit.writeBytes(QStringLiteral("files/big.pic"), bytes));
        const PictureImage loaded =
            loadImage(m_kit.kit(), QStringLiteral("files/big.pic"), QSize(280, 280));
        QVERIFY(loaded.ok());
        QCOMPARE(loaded.image.size(), QSize(280, 280));
        for (int q = 0; q < 4; ++q) {
            // Samples the centre of each 140 x 140 quarter: q 0 at (70, 70), q 1 at (210, 70), q 2
            // at (70, 210), q 3 at (210, 210).
            const QRgb seen = loaded.image.pixel(70 + 140 * (q % 2), 70 + 140 * (q / 2));
            // A summed channel difference under 24 allows for JPEG loss and scaling blur. A wrong
            // crop, flip or turn would show another quarter's colour and fail.
            QVERIFY2(qAbs(qRed(seen) - qRed(quarter[q])) + qAbs(qGreen(seen) - qGreen(quarter[q])) +
                             qAbs(qBlue(seen) - qBlue(quarter[q])) <
                         24,
                     qPrintable(QStringLiteral("quarter %1: %2").arg(q).arg(seen, 0, 16)));
        }
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
