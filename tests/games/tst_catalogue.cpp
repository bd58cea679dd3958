// The catalogue writes an entry as a line that its game reads back as the same entry: what the
// teacher's workshop relies on to change a file without changing what the game plays.

#include "core/datafile.h"
#include "games/catalogue.h"

#include <QFile>
#include <QTest>

// Qt Test runs each slot once for every row its matching _data slot adds, taking the row's columns
// through QFETCH.
class CatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void lineReadsBackAsWritten_data();
    void lineReadsBackAsWritten();
    void whatNoLineCanHoldIsRefused_data();
    void whatNoLineCanHoldIsRefused();
    void twoGamesOfOneKeyOrButtonStopTheStart_data();
    void twoGamesOfOneKeyOrButtonStopTheStart();
    void aSheetPrintsOnlyLinesOfItsFields_data();
    void aSheetPrintsOnlyLinesOfItsFields();
};

void CatalogueTest::lineReadsBackAsWritten_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("line");

    // Every entry of every shipped file.
    for (const CatalogueRow &game : catalogue()) {
        // The kit folder comes from a macro joined to the path at compile time, and each catalogue
        // row's file is read relative to it.
        QFile file(QStringLiteral(DIATROFI_KIT_DIR "/") + game.file);
        // A shipped file that cannot be opened fails the whole test, with the file named in the
        // message.
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(game.file));
        const QStringList lines = decodeTextLines(file.readAll());
        const Records<QStringList> records = game.readLines(lines);
        // A shipped file that gives no playable entry also fails here, before any of its rows are
        // added.
        QVERIFY2(!records.entries.isEmpty(), qPrintable(game.file));
        for (int number : records.lineNumbers)
            QTest::addRow("%s line %d", qPrintable(game.file), number)
                << game.window << lines[number - 1];
    }
    // clang-format off
    QTest::newRow("hint with trailing blanks") << "kremala" << "ΜΗΛΟ=ένα φρούτο  ";
    QTest::newRow("the code page's last Greek letters") << "kremala" << "ΨΩ=ϊϋόύώ";
    QTest::newRow("empty hint") << "kremala" << "ΨΩ=";
    // Blanks around the answers must give the same fields after a write and a second read,
    // whatever readLine keeps of them.
    QTest::newRow("right answer with blanks") << "gnosis" << "Πόσα; |ένα |δύο|τρία| 2 ";
    QTest::newRow("fields after the fifth") << "gnosis" << "Πόσα;|α|β|γ|3|σχόλιο";
    // For Puzzle a name holding | reads back as an entry, while the refusal rows show Diff
    // refusing to write such a name.
    QTest::newRow("picture name holding |") << "Puzzle" << "a|b.bmp";
    QTest::newRow("numbers with blanks") << "Diff" << "a b.bmp|c.bmp| 60|70|0|0|0|0|0|0|0|0|1| 3 ";
    // clang-format on
}

// The check compares fields, not text: writeLine may produce a different line, so long as the game
// reads the same entry from it.
void CatalogueTest::lineReadsBackAsWritten()
{
    QFETCH(QString, window);
    QFETCH(QString, line);
    const CatalogueRow *game = catalogueGame(window);
    // catalogueGame returns a pointer, so an unknown window name stops the row here rather than
    // crashing.
    QVERIFY(game);
    const CatalogueLine read = game->readLine(line);
    QCOMPARE(read.kind, CatalogueLine::Kind::Entry);
    const FormattedLine written = game->writeLine(read.fields);
    // When ok() is false, why holds the reason, and it is printed with the failure.
    QVERIFY2(written.ok(), qPrintable(written.why));
    const CatalogueLine again = game->readLine(written.line);
    QCOMPARE(again.kind, CatalogueLine::Kind::Entry);
    QCOMPARE(again.fields, read.fields);
}

