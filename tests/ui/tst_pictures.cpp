#include "testkit.h"
#include "ui/pictures.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QTest>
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
            QTest::addRow("%s two thirds", format) << QByteArray(format) << 66 << true;
        }
    }
    void aPictureCutShortIsRefused()
    {
        QFETCH(QByteArray, format);
        QFETCH(int, percentKept);
        QFETCH(bool, refused);
        QImage picture(300, 200, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x % 256, y, (x * y) % 256));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, format.constData()));
        QVERIFY(m_kit.writeBytes(QStringLiteral("files/p.pic"),
                                 bytes.left(bytes.size() * percentKept / 100)));
        const PictureImage loaded = LoadImage(QStringLiteral("files\\p.pic"));
        QCOMPARE(!loaded.ok(), refused);
        QCOMPARE(loaded.image.isNull(), refused);
        if (refused)
            QCOMPARE(loaded.problem->file, QStringLiteral("files\\p.pic"));
    }

    // A large BMP loaded at a small size comes out as the picture it is, top row at the top,
    // whichever way its file stores its rows.
    void aLargeBmpScaledDownKeepsItsPicture_data()
    {
        QTest::addColumn<bool>("topDown");
        QTest::newRow("rows stored from the bottom up") << false;
        QTest::newRow("rows stored from the top down") << true;
    }
    void aLargeBmpScaledDownKeepsItsPicture()
    {
        QFETCH(bool, topDown);
        const QRgb quarter[4] = {qRgb(200, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 200),
                                 qRgb(220, 220, 40)};
        QImage picture(900, 600, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, quarter[2 * (y >= 300) + (x >= 450)]);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, "BMP"));
        if (topDown) { // the same rows, stored the other way round, with a negative height
            const int offset = qFromLittleEndian<quint32>(bytes.constData() + 10);
            const int stride = 900 * 3;
            QByteArray rows;
            for (int y = 599; y >= 0; --y)
                rows += bytes.mid(offset + y * stride, stride);
            bytes = bytes.left(offset) + rows;
            qToLittleEndian<qint32>(-600, bytes.data() + 22);
        }
        QVERIFY(m_kit.writeBytes(QStringLiteral("files/big.bmp"), bytes));
        const PictureImage loaded = LoadImage(QStringLiteral("files/big.bmp"), QSize(280, 280));
        QVERIFY(loaded.ok());
        QCOMPARE(loaded.image.size(), QSize(280, 280));
        for (int q = 0; q < 4; ++q)
            QCOMPARE(QColor(loaded.image.pixel(70 + 140 * (q % 2), 70 + 140 * (q / 2))),
                     QColor(quarter[q]));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
