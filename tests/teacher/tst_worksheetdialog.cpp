#include "scriptedmessageboxes.h"
#include "scriptedrandom.h"
#include "teacher/worksheets/worksheetdialog.h"
#include "testkit.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

namespace {

QList<float> manyDraws(int count)
{
    QList<float> draws;
    for (int i = 0; i < count; ++i)
        draws.append(float((i * 7919) % 10007) / 10007.0f);
    return draws;
}

// The text of a PDF's pages, blanks removed; width (points) reads the left part only.
QStringList pdfText(const QString &path, int width = 595)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QStringLiteral("-W"), QString::number(width),
                   QStringLiteral("-H"), QStringLiteral("842"), QStringLiteral("-enc"),
                   QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000))
        return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QChar('\f'));
    pages.removeLast();
    for (QString &page : pages)
        page.remove(QRegularExpression(QStringLiteral("\\s")));
    return pages;
}

int pageCount(const QString &path)
{
    QFile pdf(path);
    return pdf.open(QIODevice::ReadOnly) ? int(pdf.readAll().count("/Type /Page\n")) : -1;
}

void press(WorksheetDialog &dialog, const QString &text)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        if (button->text() == text)
            button->click();
}

// Picks the combo box's entry by its text, with the keyboard as a teacher would.
void choose(QComboBox *combo, const QString &text)
{
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    while (!combo->currentText().startsWith(text) && combo->currentIndex() < combo->count() - 1)
        QTest::keyClick(combo, Qt::Key_Down);
}

