// The title bar of the message boxes: the program's own name.

#include "core/apptitle.h"
#include "ui/messageboxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class TestMessageBoxes : public QObject
{
    Q_OBJECT
private slots:
    // The first row sets no display name and expects the title applicationTitle() gives. The
    // second expects the display name itself.
    void boxCarriesTheProgramsTitle_data()
    {
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("title");
        QTest::newRow("the children's program, which names no display name")
            << QString() << applicationTitle();
        QTest::newRow("the workshop, by its display name")
            << QStringLiteral("Διατροφή: εργαστήρι εκπαιδευτικού")
            << QStringLiteral("Διατροφή: εργαστήρι εκπαιδευτικού");
    }
    void boxCarriesTheProgramsTitle()
    {
        QFETCH(QString, displayName);
        QFETCH(QString, title);
        QGuiApplication::setApplicationDisplayName(displayName);
        QString shown;
        // The zero-delay timer fires once an event loop runs, which here is the loop of the box
        // opened below. It reads the box's title and accepts the box so that MessageBoxes::ok can
        // return.
        QTimer::singleShot(0, this, [&shown] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // QVERIFY returns only from the lambda. The box is then left open and shown stays
            // empty, so the QCOMPARE below fails too.
            QVERIFY(box);
            shown = box->windowTitle();
            box->accept();
        });
        MessageBoxes::ok(nullptr, QStringLiteral("Το αρχείο αποθηκεύτηκε."));
        QCOMPARE(shown, title);
    }
};

QTEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
