// The workshop's window driven as a teacher drives it: real keystrokes in a tab's cells, the
// row's verdict read off the table, undo, save and the file reopened.

#include "scriptedmessageboxes.h"
#include "teacher/gametab.h"
#include "teacher/model/kitfolder.h"
#include "teacher/rowstable.h"
#include "teacher/teacherwindow.h"
#include "testkit.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolTip>
#include <QTreeWidget>

namespace {

// Types text into the widget with focus as a keyboard would, Greek letters included.
void type(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

QLineEdit *editorOf(GameTab *tab)
{
    return qobject_cast<QLineEdit *>(tab->view()->indexWidget(tab->view()->currentIndex()));
}

void trigger(QWidget *window, const QString &action)
{
    QAction *found = window->findChild<QAction *>(action);
    QVERIFY2(found, qPrintable(action));
    found->trigger();
}

QString cell(GameTab *tab, int row, int column)
{
    return tab->table()->index(row, column).data(Qt::EditRole).toString();
}

// As the table shows it.
QString verdict(GameTab *tab, int row)
{
    return tab->table()->index(row, tab->table()->verdictColumn()).data().toString();
}

// A key pressed wherever the focus is, as the keyboard sends it.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key(key), modifiers);
}

const QString Limata = QStringLiteral("# Φρούτα\r\nΠΟΡΤΟΚΑΛΙ=Ζουμερό φρούτο\r\n");

} // namespace

class TestTeacherWindow : public QObject
{
    Q_OBJECT
private slots:
    void typedWordShowsAsStoredWithItsVerdict_data();
    void typedWordShowsAsStoredWithItsVerdict();
    void hangmanTabTypedUndoneSavedAndReopened();
    void checkedProblemOpensItsTabAndRow_data();
    void checkedProblemOpensItsTabAndRow();
    void unwritableKitOffersACopyAndOpensIt();
    void saveAsksBeforeTheFileChanges_data();
    void saveAsksBeforeTheFileChanges();
    void keyboardReachesEveryPartAndPutsCellsBack();
    void tableGivesTheTextsTheRoomAndShowsCutOnes();
};

void TestTeacherWindow::typedWordShowsAsStoredWithItsVerdict_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("plays");
    QTest::addColumn<QString>("why"); // the start of the reason, where it matters
    QTest::newRow("hangman word with accent and final sigma")
        << "files/limata.txt" << QStringLiteral("φακές") << QStringLiteral("ΦΑΚΕΣ") << true
        << QString();
    QTest::newRow("hangman word with a Latin o is refused")
        << "files/limata.txt" << QStringLiteral("Μήλo") << QStringLiteral("ΜΗΛo") << false
        << QString();
    QTest::newRow("word search word typed with a capital")
        << "files/lexis.txt" << QStringLiteral("Καφές") << QStringLiteral("ΚΑΦΕΣ") << true
        << QString();
    QTest::newRow("quiz question kept exactly as typed, its answer not chosen yet")
        << "files/gnosis.txt" << QStringLiteral("Τι τρώμε;") << QStringLiteral("Τι τρώμε;") << false
        << QStringLiteral("✘ Δεν παίζεται: δεν έχει διαλεχτεί η σωστή απάντηση (Α, Β ή Γ)");
}

// Every keystroke reaches the table: the open editor shows the word as the game stores it and
// the row's verdict follows, before the cell is left.
void TestTeacherWindow::typedWordShowsAsStoredWithItsVerdict()
{
    QFETCH(QString, file);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, plays);
    QFETCH(QString, why);
    TestKit kit;
    QVERIFY(kit.writeGreek(QStringLiteral("files/limata.txt"), Limata));
    TeacherWindow window(kit.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    GameTab *tab = window.tabForFile(file);
    QVERIFY(tab);
    window.tabs()->setCurrentWidget(tab);
    const int rows = tab->table()->rowCount();
    trigger(tab, QStringLiteral("addRow"));
    QCOMPARE(tab->table()->rowCount(), rows + 1);
    QLineEdit *editor = editorOf(tab);
    QVERIFY(editor);
    type(editor, typed);
    QCOMPARE(editor->text(), shown);
    QCOMPARE(cell(tab, rows, 0), shown);
    QVERIFY2(verdict(tab, rows).startsWith(QStringLiteral("✔")) == plays,
             qPrintable(verdict(tab, rows)));
    if (!plays)
        QVERIFY2(verdict(tab, rows).size() > 25, qPrintable(verdict(tab, rows))); // says why
    QVERIFY2(verdict(tab, rows).startsWith(why), qPrintable(verdict(tab, rows)));
}

