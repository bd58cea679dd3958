// The workshop's window driven as a teacher drives it: real keystrokes in a tab's cells, the
// row's verdict read off the table, undo, save and the file reopened.

#include "filesizelimit.h"
#include "scriptedmessageboxes.h"
#include "teacher/contentactions.h"
#include "teacher/gametab.h"
#include "teacher/model/contentarchive.h"
#include "teacher/model/kitfolder.h"
#include "teacher/model/kitplaces.h"
#include "teacher/rowstable.h"
#include "teacher/teacherwindow.h"
#include "testkit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QTreeWidget>

#include <optional>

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
    QTemporaryDir m_home; // the teacher's home, settings and applications menu
private slots:
    void initTestCase()
    {
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral(".config"))));
        qputenv("XDG_DATA_HOME",
                QFile::encodeName(m_home.filePath(QStringLiteral(".local/share"))));
    }
    void copyIsInTheMenuRememberedAndReopened();
    void importedFileTakenGameByGameAndUndone();
    void typedWordShowsAsStoredWithItsVerdict_data();
    void typedWordShowsAsStoredWithItsVerdict();
    void hangmanTabTypedUndoneSavedAndReopened();
    void aFileOfTwoEncodingsIsNamedAndItsLinesKept();
    void checkedProblemOpensItsTabAndRow_data();
    void checkedProblemOpensItsTabAndRow();
    void unwritableKitOffersACopyAndOpensIt();
    void rowAddedWhereTheGameDoesNotReadIt_data();
    void rowAddedWhereTheGameDoesNotReadIt();
    void pictureCopiedInWhileAwayPlaysOnReturn();
    void saveAsksBeforeTheFileChanges_data();
    void saveAsksBeforeTheFileChanges();
    void keyboardReachesEveryPartAndPutsCellsBack();
    void tableGivesTheTextsTheRoomAndShowsCutOnes();
    void eachTabOffersTheToolsItsGameDeclares();
};

void TestTeacherWindow::typedWordShowsAsStoredWithItsVerdict_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("mark"); // ✔ plays, ⚠ plays with a warning, ✘ does not
    QTest::addColumn<QString>("why");  // the start of the verdict, where it matters
    QTest::newRow("hangman word with accent and final sigma")
        << "files/limata.txt" << QStringLiteral("φακές") << QStringLiteral("ΦΑΚΕΣ") << "✔"
        << QString();
    QTest::newRow("hangman word with a Latin o is refused")
        << "files/limata.txt" << QStringLiteral("Μήλo") << QStringLiteral("ΜΗΛo") << "✘"
        << QString();
    QTest::newRow("hangman word with a blank before a second word keeps it")
        << "files/limata.txt" << QStringLiteral("μήλο κ") << QStringLiteral("ΜΗΛΟ Κ") << "✘"
        << QString();
    QTest::newRow("hangman word the file has already warns")
        << "files/limata.txt" << QStringLiteral("πορτοκάλι") << QStringLiteral("ΠΟΡΤΟΚΑΛΙ") << "⚠"
        << QString();
    QTest::newRow("word search word typed with a capital")
        << "files/lexis.txt" << QStringLiteral("Καφές") << QStringLiteral("ΚΑΦΕΣ") << "✔"
        << QString();
    QTest::newRow("quiz question kept exactly as typed, its answer not chosen yet")
        << "files/gnosis.txt" << QStringLiteral("Τι τρώμε;") << QStringLiteral("Τι τρώμε;") << "✘"
        << QStringLiteral("✘ Δεν παίζεται: δεν έχει διαλεχτεί η σωστή απάντηση (Α, Β ή Γ)");
}

// Every keystroke reaches the table: the open editor shows the word as the game stores it and
// the row's verdict follows, before the cell is left.
void TestTeacherWindow::typedWordShowsAsStoredWithItsVerdict()
{
    QFETCH(QString, file);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, mark);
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
    QVERIFY2(verdict(tab, rows).startsWith(mark), qPrintable(verdict(tab, rows)));
    if (mark != QStringLiteral("✔"))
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