void CatalogueTest::whatNoLineCanHoldIsRefused_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("why");

    // clang-format off
    QTest::newRow("hint holding =") << "kremala" << QStringList{"ΜΗΛΟ", "α=β"} << "«Βοήθεια»";
    QTest::newRow("word that starts a comment") << "kremala" << QStringList{"#ΜΗΛΟ", "α"} << "σχόλιο";
    QTest::newRow("answer holding |") << "gnosis" << QStringList{";", "α|β", "γ", "δ", "1"} << "«Απάντηση Α»";
    QTest::newRow("four fields of five") << "gnosis" << QStringList{";", "α", "β", "γ"} << "5 πεδία";
    // A line feed or a carriage return inside a field is refused, since either would split the
    // entry across lines when the file is read back.
    QTest::newRow("line feed in a word") << "lexis" << QStringList{"ΜΗ\nΛΟ"} << "αλλαγή γραμμής";
    QTest::newRow("carriage return in a name") << "Puzzle" << QStringList{"a\rb.bmp"} << "αλλαγή γραμμής";
    QTest::newRow("picture name holding |") << "Diff"
        << QStringList{"a|b.bmp", "c.bmp", "1", "1", "0", "0", "0", "0", "0", "0", "0", "0", "1", "1"}
        << "«Σωστή εικόνα»";
    // clang-format on
}

void CatalogueTest::whatNoLineCanHoldIsRefused()
{
    QFETCH(QString, window);
    QFETCH(QStringList, fields);
    QFETCH(QString, why);
    const FormattedLine written = catalogueGame(window)->writeLine(fields);
    // A refusal must come with no line at all, so a refused entry cannot reach the file.
    QVERIFY(!written.ok());
    QVERIFY(written.line.isEmpty());
    // The reason is matched as a substring, so only the named field or rule is pinned and the
    // wording around it can change.
    QVERIFY2(written.why.contains(why), qPrintable(written.why));
}

void CatalogueTest::twoGamesOfOneKeyOrButtonStopTheStart_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<int>>("buttons");
    QTest::addColumn<QString>("message");

    // The same five distinct keys serve both the clean row and the row with a repeated button.
    const QStringList five{"kremala", "gnosis", "lexis", "Puzzle", "Diff"};
    // clang-format off
    QTest::newRow("all different") << five << QList<int>{3, 4, 5, 6, 7} << QString();
    // The repeated key sits at positions 0 and 3, so a check that only compared neighbouring
    // entries would miss it.
    QTest::newRow("two keys the same, apart in the list")
        << QStringList{"kremala", "gnosis", "lexis", "kremala"} << QList<int>{3, 4, 5, 6}
        << "Δύο παιχνίδια με το ίδιο όνομα παραθύρου: kremala (two games share a key)";
    // Button 4 appears at positions 1 and 4 of {3, 4, 7, 6, 4}, and the message names it as
    // Command4.
    QTest::newRow("two buttons the same") << five << QList<int>{3, 4, 7, 6, 4}
        << "Δύο παιχνίδια με το ίδιο κουμπί: Command4 (two games share a button)";
    // clang-format on
}

void CatalogueTest::twoGamesOfOneKeyOrButtonStopTheStart()
{
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, buttons);
    QFETCH(QString, message);
    // An empty QString means no key and no button is shared.
    QCOMPARE(duplicateGame(keys, buttons), message);
}

// A kind of worksheet reads its entries' fields by place: a game whose lines hold other fields
// must not declare it (the catalogue stops the program at start when one does).
void CatalogueTest::aSheetPrintsOnlyLinesOfItsFields_data()
{
    // The sheet kind is stored in the column as an int and cast back to SheetKind in the test.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("fits");

    QTest::newRow("questions of the quiz's lines") << int(SheetKind::Questions) << "gnosis" << true;
    QTest::newRow("questions of the hangman's lines")
        << int(SheetKind::Questions) << "kremala" << false;
    QTest::newRow("a word search of the quiz's lines")
        << int(SheetKind::WordSearch) << "gnosis" << false;
    QTest::newRow("words with hints of the word search's lines")
        << int(SheetKind::WordsWithHints) << "lexis" << false;
    QTest::newRow("a word search of picture names")
        << int(SheetKind::WordSearch) << "Puzzle" << false;
    // With no sheet declared, any shape of line fits.
    QTest::newRow("no sheet, of any lines") << int(SheetKind::None) << "Diff" << true;
}

void CatalogueTest::aSheetPrintsOnlyLinesOfItsFields()
{
    QFETCH(int, kind);
    QFETCH(QString, window);
    QFETCH(bool, fits);
    // sheetFits decides only from the sheet kind and the game's shape field, not from any file.
    QCOMPARE(sheetFits(SheetKind(kind), catalogueGame(window)->shape), fits);
}

// This main runs the tests without a GUI application.
QTEST_GUILESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