void TestTeacherWindow::hangmanTabTypedUndoneSavedAndReopened()
{
    TestKit kit;
    QVERIFY(kit.writeGreek(QStringLiteral("files/limata.txt"), Limata));
    ScriptedMessageBoxes boxes;
    {
        TeacherWindow window(kit.path());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        GameTab *tab = window.tabForFile(QStringLiteral("files/limata.txt"));
        QVERIFY(tab);
        QVERIFY(tab->isEditable());
        tab->showRow(1);
        trigger(tab, QStringLiteral("addRow"));
        QCOMPARE(tab->view()->currentIndex().row(), 2);
        type(editorOf(tab), QStringLiteral("μήλο"));
        QCOMPARE(verdict(tab, 2), QStringLiteral("✔ Παίζεται"));
        QTest::keyClick(editorOf(tab), Qt::Key_Tab); // on to the hint
        QCOMPARE(tab->view()->currentIndex().column(), 1);
        type(editorOf(tab), QStringLiteral("Κόκκινο φρούτο"));
        QCOMPARE(cell(tab, 2, 1), QStringLiteral("Κόκκινο φρούτο"));
        QCOMPARE(window.tabs()->tabText(0), QStringLiteral("Κρεμάλα *"));
        const QLabel *status = window.findChild<QLabel *>(QStringLiteral("status"));
        QVERIFY2(status->text().endsWith(
                     QStringLiteral("Αρχείο files/limata.txt, κωδικοποίηση Ελληνικά (Windows).")),
                 qPrintable(status->text()));

        // One undo takes back the whole hint though the editor is still open, the next the
        // whole word, the next the new row; nothing typed comes back when the editor closes.
        trigger(&window, QStringLiteral("undo"));
        QCOMPARE(cell(tab, 2, 0), QStringLiteral("ΜΗΛΟ"));
        QCOMPARE(cell(tab, 2, 1), QString());
        trigger(&window, QStringLiteral("undo"));
        QCOMPARE(cell(tab, 2, 0), QString());
        trigger(&window, QStringLiteral("undo"));
        QCOMPARE(tab->table()->rowCount(), 2);
        QVERIFY(!tab->isModified());
        QCOMPARE(window.tabs()->tabText(0), QStringLiteral("Κρεμάλα"));
        for (int i = 0; i < 3; ++i)
            trigger(&window, QStringLiteral("redo"));
        QCOMPARE(cell(tab, 2, 1), QStringLiteral("Κόκκινο φρούτο"));

        trigger(&window, QStringLiteral("save"));
        QCOMPARE(boxes.texts, QStringList());
        QCOMPARE(window.tabs()->tabText(0), QStringLiteral("Κρεμάλα"));
        QFile saved(kit.filePath(QStringLiteral("files/limata.txt")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QStringEncoder("windows-1253")
                                      .encode(Limata + QStringLiteral("ΜΗΛΟ=Κόκκινο φρούτο\r\n")));

        // Undone and redone back to what is saved: nothing to save, nothing to ask.
        trigger(&window, QStringLiteral("undo"));
        QCOMPARE(window.tabs()->tabText(0), QStringLiteral("Κρεμάλα *"));
        trigger(&window, QStringLiteral("redo"));
        QCOMPARE(window.tabs()->tabText(0), QStringLiteral("Κρεμάλα"));

        // A change not saved: closing asks, and Cancel keeps the window and the change.
        tab->showRow(0);
        trigger(tab, QStringLiteral("moveDown"));
        boxes.choices = {MessageBoxes::Choice::Cancel, MessageBoxes::Choice::Discard};
        QVERIFY(!window.close());
        QVERIFY(tab->isModified());
        QVERIFY(window.close());
        QCOMPARE(boxes.kinds.size(), 2);
    }
    TeacherWindow reopened(kit.path());
    GameTab *tab = reopened.tabForFile(QStringLiteral("files/limata.txt"));
    QCOMPARE(tab->table()->rowCount(), 3);
    QCOMPARE(cell(tab, 0, 0), QStringLiteral("# Φρούτα"));
    QCOMPARE(cell(tab, 2, 0), QStringLiteral("ΜΗΛΟ"));
    QCOMPARE(verdict(tab, 2), QStringLiteral("✔ Παίζεται"));
}

void TestTeacherWindow::checkedProblemOpensItsTabAndRow_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("counted"); // on the status line
    QTest::newRow("quiz answer out of range on line 3")
        << "files/gnosis.txt"
        << "Α;|α|β|γ|1\r\nΒ;|α|β|γ|2\r\nΓ;|α|β|γ|4\r\n"
        << 3 << "Έλεγχος: 1 πρόβλημα και 0 προειδοποιήσεις.";
    QTest::newRow("word search word with a digit on line 2")
        << "files/lexis.txt"
        << "ΜΗΛΟ\r\nΚΑΦ3\r\nΣΥΚΟ\r\n"
        << 2 << "Έλεγχος: 1 πρόβλημα και 0 προειδοποιήσεις.";
}

