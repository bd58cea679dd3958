#include "testkit.h"
#include "ui/pictures.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QTest>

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
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
