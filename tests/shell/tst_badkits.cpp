/*
 * Opens each game of gameTable from a shown SelectGameWindow on a TestKit that holds one broken
 * file. It checks for a single message, a game window that stays closed, a selection window that
 * takes input again, and no random draw. The data function makes one row per game and kind of
 * damage, with the Greek words the message must contain. The test function builds the broken file
 * for its row, clicks the game's button, and inspects the recorded message boxes.
 */
#include "games/catalogue.h"
#include "player.h"
#include "scriptedmessageboxes.h"
#include "scriptedrandom.h"
#include "shell/gametable.h"
#include "shell/selectgamewindow.h"
#include "testkit.h"
#include "ui/designwindow.h"
#include "ui/htmlview.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTest>

// Every game opened from the selection window on a kit with each kind of broken file: a Greek
// message names the file and says what is wrong, the game window does not open, and the
// selection window takes input again.
class TestBadKits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { HtmlView::setRenderingEnabled(false); }

    void eachGameRefusesABrokenFile_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        for (int g = 0; g < GameCount; ++g) {
            // Row names carry the game's file name, so a failing row shows which game it was.
            const QByteArray name = gameTable()[g].game().file.toLatin1();
            QTest::addRow("%s missing", name.constData()) << g << "missing"
                                                          << "δεν βρέθηκε";
            QTest::addRow("%s empty", name.constData()) << g << "empty"
                                                        << "κενό";
            QTest::addRow("%s a folder", name.constData()) << g << "folder"
                                                           << "φάκελος";
            QTest::addRow("%s a named pipe", name.constData()) << g << "pipe"
                                                               << "ειδικό αρχείο";
            QTest::addRow("%s in UTF-16", name.constData()) << g << "utf16"
                                                            << "UTF-16";
            // Left out before anything else is looked at, and said without quoting it whole.
            QTest::addRow("%s, its one line far longer than the game can use", name.constData())
                << g << "long line"
                << "20000 χαρακτήρες, πολύ περισσότερους";
            // Games without an example picture get no picture rows.
            if (gameTable()[g].game().examplePicture.isEmpty())
                continue;
            QTest::addRow("%s, its picture cut short", name.constData()) << g << "picture"
                                                                         << "κομμένη";
            QTest::addRow("%s, its picture's data broken behind a right header", name.constData())
                << g << "damaged"
                << "δεν μπορεί να διαβαστεί";
        }
    }
    void eachGameRefusesABrokenFile()
    {
        QFETCH(int, game);
        QFETCH(QString, kind);
        QFETCH(QString, said);
        const CatalogueRow &data = gameTable()[game].game();
        const int button = gameTable()[game].button;
        TestKit kit;
        // The file the message must quote; the picture rows may replace it.
        QString named = data.file;
        // Kind "missing" writes nothing, so the fresh kit has no such file.
        if (kind == QLatin1String("empty")) {
            QVERIFY(kit.writeBytes(data.file, QByteArray()));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(kit.path()).mkpath(data.file));
        } else if (kind == QLatin1String("pipe")) {
            QVERIFY(kit.makePipe(data.file));
        } else if (kind == QLatin1String("utf16")) {
            const QString text = QStringLiteral("ΜΗΛΟ\r\n");
            // The byte-order mark FF FE followed by the raw UTF-16 code units of one word line.
            QVERIFY(kit.writeBytes(
                data.file,
                QByteArray("\xFF\xFE") +
                    QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2)));
        } else if (kind == QLatin1String("long line")) {
            // A single line of 20000 Α; the expected message gives the length instead of the line.
            QVERIFY(kit.writeGreek(data.file, QString(20000, u'Α') + QStringLiteral("\r\n")));
        } else if (kind == QLatin1String("picture") || kind == QLatin1String("damaged")) {
            // The example line is written so the word file itself is sound and only the picture is
            // broken.
            QVERIFY(kit.writeGreek(data.file, data.exampleLine));
            QImage picture(300, 300, QImage::Format_RGB32);
            picture.fill(Qt::darkGreen);
            // Three whole 300 × 300 BMPs in files/, so no other picture is at fault.
            for (const QString &name :
                 {QStringLiteral("kr1.bmp"), QStringLiteral("kr2.bmp"), QStringLiteral("r.bmp")})
                QVERIFY(picture.save(kit.filePath(QStringLiteral("files/") + name), "BMP"));
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            if (kind == QLatin1String("picture")) {
                picture.save(&buffer, "BMP");
                // A complete BMP cut to half its bytes.
                bytes = bytes.left(bytes.size() / 2);
            } else { // a PNG whose header and end are whole, its compressed rows garbled
                // Varied pixels give a long compressed stream, so the garbled span covers real
                // image data.
                for (int y = 0; y < picture.height(); ++y)
                    for (int x = 0; x < picture.width(); ++x)
                        picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
                picture.save(&buffer, "PNG");
                // Each byte from 16 past the IDAT chunk type to 24 before the end is XORed with
                // 0x5a. The signature, the header chunk and the final bytes stay whole.
                for (qsizetype i = bytes.indexOf("IDAT") + 16; i < bytes.size() - 24; ++i)
                    bytes[i] = char(bytes[i] ^ 0x5a);
            }
            QVERIFY(kit.writeBytes(QStringLiteral("files/") + data.examplePicture, bytes));
            // A game that draws among the pictures of its file names the line of the picture.
            if (!data.fileReadsPictures)
                named = QStringLiteral("files/") + data.examplePicture;
        }

        ScriptedRandom random;
        ScriptedMessageBoxes boxes;
        SelectGameWindow selection(random);
        selection.show();
        QVERIFY(QTest::qWaitForWindowActive(&selection));
        // When the game refuses its file, the click returns without the game window opening, so
        // the checks can follow directly.
        QTest::mouseClick(Control<QPushButton>(&selection, QStringLiteral("Command%1").arg(button)),
                          Qt::LeftButton);
        // Exactly one message, which quotes the file inside «» and contains the row's words.
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].contains(QStringLiteral("«%1»").arg(named)) &&
                     boxes.texts[0].contains(said),
                 qPrintable(boxes.texts[0]));
        QVERIFY(!selection.gameWindow(button)->isVisible());
        // QTRY_VERIFY polls, because activation returns to the selection window through events.
        QTRY_VERIFY(IsActiveModal(&selection) || selection.isActiveWindow());
        QCOMPARE(random.draws(), 0); // a line whose picture cannot be shown is left out undrawn
    }
};

QTEST_MAIN(TestBadKits)
#include "tst_badkits.moc"