// A double click on a problem of the kit's check shows the file's tab at the problem's line.
void TestTeacherWindow::checkedProblemOpensItsTabAndRow()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, counted);
    // The shipped program, which is clean, with the one broken file.
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("kit"));
    QVERIFY(CopyKit(QStringLiteral(DIATROFI_KIT_DIR), copy).ok);
    QFile broken(copy + QLatin1Char('/') + file);
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write(QStringEncoder("windows-1253").encode(text));
    broken.close();
    TeacherWindow window(copy);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    trigger(&window, QStringLiteral("checkKit"));
    QCOMPARE(window.statusBar()->currentMessage(), counted);
    auto *problems = window.findChild<QTreeWidget *>(QStringLiteral("kitProblems"));
    QVERIFY(problems && problems->isVisible());
    QTreeWidgetItem *problem = nullptr;
    for (int i = 0; i < problems->topLevelItemCount() && !problem; ++i)
        if (problems->topLevelItem(i)->text(0) == file &&
            problems->topLevelItem(i)->text(1) == QString::number(line))
            problem = problems->topLevelItem(i);
    QVERIFY2(problem, qPrintable(file));
    problems->scrollToItem(problem);
    QTest::qWait(50); // the list laid out in its dock
    const QRect place = problems->visualItemRect(problem);
    QTest::mouseClick(problems->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(problems->viewport(), Qt::LeftButton, {}, place.center());
    QCOMPARE(window.currentTab(), window.tabForFile(file));
    QCOMPARE(window.currentTab()->view()->currentIndex().row(), line - 1);
}

// A kit the workshop cannot write (a data file no one may open for writing, not even root)
// is shown read-only; the copy offered goes where the teacher says and is opened.
void TestTeacherWindow::unwritableKitOffersACopyAndOpensIt()
{
    const QString locked = QStringLiteral("/sys/kernel/notes");
    if (!QFileInfo(locked).isFile() || QFile(locked).open(QIODevice::WriteOnly | QIODevice::Append))
        QSKIP("no file here that refuses writing");
    TestKit kit;
    QVERIFY(kit.writeGreek(QStringLiteral("files/limata.txt"), Limata));
    QVERIFY(QFile::link(locked, kit.filePath(QStringLiteral("files/puzzle.txt"))));
    ScriptedMessageBoxes boxes({true});
    TeacherWindow window(kit.path());
    const QString why = window.readOnlyReason();
    QVERIFY(!why.isEmpty());
    GameTab *hangman = window.tabForFile(QStringLiteral("files/limata.txt"));
    QVERIFY(!hangman->isEditable());
    QVERIFY(!(hangman->table()->flags(hangman->table()->index(1, 0)) & Qt::ItemIsEditable));

    QTemporaryDir place;
    const QString target = place.filePath(QStringLiteral("Διατροφή"));
    QString proposed;
    window.setCopyFolderChooser([&](const QString &folder) {
        proposed = folder;
        return target;
    });
    window.offerCopy();
    QCOMPARE(boxes.kinds.value(0), MessageBoxes::Kind::YesNo);
    QVERIFY(boxes.texts.value(0).startsWith(why));
    QVERIFY2(boxes.texts.value(1).contains(target), qPrintable(boxes.texts.value(1)));
    QCOMPARE(proposed, DefaultKitCopyFolder());
    QCOMPARE(window.kitDir(), target);
    QFile copied(target + QStringLiteral("/files/limata.txt"));
    QVERIFY(copied.open(QIODevice::ReadOnly));
    QCOMPARE(copied.readAll(), QStringEncoder("windows-1253").encode(Limata));
    QCOMPARE(window.tabForFile(QStringLiteral("files/limata.txt"))->table()->rowCount(), 2);
}