// The control by the name a screen reader gives it.
template <class Control> Control *named(WorksheetDialog &dialog, const QString &name)
{
    for (Control *control : dialog.findChildren<Control *>())
        if (control->accessibleName() == name)
            return control;
    return nullptr;
}
QSpinBox *copiesBox(WorksheetDialog &dialog)
{
    return named<QSpinBox>(dialog, QStringLiteral("Αντίγραφα"));
}
QComboBox *pagesBox(WorksheetDialog &dialog)
{
    return named<QComboBox>(dialog, QStringLiteral("Σελίδες"));
}

} // namespace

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
        ScriptedRandom random(manyDraws(3000));
        WorksheetDialog dialog(QStringLiteral("lexis"), m_kit.path(), random);
        QVERIFY(dialog.status().isEmpty());
        QSpinBox *copies = copiesBox(dialog);
        QComboBox *pages = pagesBox(dialog);
        copies->setValue(3);
        choose(pages, QStringLiteral("Μόνο τα φύλλα"));
        const QString bad = m_kit.filePath(QStringLiteral("no folder/sheet.pdf"));
        QVERIFY(!dialog.savePdf(bad));
        QVERIFY2(dialog.status().contains(QStringLiteral("δεν μπορεί να γραφτεί")),
                 qPrintable(dialog.status()));
        QCOMPARE(copies->value(), 3);
        QCOMPARE(pages->currentIndex(), 1);
        const QString good = m_kit.filePath(QStringLiteral("sheet.pdf"));
        QVERIFY(dialog.savePdf(good));
        QCOMPARE(pageCount(good), 3); // three boards, no answer pages
    }

    // The file's problem shows at once; without a printer, printing says so.
    void problemsAreSaid()
    {
        ScriptedRandom random;
        WorksheetDialog dialog(QStringLiteral("gnosis"), m_kit.path(), random);
        QVERIFY2(dialog.status().contains(QStringLiteral("files/gnosis.txt")),
                 qPrintable(dialog.status()));
        QVERIFY(!copiesBox(dialog)->isVisibleTo(&dialog)); // copies: word search only
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is installed here");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        press(dialog, QStringLiteral("Εκτύπωση…"));
        QVERIFY2(dialog.status().contains(QStringLiteral("εκτυπωτής")),
                 qPrintable(dialog.status()));
        // The longer message has the room of all its lines.
        QTest::qWait(50);
        QLabel *status = nullptr;
        for (QLabel *label : dialog.findChildren<QLabel *>())
            if (label->text() == dialog.status())
                status = label;
        QVERIFY(status->height() >= status->heightForWidth(status->width()));
    }

    // The children's sheets saved, then the answer pages, then a print: all of the same
    // boards, until "Νέοι πίνακες"; the print job has the game's name.
    void theKeyIsOfTheSheetHandedOut()
    {
        ScriptedRandom random(manyDraws(20000));
        WorksheetDialog dialog(QStringLiteral("lexis"), m_kit.path(), random);
        copiesBox(dialog)->setValue(2);
        choose(pagesBox(dialog), QStringLiteral("Μόνο τα φύλλα"));
        QVERIFY(dialog.savePdf(m_kit.filePath(QStringLiteral("children.pdf"))));
        choose(pagesBox(dialog), QStringLiteral("Μόνο οι λύσεις"));
        QVERIFY(dialog.savePdf(m_kit.filePath(QStringLiteral("key.pdf"))));
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_kit.filePath(QStringLiteral("printed.pdf")));
        QVERIFY(dialog.printTo(printer));
        QCOMPARE(printer.docName(), QStringLiteral("Διατροφή – Λέξεις"));
        // The grids alone, left of the word lists.
        const QStringList children = pdfText(m_kit.filePath(QStringLiteral("children.pdf")), 400);
        const QStringList key = pdfText(m_kit.filePath(QStringLiteral("key.pdf")), 400);
        const QStringList printed = pdfText(m_kit.filePath(QStringLiteral("printed.pdf")), 400);
        QCOMPARE(children.size(), 2);
        for (int b = 0; b < 2; ++b) {
            const QString grid = dialog.sheets().boards[b].rows.join(QString());
            QVERIFY2(children[b].contains(grid), qPrintable(children[b]));
            QVERIFY(key[b].contains(grid));
            QVERIFY(printed[b].contains(grid));
        }
        const QStringList before = dialog.sheets().boards[0].rows;
        press(dialog, QStringLiteral("Νέοι πίνακες"));
        QVERIFY(dialog.sheets().boards[0].rows != before);
    }

    // "Σελίδες από 1 έως 2" of a quiz of three pages prints two, the answers left out; the
    // answer pages alone are one.
    void aPageRangePrintsOnlyThosePages()
    {
        TestKit kit;
        QString quiz;
        for (int i = 1; i <= 10; ++i)
            quiz +=
                QStringLiteral("Ερώτηση %1 για τα φρούτα και τα λαχανικά;|Ναι|Όχι|Ίσως|2\n").arg(i);
        QVERIFY(kit.writeGreek(QStringLiteral("files/gnosis.txt"), quiz));
        ScriptedRandom random;
        WorksheetDialog dialog(QStringLiteral("gnosis"), kit.path(), random);
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = kit.filePath(QStringLiteral("printed.pdf"));
        printer.setOutputFileName(path);
        QVERIFY(dialog.printTo(printer));
        QCOMPARE(pageCount(path), 3);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(1, 2);
        QVERIFY(dialog.printTo(printer));
        QCOMPARE(pageCount(path), 2);
        QVERIFY(!pdfText(path).join(QString()).contains(QStringLiteral("Σωστήαπάντηση")));
        printer.setPrintRange(QPrinter::AllPages);
        choose(pagesBox(dialog), QStringLiteral("Μόνο οι λύσεις"));
        QVERIFY(dialog.printTo(printer));
        QCOMPARE(pageCount(path), 1);
        QVERIFY(pdfText(path).join(QString()).contains(QStringLiteral("Σωστήαπάντηση:B)Όχι")));
    }

    // Long words that do not all fit: the dialog names the one left off, and writes only when
    // the teacher says so, the board then asking for its own words.
    void aCrowdedListNamesTheWordsLeftOff()
    {
        TestKit kit;
        QVERIFY(kit.writeGreek(QStringLiteral("files/lexis.txt"),
                               QStringLiteral("ΠΟΡΤΟΚΑΛΙ\nΚΑΡΠΟΥΖΙΑ\nΜΑΝΤΑΡΙΝΙ\n")));
        ScriptedRandom random; // every draw 0: each board has room for the first two only
        WorksheetDialog dialog(QStringLiteral("lexis"), kit.path(), random);
        const WordSearchBoard board = dialog.sheets().boards.first();
        QCOMPARE(board.unplaced, QStringList{QStringLiteral("ΜΑΝΤΑΡΙΝΙ")});
        QVERIFY2(dialog.status().contains(QStringLiteral("ΜΑΝΤΑΡΙΝΙ")),
                 qPrintable(dialog.status()));
        const QString path = kit.filePath(QStringLiteral("crowded.pdf"));
        {
            ScriptedMessageBoxes boxes({false});
            QVERIFY(!dialog.savePdf(path));
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY(boxes.texts[0].contains(board.unplaced.first()));
        }
        QVERIFY(!QFile::exists(path));
        ScriptedMessageBoxes boxes({true});
        QVERIFY(dialog.savePdf(path));
        const QString sheet = pdfText(path).first();
        QVERIFY2(sheet.contains(QStringLiteral("Βρήκα____από2λέξεις")), qPrintable(sheet));
    }
};

QTEST_MAIN(TestWorksheetDialog)
#include "tst_worksheetdialog.moc"