// A line added in UTF-8 to a file in the Greek code page: the tab names the mix, shows each line
// as the game reads it, and a save writes the lines not edited as they were.
void TestTeacherWindow::aFileOfTwoEncodingsIsNamedAndItsLinesKept()
{
    TestKit kit;
    const QByteArray before =
        QStringEncoder("windows-1253").encode(Limata) + QStringLiteral("ΨΩΜΙ=Αλεύρι\r\n").toUtf8();
    QVERIFY(kit.writeBytes(QStringLiteral("files/limata.txt"), before));
    ScriptedMessageBoxes boxes;
    TeacherWindow window(kit.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    GameTab *tab = window.tabForFile(QStringLiteral("files/limata.txt"));
    QVERIFY(tab && tab->isEditable());
    const auto *banner = tab->findChild<QLabel *>(QStringLiteral("readOnlyReason"));
    QVERIFY(banner && banner->isVisible());
    QVERIFY2(banner->text().contains(
                 QStringLiteral("σε UTF-8 η γραμμή 3 και σε Windows-1253 οι γραμμές 1–2")),
             qPrintable(banner->text()));
    QCOMPARE(cell(tab, 2, 1), QStringLiteral("Αλεύρι"));
    tab->showRow(2);
    trigger(tab, QStringLiteral("addRow"));
    type(editorOf(tab), QStringLiteral("λάδι"));
    QTest::keyClick(editorOf(tab), Qt::Key_Tab);
    type(editorOf(tab), QStringLiteral("Από ελιές"));
    QTest::keyClick(editorOf(tab), Qt::Key_Return);
    trigger(&window, QStringLiteral("save"));
    QCOMPARE(boxes.texts, QStringList());
    QFile saved(kit.filePath(QStringLiteral("files/limata.txt")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(),
             before + QStringEncoder("windows-1253").encode(QStringLiteral("ΛΑΔΙ=Από ελιές\r\n")));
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
    QVERIFY(copyKit(QStringLiteral(DIATROFI_KIT_DIR), copy).ok);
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
    QCOMPARE(proposed, defaultKitCopyFolder());
    QCOMPARE(window.kitDir(), target);
    QFile copied(target + QStringLiteral("/files/limata.txt"));
    QVERIFY(copied.open(QIODevice::ReadOnly));
    QCOMPARE(copied.readAll(), QStringEncoder("windows-1253").encode(Limata));
    QCOMPARE(window.tabForFile(QStringLiteral("files/limata.txt"))->table()->rowCount(), 2);
}

// Her copy of an installed kit gets its menu entries and is remembered: the next day the
// installed kit offers to open it rather than copy again, and the file menu opens it among the
// recent folders.
void TestTeacherWindow::copyIsInTheMenuRememberedAndReopened()
{
    const QString locked = QStringLiteral("/sys/kernel/notes");
    if (!QFileInfo(locked).isFile() || QFile(locked).open(QIODevice::WriteOnly | QIODevice::Append))
        QSKIP("no file here that refuses writing");
    TestKit installed;
    QVERIFY(installed.writeGreek(QStringLiteral("files/limata.txt"), Limata));
    QVERIFY(QFile::link(locked, installed.filePath(QStringLiteral("files/puzzle.txt"))));
    const QString mine = defaultKitCopyFolder();
    QVERIFY(mine.startsWith(m_home.path()));
    {
        ScriptedMessageBoxes boxes({true});
        TeacherWindow window(installed.path());
        window.setCopyFolderChooser([](const QString &proposed) { return proposed; });
        window.offerCopy();
        QCOMPARE(window.kitDir(), mine);
        // The copy has the test's lock too (the link); without it, it is hers to write.
        QVERIFY(QFile::remove(mine + QStringLiteral("/files/puzzle.txt")));
        window.openKit(mine);
        const QStringList entries = menuEntryFiles(mine);
        QCOMPARE(entries.size(), 2);
        const QString validate =
            QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        for (const QString &entry : entries) {
            QVERIFY2(boxes.texts.value(1).contains(entry), qPrintable(boxes.texts.value(1)));
            const QByteArray text = [&] {
                QFile file(entry);
                return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            }();
            QVERIFY2(text.contains("\nTryExec=" + mine.toUtf8() + "/diatrofi"), text.constData());
            if (!validate.isEmpty())
                QCOMPARE(QProcess::execute(validate, {entry}), 0);
        }
        QVERIFY(boxes.texts.value(1).contains(QStringLiteral("«Διατροφή – το υλικό μου»")));
        // Deleted with the program, an entry can be made again from the file menu.
        QVERIFY(QFile::remove(entries[0]));
        trigger(&window, QStringLiteral("menuEntries"));
        QVERIFY(QFileInfo::exists(entries[0]));
    }
    ScriptedMessageBoxes boxes({true});
    TeacherWindow window(installed.path());
    window.setCopyFolderChooser([](const QString &) {
        QTest::qFail("a second copy was asked for", __FILE__, __LINE__);
        return QString();
    });
    window.offerCopy();
    QVERIFY2(boxes.texts.value(0).contains(QStringLiteral("υπάρχει ήδη")),
             qPrintable(boxes.texts.value(0)));
    QCOMPARE(window.kitDir(), mine);

    TestKit other;
    window.contentActions()->setFolderChooser([&] { return other.path(); });
    trigger(&window, QStringLiteral("openFolder"));
    QCOMPARE(window.kitDir(), other.path());
    auto *recent = window.findChild<QMenu *>(QStringLiteral("recentFolders"));
    QVERIFY(recent);
    emit recent->aboutToShow();
    QVERIFY(recent->actions().size() >= 2);
    QVERIFY(recent->actions().at(0)->text().endsWith(QDir::toNativeSeparators(other.path())));
    QVERIFY(recent->actions().at(1)->text().endsWith(QDir::toNativeSeparators(mine)));
    recent->actions().at(1)->trigger();
    QCOMPARE(window.kitDir(), mine);
    QVERIFY(QDir(mine).removeRecursively()); // the other tests' teacher has no copy yet
}

// A colleague's file (the shipped content) taken in as a teacher does: the hangman's new words
// added, the puzzle replaced, nothing on disk but the new pictures until she saves, and one
// undo taking a game's import back.
void TestTeacherWindow::importedFileTakenGameByGameAndUndone()
{
    QTemporaryDir place;
    const QString zip = place.filePath(QStringLiteral("υλικό.zip"));
    QVERIFY(exportContent(QStringLiteral(DIATROFI_CONTENT_DIR), zip, QStringLiteral("Β΄ τάξη")).ok);
    TestKit kit;
    QVERIFY(kit.writeGreek(QStringLiteral("files/limata.txt"), Limata));
    QVERIFY(kit.writeBytes(QStringLiteral("files/puzzle.txt"), "agora.bmp\r\n"));
    QVERIFY(kit.writeBytes(QStringLiteral("files/agora.bmp"), "another picture"));
    ScriptedMessageBoxes boxes;
    TeacherWindow window(kit.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.contentActions()->setImportChooser([&] { return zip; });
    QString shown;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shown = dialog->findChild<QLabel *>() ? dialog->findChild<QLabel *>()->text() : QString();
        auto *hangman = dialog->findChild<QComboBox *>(QStringLiteral("mode_kremala"));
        auto *puzzle = dialog->findChild<QComboBox *>(QStringLiteral("mode_Puzzle"));
        auto *quiz = dialog->findChild<QComboBox *>(QStringLiteral("mode_gnosis"));
        if (hangman && puzzle && quiz) {
            QCOMPARE(hangman->currentIndex(), 1); // new words: added unless she says otherwise
            puzzle->setCurrentIndex(2);
            quiz->setCurrentIndex(0);
        }
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("importButton")),
                          Qt::LeftButton);
    });
    trigger(&window, QStringLiteral("importContent"));
    QVERIFY2(shown.contains(QStringLiteral("«Β΄ τάξη»")), qPrintable(shown));
    GameTab *hangman = window.tabForFile(QStringLiteral("files/limata.txt"));
    GameTab *puzzle = window.tabForFile(QStringLiteral("files/puzzle.txt"));
    const int words = hangman->table()->rowCount();
    QVERIFY(words > 10);
    QCOMPARE(cell(hangman, 1, 0), QStringLiteral("ΠΟΡΤΟΚΑΛΙ"));
    QVERIFY(!window.tabForFile(QStringLiteral("files/gnosis.txt"))->isModified());
    QCOMPARE(puzzle->table()->rowCount(), 5);
    QCOMPARE(cell(puzzle, 0, 0), QStringLiteral("frouta.bmp"));
    // The shipped agora.bmp is another picture than the kit's: it comes under a new name.
    QCOMPARE(cell(puzzle, 2, 0), QStringLiteral("agora-2.bmp"));
    QFile agora(kit.filePath(QStringLiteral("files/agora.bmp")));
    QVERIFY(agora.open(QIODevice::ReadOnly));
    QCOMPARE(agora.readAll(), QByteArray("another picture"));
    QVERIFY(QFileInfo::exists(kit.filePath(QStringLiteral("files/agora-2.bmp"))));
    QFile onDisk(kit.filePath(QStringLiteral("files/limata.txt")));
    QVERIFY(onDisk.open(QIODevice::ReadOnly));
    QCOMPARE(onDisk.readAll(), QStringEncoder("windows-1253").encode(Limata));

    window.tabs()->setCurrentWidget(puzzle);
    trigger(&window, QStringLiteral("undo"));
    QCOMPARE(puzzle->table()->rowCount(), 1);
    QCOMPARE(cell(puzzle, 0, 0), QStringLiteral("agora.bmp"));
    QVERIFY(!puzzle->isModified());
    QVERIFY(window.saveAll());
    QCOMPARE(GameFile::open(kit.path(), hangman->game()).rowCount(), words);

    // Her words given up for the shipped ones, saved at once; the file as she opened it is
    // the .bak.
    const QByteArray shipped =
        QStringEncoder("windows-1253").encode(QStringLiteral("ΜΗΛΟ=Κόκκινο ή πράσινο\r\n"));
    QDir(kit.path()).mkpath(QStringLiteral("files.orig"));
    QVERIFY(kit.writeBytes(QStringLiteral("files.orig/limata.txt"), shipped));
    window.tabs()->setCurrentWidget(hangman);
    boxes.answers = {true};
    trigger(&window, QStringLiteral("restoreOriginal"));
    QFile restored(kit.filePath(QStringLiteral("files/limata.txt")));
    QVERIFY(restored.open(QIODevice::ReadOnly));
    QCOMPARE(restored.readAll(), shipped);
    QFile backup(kit.filePath(QStringLiteral("files/limata.txt.bak")));
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QCOMPARE(backup.readAll(), QStringEncoder("windows-1253").encode(Limata)); // as opened
}