void TestTeacherWindow::saveAsksBeforeTheFileChanges_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("changedOnDisk");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QByteArray>("onDisk"); // after the save; empty: the file as it was
    const QByteArray other = "ΑΛΛΟ=από άλλο πρόγραμμα\r\n";
    QTest::newRow("a letter Windows-1253 lacks, UTF-8 refused")
        << QStringLiteral("Café") << false << false << QByteArray();
    QTest::newRow("a letter Windows-1253 lacks, UTF-8 accepted")
        << QStringLiteral("Café") << false << true << QByteArray("# Φρούτα\r\nΠΟΡΤΟΚΑΛΙ=Café\r\n");
    QTest::newRow("changed by another program, kept")
        << QStringLiteral("Γλυκό") << true << false << other;
    QTest::newRow("changed by another program, replaced")
        << QStringLiteral("Γλυκό") << true << true
        << QByteArray(QStringEncoder("windows-1253")
                          .encode(QStringLiteral("# Φρούτα\r\nΠΟΡΤΟΚΑΛΙ=Γλυκό\r\n")));
}

// A save that would change the file's encoding or replace another program's changes asks
// first; a No leaves the file on disk as it was and the edit in the tab.
void TestTeacherWindow::saveAsksBeforeTheFileChanges()
{
    QFETCH(QString, hint);
    QFETCH(bool, changedOnDisk);
    QFETCH(bool, yes);
    QFETCH(QByteArray, onDisk);
    TestKit kit;
    QVERIFY(kit.writeGreek(QStringLiteral("files/limata.txt"), Limata));
    ScriptedMessageBoxes boxes({yes});
    TeacherWindow window(kit.path());
    GameTab *tab = window.tabForFile(QStringLiteral("files/limata.txt"));
    QVERIFY(tab->table()->setData(tab->table()->index(1, 1), hint, Qt::EditRole));
    if (changedOnDisk)
        QVERIFY(kit.writeBytes(QStringLiteral("files/limata.txt"),
                               QByteArray("ΑΛΛΟ=από άλλο πρόγραμμα\r\n")));
    const QByteArray before = [&] {
        QFile file(kit.filePath(QStringLiteral("files/limata.txt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QCOMPARE(window.saveAll(), yes);
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(tab->isModified(), !yes);
    QFile file(kit.filePath(QStringLiteral("files/limata.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), onDisk.isEmpty() ? before : onDisk);
}

// With the keyboard only: from inside a table's open editor every game's tab, the tools and the
// problem list are reached; Escape takes back what was typed in the cell, Delete empties a cell.
void TestTeacherWindow::keyboardReachesEveryPartAndPutsCellsBack()
{
    TestKit kit;
    QVERIFY(kit.writeGreek(QStringLiteral("files/limata.txt"), Limata));
    ScriptedMessageBoxes boxes;
    TeacherWindow window(kit.path());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    GameTab *hangman = window.tabForFile(QStringLiteral("files/limata.txt"));
    hangman->view()->setFocus();
    hangman->view()->setCurrentIndex(hangman->table()->index(1, 1));
    press(Qt::Key_F2);
    QVERIFY(editorOf(hangman));
    press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(window.tabs()->currentIndex(), 1);
    press(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(window.tabs()->currentIndex(), 2);
    press(Qt::Key_PageUp, Qt::ControlModifier);
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window.currentTab(), hangman);

    const auto focusIn = [](const QWidget *part) {
        return part == QApplication::focusWidget() ||
               part->isAncestorOf(QApplication::focusWidget());
    };
    hangman->view()->setFocus();
    press(Qt::Key_F6);
    QVERIFY(focusIn(hangman->toolBar()));
    press(Qt::Key_F6);
    QVERIFY(focusIn(window.findChild<QWidget *>(QStringLiteral("mainToolBar"))));
    press(Qt::Key_F6);
    QVERIFY(focusIn(hangman->view()));
    press(Qt::Key_F7);
    auto *problems = window.findChild<QTreeWidget *>(QStringLiteral("kitProblems"));
    QVERIFY(focusIn(problems) && problems->currentItem());
    press(Qt::Key_F6);
    QVERIFY(focusIn(hangman->view()));

    // A hint typed over and taken back with Escape; a cell emptied with Delete and undone.
    const QString hint = cell(hangman, 1, 1);
    hangman->view()->setCurrentIndex(hangman->table()->index(1, 1));
    press(Qt::Key_F2);
    press(Qt::Key_End);
    type(editorOf(hangman), QStringLiteral(" και γλυκό"));
    QCOMPARE(cell(hangman, 1, 1), hint + QStringLiteral(" και γλυκό"));
    press(Qt::Key_Escape);
    QVERIFY(!editorOf(hangman));
    QCOMPARE(cell(hangman, 1, 1), hint);
    QVERIFY(!hangman->isModified());
    press(Qt::Key_Delete);
    QCOMPARE(cell(hangman, 1, 1), QString());
    QVERIFY(!editorOf(hangman));
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cell(hangman, 1, 1), hint);
    // Ctrl+Z in an open editor is the table's undo, not the editor's own.
    press(Qt::Key_F2);
    press(Qt::Key_End);
    type(editorOf(hangman), QStringLiteral("!"));
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cell(hangman, 1, 1), hint);
    QVERIFY(!hangman->isModified());
    press(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(hangman->table()->rowCount(), 3);
    QCOMPARE(boxes.texts, QStringList());
}

// Every title over its column whole, the texts wider than the verdict, and a question the
// column cuts short read whole in its tip and under the table.
void TestTeacherWindow::tableGivesTheTextsTheRoomAndShowsCutOnes()
{
    TestKit kit;
    const QString question = QStringLiteral("Πόσα ποτήρια νερό περίπου χρειάζεται να πίνει ένα "
                                            "παιδί κάθε μέρα, για να είναι υγιές και δυνατό;");
    QVERIFY(kit.writeGreek(QStringLiteral("files/gnosis.txt"),
                           question + QStringLiteral("|1|2|8|3\r\n")));
    TeacherWindow window(kit.path());
    window.resize(1000, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int i = 0; i < window.tabs()->count(); ++i) {
        window.tabs()->setCurrentIndex(i);
        QTableView *view = window.tab(i)->view();
        const RowsTable *table = window.tab(i)->table();
        const QFontMetrics metrics(view->horizontalHeader()->font());
        int widestText = 0;
        for (int column = 0; column <= table->verdictColumn(); ++column) {
            const QString title =
                table->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            QVERIFY2(view->columnWidth(column) > metrics.horizontalAdvance(title) + 8,
                     qPrintable(title));
            if (column < table->verdictColumn() &&
                window.tab(i)->file().game()->shape.fields[column].kind == FieldKind::Text)
                widestText = qMax(widestText, view->columnWidth(column));
        }
        QVERIFY2(widestText == 0 || widestText > view->columnWidth(table->verdictColumn()),
                 qPrintable(window.tab(i)->game().title));
    }

    GameTab *quiz = window.tabForFile(QStringLiteral("files/gnosis.txt"));
    window.tabs()->setCurrentWidget(quiz);
    const QRect place = quiz->view()->visualRect(quiz->table()->index(0, 0));
    QTest::mouseClick(quiz->view()->viewport(), Qt::LeftButton, {}, place.center());
    const QLabel *under = quiz->findChild<QLabel *>(QStringLiteral("rowVerdict"));
    QCOMPARE(under->text(),
             QStringLiteral("Ερώτηση: ") + question + QStringLiteral("\nΓραμμή 1: ✔ Παίζεται"));
    QHelpEvent tip(QEvent::ToolTip, place.center(),
                   quiz->view()->viewport()->mapToGlobal(place.center()));
    QApplication::sendEvent(quiz->view()->viewport(), &tip);
    QTRY_COMPARE(QToolTip::text(), question);
}

QTEST_MAIN(TestTeacherWindow)
#include "tst_teacherwindow.moc"
