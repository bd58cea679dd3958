#include "scriptedrandom.h"
#include "teacher/worksheets/worksheetdialog.h"
#include "testkit.h"

#include <QCheckBox>
#include <QFile>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

// The worksheet dialog on a kit of the test's own.
class TestWorksheetDialog : public QObject
{
    Q_OBJECT

    TestKit m_kit;

private slots:
    void initTestCase()
    {
        QVERIFY(m_kit.isValid());
        QVERIFY(
            m_kit.writeGreek(QStringLiteral("files/lexis.txt"), QStringLiteral("ΜΗΛΟ\nΨΩΜΙ\n")));
    }

    // A path that cannot be written is said and the choices stay; the next save uses them.
    void aFailedSaveKeepsTheChoices()
    {
        QList<float> draws;
        for (int i = 0; i < 3000; ++i)
            draws.append(float((i * 7919) % 10007) / 10007.0f);
        ScriptedRandom random(draws);
        WorksheetDialog dialog(QStringLiteral("lexis"), m_kit.path(), random);
        QVERIFY(dialog.status().isEmpty());
        auto *copies = dialog.findChild<QSpinBox *>();
        auto *answers = dialog.findChild<QCheckBox *>();
        copies->setValue(3);
        answers->setChecked(false);
        const QString bad = m_kit.filePath(QStringLiteral("no folder/sheet.pdf"));
        QVERIFY(!dialog.savePdf(bad));
        QVERIFY2(dialog.status().contains(QStringLiteral("δεν μπορεί να γραφτεί")),
                 qPrintable(dialog.status()));
        QCOMPARE(copies->value(), 3);
        QVERIFY(!answers->isChecked());
        const QString good = m_kit.filePath(QStringLiteral("sheet.pdf"));
        QVERIFY(dialog.savePdf(good));
        QFile pdf(good);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdf.readAll().count("/Type /Page\n"), 3); // three boards, no answer pages
    }

    // The file's problem shows at once; without a printer, printing says so.
    void problemsAreSaid()
    {
        ScriptedRandom random;
        WorksheetDialog dialog(QStringLiteral("gnosis"), m_kit.path(), random);
        QVERIFY2(dialog.status().contains(QStringLiteral("files/gnosis.txt")),
                 qPrintable(dialog.status()));
        QVERIFY(!dialog.findChild<QSpinBox *>()->isVisibleTo(&dialog)); // copies: word search only
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is installed here");
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("Εκτύπωση…"))
                button->click();
        QVERIFY2(dialog.status().contains(QStringLiteral("εκτυπωτής")),
                 qPrintable(dialog.status()));
    }
};

QTEST_MAIN(TestWorksheetDialog)
#include "tst_worksheetdialog.moc"