void TestTeacherWindow::saveAsksBeforeTheFileChanges_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("disk");      // what happens on disk before the save
    QTest::addColumn<bool>("yes");          // the answer, and whether the save then succeeds
    QTest::addColumn<QByteArray>("onDisk"); // after the save; empty: the file as it was
    QTest::addColumn<QString>("said");      // in the one message the save shows
    const QByteArray other = "ΑΛΛΟ=από άλλο πρόγραμμα\r\n";
    const QByteArray saved =
        QStringEncoder("windows-1253").encode(QStringLiteral("# Φρούτα\r\nΠΟΡΤΟΚΑΛΙ=Γλυκό\r\n"));
    QTest::newRow("a letter Windows-1253 lacks, UTF-8 refused")
        << QStringLiteral("Café") << QString() << false << QByteArray() << "Ελληνικά (Windows)";
    QTest::newRow("a letter Windows-1253 lacks, UTF-8 accepted")
        << QStringLiteral("Café") << QString() << true
        << QByteArray("# Φρούτα\r\nΠΟΡΤΟΚΑΛΙ=Café\r\n") << "Ελληνικά (Windows)";
    QTest::newRow("changed by another program, kept")
        << QStringLiteral("Γλυκό") << "changed" << false << other << "άλλαξε στον δίσκο";
    QTest::newRow("changed by another program, replaced")
        << QStringLiteral("Γλυκό") << "changed" << true << saved << "άλλαξε στον δίσκο";
    QTest::newRow("deleted by another program, written again")
        << QStringLiteral("Γλυκό") << "deleted" << true << saved << "διαγράφηκε";
    QTest::newRow("the disk refuses the write: the reason, the tab still changed")
        << QStringLiteral("Γλυκό και ζουμερό φρούτο του χειμώνα") << "size limit" << false
        << QByteArray()
        << "files/limata.txt δεν αποθηκεύτηκε: το αρχείο ξεπερνά το μέγιστο μέγεθος";
}

