// Qt's own dialogs in Greek: the texts a teacher sees in the file and print dialogs, the
// standard buttons and a text field's menu, read off the widgets Qt builds.

#include "ui/qttranslation.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

namespace {

// Gathers the text of every label and every QAbstractButton subclass below the widget, in
// findChildren order. Callers only ask whether a text is among them.
QStringList texts(const QWidget *dialog)
{
    QStringList all;
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        all << label->text();
    for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        all << button->text();
    return all;
}

// Saves what the dialog looks like into DIATROFI_SCREENS_DIR, when it is set.
void keepScreen(QWidget *dialog, const char *name)
{
    const QString folder = qEnvironmentVariable("DIATROFI_SCREENS_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    dialog->show();
    // A failure here is recorded and returns from keepScreen only; the calling test goes on to its
    // own checks.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(dialog->grab().save(folder + QLatin1Char('/') + QLatin1String(name)));
    dialog->hide();
}

} // namespace

class TestQtTranslation : public QObject
{
    Q_OBJECT
private slots:
    // Installed once before all rows, so every widget built below is built with the translation in
    // place. If it fails, QTest runs none of the test functions.
    void initTestCase() { QVERIFY(installQtTranslation(*qApp)); }

    void dialogsSpeakGreek_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("shown");
        // Expected texts are matched whole, with '&' marking the shortcut letter.
        QTest::newRow("file dialog to save")
            << "file"
            << QStringList{"Αναζήτηση σε:", "Όνομα &αρχείου:", "Αρχεία τύπου:", "&Αποθήκευση",
                           "Άκυρο"};
        QTest::newRow("print dialog")
            << "print"
            << QStringList{"Θέση:", "Ό&νομα:", "Ι&διότητες", "Αντίτυπα:", "&Εκτύπωση", "Άκυρο"};
        QTest::newRow("standard buttons")
            << "buttons" << QStringList{"Εντάξει", "Άκυρο", "&Ναι", "Ό&χι", "Κλείσιμο"};
        QTest::newRow("a text field's menu")
            << "menu" << QStringList{"&Αναίρεση",   "Απο&κοπή", "Αντι&γραφή",
                                     "Επι&κόλληση", "Διαγραφή", "Επιλογή όλων"};
    }
    void dialogsSpeakGreek()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, shown);
        QStringList found;
        if (dialog == QLatin1String("file")) {
            // Qt's own dialog, which a desktop without a dialog of its own shows.
            QFileDialog files(nullptr, QStringLiteral("Αποθήκευση φύλλου εργασίας"), QString(),
                              QStringLiteral("PDF (*.pdf)"));
            // Forces Qt's widget-based dialog, whose labels and buttons findChildren can reach.
            files.setOption(QFileDialog::DontUseNativeDialog);
            files.setAcceptMode(QFileDialog::AcceptSave);
            found = texts(&files);
            keepScreen(&files, "qt-file-dialog.png");
        } else if (dialog == QLatin1String("print")) {
            QPrinter printer;
            // Built but never executed; its texts are read straight from its child widgets.
            QPrintDialog print(&printer);
            found = texts(&print);
            keepScreen(&print, "qt-print-dialog.png");
        } else if (dialog == QLatin1String("buttons")) {
            QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                 QDialogButtonBox::Yes | QDialogButtonBox::No |
                                 QDialogButtonBox::Close);
            found = texts(&box);
        } else {
            QLineEdit field(QStringLiteral("ΜΗΛΟ"));
            field.selectAll();
            // The caller owns the returned menu, hence the delete below.
            QMenu *menu = field.createStandardContextMenu();
            for (const QAction *action : menu->actions())
                found << action->text().section(QLatin1Char('\t'), 0, 0);
            delete menu;
        }
        // Every expected text must be found; extra texts are ignored. A failure message lists all
        // found texts joined by " | ".
        for (const QString &text : shown)
            QVERIFY2(found.contains(text), qPrintable(found.join(QLatin1String(" | "))));
    }
};

QTEST_MAIN(TestQtTranslation)
#include "tst_qttranslation.moc"
