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
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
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
    void rowAddedWhereTheGameDoesNotReadIt_data();
    void rowAddedWhereTheGameDoesNotReadIt();
    void pictureCopiedInWhileAwayPlaysOnReturn();
    void saveAsksBeforeTheFileChanges_data();
    void saveAsksBeforeTheFileChanges();
};

void TestTeacherWindow::typedWordShowsAsStoredWithItsVerdict_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("mark"); // ✔ plays, ⚠ plays with a warning, ✘ does not
    QTest::newRow("hangman word with accent and final sigma")
        << "files/limata.txt" << QStringLiteral("φακές") << QStringLiteral("ΦΑΚΕΣ") << "✔";
    QTest::newRow("hangman word with a Latin o is refused")
        << "files/limata.txt" << QStringLiteral("Μήλo") << QStringLiteral("ΜΗΛo") << "✘";
    QTest::newRow("hangman word with a blank before a second word keeps it")
        << "files/limata.txt" << QStringLiteral("μήλο κ") << QStringLiteral("ΜΗΛΟ Κ") << "✘";
    QTest::newRow("hangman word the file has already warns")
        << "files/limata.txt" << QStringLiteral("πορτοκάλι") << QStringLiteral("ΠΟΡΤΟΚΑΛΙ") << "⚠";
    QTest::newRow("word search word typed with a capital")
        << "files/lexis.txt" << QStringLiteral("Καφές") << QStringLiteral("ΚΑΦΕΣ") << "✔";
    QTest::newRow("quiz question kept exactly as typed")
        << "files/gnosis.txt" << QStringLiteral("Τι τρώμε;") << QStringLiteral("Τι τρώμε;") << "✘";
}

// Every keystroke reaches the table: the open editor shows the word as the game stores it and
// the row's verdict follows, before the cell is left.
void TestTeacherWindow::typedWordShowsAsStoredWithItsVerdict()
{
    QFETCH(QString, file);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, mark);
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
    QVERIFY2(verdict(tab, rows).startsWith(mark), qPrintable(verdict(tab, rows)));
    if (mark != QStringLiteral("✔"))
        QVERIFY2(verdict(tab, rows).size() > 25, qPrintable(verdict(tab, rows))); // says why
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
    QTest::newRow("quiz answer out of range on line 3")
        << "files/gnosis.txt"
        << "Α;|α|β|γ|1\r\nΒ;|α|β|γ|2\r\nΓ;|α|β|γ|4\r\n"
        << 3;
    QTest::newRow("word search word with a digit on line 2") << "files/lexis.txt"
                                                             << "ΜΗΛΟ\r\nΚΑΦ3\r\nΣΥΚΟ\r\n"
                                                             << 2;
}

// A double click on a problem of the kit's check shows the file's tab at the problem's line.
void TestTeacherWindow::checkedProblemOpensItsTabAndRow()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFETCH(int, line);
    TestKit kit;
    QVERIFY(kit.writeGreek(QStringLiteral("files/limata.txt"), Limata));
    QVERIFY(kit.writeGreek(file, text));
    TeacherWindow window(kit.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    trigger(&window, QStringLiteral("checkKit"));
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

void TestTeacherWindow::rowAddedWhereTheGameDoesNotReadIt_data()
{
    QTest::addColumn<QString>("lines"); // of the word search's file, joined by "/"
    QTest::addColumn<int>("current");   // the row the new one follows; -1: none (at the end)
    QTest::addColumn<QString>("asked"); // part of what the teacher is told
    QTest::addColumn<QString>("words"); // the file's words after the yes, "-" the new row
    QTest::newRow("line 11 goes to the place of a blank line among the ten read")
        << "Α/Β//Γ/Δ/Ε/Ζ/Η/Θ/Ι" << -1 << "στη θέση της γραμμής 3"
        << "Α/Β/-/Γ/Δ/Ε/Ζ/Η/Θ/Ι/-";
    QTest::newRow("all ten read play: line 11 takes line 10, which leaves them")
        << "Α/Β/Γ/Δ/Ε/Ζ/Η/Θ/Ι/Κ" << -1 << "Η σημερινή γραμμή 10 θα γίνει 11"
        << "Α/Β/Γ/Δ/Ε/Ζ/Η/Θ/Ι/-/Κ";
    QTest::newRow("a row added near the top pushes line 10 out: the blank goes instead")
        << "Α/Β/Γ/Δ/Ε//Ζ/Η/Θ/Ι" << 0 << "η γραμμή 10 γίνεται 11"
        << "Α/-/Β/Γ/Δ/Ε/Ζ/Η/Θ/Ι/-";
}

// A row the game would never read is told at once, and put among the lines it reads when the
// teacher agrees; the table shows which lines are not read.
void TestTeacherWindow::rowAddedWhereTheGameDoesNotReadIt()
{
    QFETCH(QString, lines);
    QFETCH(int, current);
    QFETCH(QString, asked);
    QFETCH(QString, words);
    TestKit kit;
    QVERIFY(kit.writeBytes(QStringLiteral("files/lexis.txt"),
                           lines.split(u'/').join(QStringLiteral("\r\n")).toUtf8() + "\r\n"));
    ScriptedMessageBoxes boxes({true});
    TeacherWindow window(kit.path());
    GameTab *tab = window.tabForFile(QStringLiteral("files/lexis.txt"));
    QVERIFY(tab);
    window.tabs()->setCurrentWidget(tab);
    if (current >= 0)
        tab->showRow(current);
    else
        tab->view()->setCurrentIndex({});
    trigger(tab, QStringLiteral("addRow"));
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts[0].contains(asked), qPrintable(boxes.texts[0]));
    QStringList now;
    for (int row = 0; row < tab->table()->rowCount(); ++row)
        now << (cell(tab, row, 0).isEmpty() ? QStringLiteral("-") : cell(tab, row, 0));
    QCOMPARE(now.join(u'/'), words);
    QVERIFY(verdict(tab, 10).startsWith(QStringLiteral("– Δεν διαβάζεται")));
    QVERIFY(!verdict(tab, tab->view()->currentIndex().row()).startsWith(QStringLiteral("–")));
}

// A row naming a picture not there is left out as the game leaves it out; once the teacher has
// copied the picture in and comes back to the window, it plays.
void TestTeacherWindow::pictureCopiedInWhileAwayPlaysOnReturn()
{
    TestKit kit;
    QVERIFY(kit.writeBytes(QStringLiteral("files/puzzle.txt"), "later.bmp\r\n"));
    TeacherWindow window(kit.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    GameTab *tab = window.tabForFile(QStringLiteral("files/puzzle.txt"));
    window.tabs()->setCurrentWidget(tab);
    QVERIFY2(verdict(tab, 0).contains(QStringLiteral("δεν βρέθηκε")), qPrintable(verdict(tab, 0)));
    QImage picture(280, 280, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(kit.filePath(QStringLiteral("files/later.bmp")), "BMP"));
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(tab, &activation);
    QCOMPARE(verdict(tab, 0), QStringLiteral("✔ Παίζεται"));
}

QTEST_MAIN(TestTeacherWindow)
#include "tst_teacherwindow.moc"