// A save that would change the file's encoding or replace another program's changes asks
// first; a No leaves the file on disk as it was and the edit in the tab, and so does a disk
// that refuses the write, with its reason said once.
void TestTeacherWindow::saveAsksBeforeTheFileChanges()
{
    QFETCH(QString, hint);
    QFETCH(QString, disk);
    QFETCH(bool, yes);
    QFETCH(QByteArray, onDisk);
    QFETCH(QString, said);
    TestKit kit;
    QVERIFY(kit.writeGreek(QStringLiteral("files/limata.txt"), Limata));
    ScriptedMessageBoxes boxes({yes});
    TeacherWindow window(kit.path());
    GameTab *tab = window.tabForFile(QStringLiteral("files/limata.txt"));
    QVERIFY(tab->table()->setData(tab->table()->index(1, 1), hint, Qt::EditRole));
    if (disk == "changed")
        QVERIFY(kit.writeBytes(QStringLiteral("files/limata.txt"),
                               QByteArray("ΑΛΛΟ=από άλλο πρόγραμμα\r\n")));
    if (disk == "deleted")
        QVERIFY(kit.remove(QStringLiteral("files/limata.txt")));
    const auto onDiskNow = [&] {
        QFile file(kit.filePath(QStringLiteral("files/limata.txt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    };
    const QByteArray before = onDiskNow();
    {
        std::optional<FileSizeLimit> limit;
        if (disk == "size limit")
            limit.emplace(before.size() + 2); // room for the .bak, not for the longer file
        QCOMPARE(window.saveAll(), yes);
    }
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(said), qPrintable(boxes.texts.first()));
    QCOMPARE(tab->isModified(), !yes);
    QCOMPARE(onDiskNow(), onDisk.isEmpty() ? before : onDisk);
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

// A tab's own tools are those its game's row declares, and the menu's entry for a tool is
// enabled on the tabs that have it only; each picture tool serves a game.
void TestTeacherWindow::eachTabOffersTheToolsItsGameDeclares()
{
    TestKit kit;
    ScriptedMessageBoxes boxes;
    TeacherWindow window(kit.path());
    const QStringList tools{"worksheet", "newPicture", "newPair"};
    QSet<PictureTool> served;
    QCOMPARE(window.tabs()->count(), catalogue().size());
    for (int i = 0; i < window.tabs()->count(); ++i) {
        const CatalogueRow &game = window.tab(i)->game();
        served.insert(game.pictureTool);
        QStringList declared;
        if (game.worksheet != SheetKind::None)
            declared << "worksheet";
        if (game.pictureTool == PictureTool::SquarePicture)
            declared << "newPicture";
        if (game.pictureTool == PictureTool::DifferencePair)
            declared << "newPair";
        QStringList offered;
        for (const QAction *action : window.tab(i)->toolBar()->actions())
            if (tools.contains(action->objectName()))
                offered << action->objectName();
        QCOMPARE(offered, declared);
        window.tabs()->setCurrentIndex(i);
        for (const QString &tool : tools)
            QVERIFY2(window.findChild<QAction *>("menu_" + tool)->isEnabled() ==
                         declared.contains(tool),
                     qPrintable(game.window + ": " + tool));
    }
    QCOMPARE(served, (QSet<PictureTool>{PictureTool::None, PictureTool::SquarePicture,
                                        PictureTool::DifferencePair}));
}

QTEST_MAIN(TestTeacherWindow)
#include "tst_teacherwindow.moc"
