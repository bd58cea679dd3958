/*
 * Reads one game's data file once and turns the teacher's choices (what enters the sheet,
 * versions, copies, pages, title, instruction) into a Worksheets value that is saved as a PDF or
 * printed. Each change of entries, count or versions calls prepare, which rebuilds m_sheets
 * through prepareWorksheets with the shared m_random. Prepare then calls describe, which reports
 * problems and unplaced words on the status label through say. Title and instruction edits patch
 * m_sheets in place, and a change of copies goes through setBoardCount, so boards already drawn
 * are not redrawn. Both savePdf and printTo stop when the sheets are not ok and ask confirmShort
 * before writing.
 */
#include "teacher/worksheets/worksheetdialog.h"

#include "core/apptitle.h"
#include "core/randomsource.h"
#include "games/catalogue.h"
#include "games/words/wordgame.h"
#include "ui/messageboxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Every call reseeds the one shared generator from the seconds since midnight, so two dialogs
// opened within the same second start from the same seed.
RandomSource &seededShared()
{
    // As the children's program: one generator, seeded from the time of day.
    RandomSource &random = sharedRandom();
    random.seed(secondsSinceMidnight());
    return random;
}

// The rows of "Τι μπαίνει": what each offers, and the heading it stands for.
constexpr int AllRow = 0;
// These are the two fixed first items of m_entries. Heading items follow them, and then the
// optional "lines" item, whose indexes shift with the number of headings. That is why prepare
// tells those apart by item data rather than by index.
constexpr int RandomRow = 1;

} // namespace

// The other constructor takes the generator explicitly, so a caller can fix the draws. This one
// uses the reseeded shared generator.
WorksheetDialog::WorksheetDialog(const QString &game, const QString &kitFolder, QWidget *parent,
                                 const QList<int> &selectedLines)
    : WorksheetDialog(game, kitFolder, seededShared(), parent, selectedLines)
{
}

// The dialog keeps no file handle: its whole state comes from the lines read here plus the
// widgets.
WorksheetDialog::WorksheetDialog(const QString &game, const QString &kitFolder,
                                 RandomSource &random, QWidget *parent,
                                 const QList<int> &selectedLines)
    : QDialog(parent), m_game(game), m_kitFolder(kitFolder), m_random(random),
      m_selectedLines(selectedLines), m_lastFolder(QDir::homePath())
{
    // The file is read once: every save and print is of the sheets made from it now.
    const TextLines text = readWorksheetLines(game, kitFolder);
    // With m_readProblem set, prepare never calls prepareWorksheets and only reports the problem.
    m_lines = text.lines;
    m_readProblem = text.problem;
    // For a game missing from the catalogue, the window shows the raw game name and the kind falls
    // to SheetKind::None.
    const CatalogueRow *row = catalogueGame(game);
    const QString title = row ? row->title : game;
    m_kind = row ? row->worksheet : SheetKind::None;
    // These two flags decide which controls are shown, the item and button labels, and the count's
    // range and default.
    const bool words = m_kind == SheetKind::WordSearch, quiz = m_kind == SheetKind::Questions;
    setWindowTitle(QStringLiteral("Φύλλο εργασίας: %1 — %2").arg(title, applicationTitle()));

    auto *layout = new QVBoxLayout(this);
    // A message of three lines gets its three lines: the window grows with it.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    auto *heading = new QLabel(QStringLiteral("<b>Φύλλο εργασίας: %1</b>").arg(title));
    layout->addWidget(heading);
    auto *form = new QFormLayout;

    m_title = new QLineEdit(this);
    m_title->setPlaceholderText(title);
    m_title->setMaxLength(60); // two lines of the page's band
    m_title->setAccessibleName(QStringLiteral("Τίτλος"));
    form->addRow(QStringLiteral("&Τίτλος:"), m_title);
    m_instruction = new QLineEdit(this);
    m_instruction->setPlaceholderText(defaultInstruction(m_kind));
    m_instruction->setMaxLength(400);
    m_instruction->setToolTip(defaultInstruction(m_kind));
    m_instruction->setAccessibleName(QStringLiteral("Οδηγία"));
    form->addRow(QStringLiteral("&Οδηγία:"), m_instruction);

    m_entries = new QComboBox(this);
    m_entries->setAccessibleName(QStringLiteral("Τι μπαίνει στο φύλλο"));
    m_entries->addItem(words ? QStringLiteral("Όλες οι λέξεις που παίζει το παιχνίδι")
                       : quiz ? QStringLiteral("Όλες οι ερωτήσεις")
                              : QStringLiteral("Όλες οι λέξεις"));
    m_entries->addItem(QStringLiteral("Τυχαίες, όσες λέει ο αριθμός"));
    // The item text drops the heading line's first character, and the untouched line is stored as
    // item data so prepare can pass it on as choice.heading.
    for (const QString &line : worksheetHeadings(game, m_lines))
        m_entries->addItem(QStringLiteral("Η ενότητα «%1»").arg(line.mid(1).trimmed()), line);
    // This entry appears only when rows were selected in the table. The data "lines" is what
    // prepare maps to Entries::Lines.
    if (!m_selectedLines.isEmpty())
        m_entries->addItem(
            QStringLiteral("Οι γραμμές που επιλέξατε στον πίνακα (%1)").arg(m_selectedLines.size()),
            QStringLiteral("lines"));
    m_count = new QSpinBox(this);
    // A word search is capped at WordGame::MaxWords and other kinds at 1000. The count stays
    // disabled until the random row is chosen, through the update lambda.
    m_count->setRange(1, words ? WordGame::MaxWords : 1000);
    m_count->setValue(words ? 10 : quiz ? 10 : 12);
    m_count->setAccessibleName(QStringLiteral("Πόσες τυχαίες"));
    m_count->setEnabled(false);
    auto *entriesRow = new QHBoxLayout;
    entriesRow->addWidget(m_entries, 1);
    entriesRow->addWidget(m_count);
    auto *entriesLabel = new QLabel(QStringLiteral("Τι &μπαίνει:"), this);
    entriesLabel->setBuddy(m_entries);
    form->addRow(entriesLabel, entriesRow);

    m_versions = new QCheckBox(
        QStringLiteral("Δύο εκδοχές, Α και Β, με άλλη σειρά ερωτήσεων και απαντήσεων"), this);
    // The checkbox is created even when hidden, so prepare can always read it; hidden, it stays
    // unchecked and choice.versions is false.
    if (quiz)
        form->addRow(m_versions);
    else
        m_versions->hide();

    // The range starts at 1, so the hidden spin box of other kinds holds 1 and prepare asks for a
    // single copy.
    m_copies = new QSpinBox(this);
    m_copies->setRange(1, MaxCopies);
    m_copies->setAccessibleName(QStringLiteral("Αντίγραφα"));
    m_copies->setToolTip(QStringLiteral("Κάθε αντίγραφο έχει δικό του, διαφορετικό πίνακα."));
    if (words)
        form->addRow(QStringLiteral("&Αντίγραφα:"), m_copies);
    else
        m_copies->hide();

    m_pages = new QComboBox(this);
    m_pages->setAccessibleName(QStringLiteral("Σελίδες"));
    // The order matters: chosenPages reads index 1 as children only and index 2 as answers only.
    m_pages->addItems({QStringLiteral("Τα φύλλα των παιδιών και οι λύσεις"),
                       QStringLiteral("Μόνο τα φύλλα των παιδιών"),
                       QStringLiteral("Μόνο οι λύσεις")});
    form->addRow(QStringLiteral("&Σελίδες:"), m_pages);
    layout->addLayout(form);

    m_status = new QLabel;
    m_status->setWordWrap(true);
    m_status->setMinimumWidth(420);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_status);

    auto *buttons = new QHBoxLayout;
    auto *save = new QPushButton(QStringLiteral("Αποθήκευση PDF…"));
    auto *print = new QPushButton(QStringLiteral("Εκτύπωση…"));
    m_newBoards =
        new QPushButton(words ? QStringLiteral("Νέοι πίνακες") : QStringLiteral("Νέα κλήρωση"));
    m_newBoards->setToolTip(words ? QStringLiteral("Φτιάχνει άλλους πίνακες· οι λύσεις που "
                                                   "γράφτηκαν ως τώρα δεν ταιριάζουν πια.")
                                  : QStringLiteral("Κληρώνει ξανά τις τυχαίες ερωτήσεις και "
                                                   "τη σειρά των εκδοχών."));
    auto *close = new QPushButton(QStringLiteral("Κλείσιμο"));
    save->setDefault(true);
    buttons->addWidget(save);
    buttons->addWidget(print);
    buttons->addWidget(m_newBoards);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &WorksheetDialog::chooseAndSave);
    connect(print, &QPushButton::clicked, this, &WorksheetDialog::print);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // The success message is shown only when prepare left the status empty and the sheets are ok,
    // so a warning about words that did not fit is not overwritten.
    connect(m_newBoards, &QPushButton::clicked, this, [this] {
        prepare();
        if (m_status->text().isEmpty() && m_sheets.ok())
            say(m_kind == SheetKind::WordSearch ? QStringLiteral("Έγιναν νέοι πίνακες.")
                                                : QStringLiteral("Έγινε νέα κλήρωση."),
                false);
    });
    // This is shared by the three choices that change the content. The count is enabled only on
    // the random row, then everything is rebuilt.
    const auto update = [this] {
        m_count->setEnabled(m_entries->currentIndex() == RandomRow);
        prepare();
    };
    connect(m_entries, &QComboBox::currentIndexChanged, this, update);
    connect(m_count, &QSpinBox::valueChanged, this, update);
    connect(m_versions, &QCheckBox::toggled, this, update);
    // This deliberately skips prepare: setBoardCount adds or removes boards from the current set,
    // and describe reports any that came out short.
    connect(m_copies, &QSpinBox::valueChanged, this, [this](int copies) {
        // The boards made so far stay: an answer page saved already still matches them.
        setBoardCount(m_sheets, copies, m_random);
        describe();
    });
    // Title captures the catalogue title, so a blank or whitespace-only entry falls back to it. No
    // rebuild happens, so boards stay.
    connect(m_title, &QLineEdit::textChanged, this, [this, title](const QString &text) {
        m_sheets.title = text.trimmed().isEmpty() ? title : text.trimmed();
    });
    connect(m_instruction, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_sheets.instruction = text.trimmed(); });

    // Fills m_sheets and the status before the dialog is shown, so save and print always have
    // sheets to check.
    prepare();
}

void WorksheetDialog::prepare()
{
    // A fresh Worksheets carries only game, kind and the read problem. Describe then shows that
    // problem's message in red.
    if (m_readProblem) {
        m_sheets = Worksheets();
        m_sheets.game = m_game;
        m_sheets.kind = m_kind;
        m_sheets.problem = m_readProblem;
        describe();
        return;
    }
    SheetChoice choice;
    const int row = m_entries->currentIndex();
    const QString data = m_entries->currentData().toString();
    // For example, with two headings the items are 0 all, 1 random, 2 and 3 headings, 4 lines.
    // Index 4 has data "lines" and maps to Lines; index 2 maps to Heading.
    choice.entries = row == AllRow                     ? SheetChoice::Entries::All
                     : row == RandomRow                ? SheetChoice::Entries::Random
                     : data == QStringLiteral("lines") ? SheetChoice::Entries::Lines
                                                       : SheetChoice::Entries::Heading;
    choice.count = m_count->value();
    // The two fixed rows were added without data, so data is empty for them. It is only meaningful
    // for Heading.
    choice.heading = data;
    choice.lines = m_selectedLines;
    choice.versions = m_versions->isChecked();
    choice.title = m_title->text();
    choice.instruction = m_instruction->text();
    m_sheets = prepareWorksheets(m_game, m_lines, m_copies->value(), choice, m_random);
    // A new draw only changes something when randomness is involved: word-search boards, the order
    // of the A/B versions, or the random choice of entries.
    m_newBoards->setEnabled(m_kind == SheetKind::WordSearch || choice.versions ||
                            choice.entries == SheetChoice::Entries::Random);
    describe();
}

// Lists each board with words left out, numbered from 1, e.g. "στον πίνακα 2 δεν χώρεσαν: X, Y",
// with boards joined by "· ". The result is empty when every board placed all its words.
QString WorksheetDialog::shortBoards() const
{
    QStringList boards;
    for (qsizetype b = 0; b < m_sheets.boards.size(); ++b)
        if (!m_sheets.boards[b].unplaced.isEmpty())
            boards.append(QStringLiteral("στον πίνακα %1 δεν χώρεσαν: %2")
                              .arg(b + 1)
                              .arg(m_sheets.boards[b].unplaced.join(QStringLiteral(", "))));
    return boards.join(QStringLiteral("· "));
}

// Problems come first. Otherwise the text is built from the words past MaxWords and the words that
// did not fit; when neither applies, say gets an empty text with no problem colour, which clears
// the label.
void WorksheetDialog::describe()
{
    if (!m_sheets.ok()) {
        say(m_sheets.problem->message(), true);
        return;
    }
    const QString missing = shortBoards();
    const QString beyond =
        m_sheets.beyondBoard.isEmpty()
            ? QString()
            : QStringLiteral("Ο πίνακας έχει ως %1 λέξεις: μπαίνουν οι πρώτες %1, όχι οι %2. ")
                  .arg(WordGame::MaxWords)
                  .arg(m_sheets.beyondBoard.join(QStringLiteral(", ")));
    if (missing.isEmpty()) {
        say(beyond.trimmed(), !beyond.isEmpty());
        return;
    }
    say(beyond + QStringLiteral("Δεν χωράνε όλες οι λέξεις: %1. Το φύλλο ζητά μόνο όσες είναι στον "
                                "πίνακά του· «Νέοι πίνακες» δοκιμάζει άλλους, ή βάλτε λιγότερες ή "
                                "μικρότερες λέξεις.")
                     .arg(missing),
        true);
}

// Asks only when some board left words out. On No, describe puts the warning back on the status
// label, and the caller writes nothing.
bool WorksheetDialog::confirmShort()
{
    const QString missing = shortBoards();
    if (missing.isEmpty())
        return true;
    if (MessageBoxes::yesNo(this, QStringLiteral("Δεν χωράνε όλες οι λέξεις: %1.\n\nΤο φύλλο θα "
                                                 "ζητά μόνο όσες είναι στον πίνακά του. Να "
                                                 "γραφτεί έτσι; (Όχι: πατήστε «Νέοι πίνακες» "
                                                 "για άλλους πίνακες.)")
                                      .arg(missing)))
        return true;
    describe();
    return false;
}

// The index gives the pages: 0 is both, 1 is children only, 2 is answers only.
SheetPages WorksheetDialog::chosenPages() const
{
    SheetPages pages;
    pages.children = m_pages->currentIndex() != 2;
    pages.answers = m_pages->currentIndex() != 1;
    return pages;
}

QString WorksheetDialog::status() const
{
    return m_status->text();
}

// The red style marks a problem. An empty style sheet returns the label to the default colour.
void WorksheetDialog::say(const QString &text, bool problem)
{
    m_status->setText(text);
    m_status->setStyleSheet(problem ? QStringLiteral("color: #b0283a;") : QString());
}

// The order is fixed: first the sheets must be ok, then the teacher confirms short boards, then
// the file is written. writeWorksheetPdf returns a message only on failure.
bool WorksheetDialog::savePdf(const QString &path)
{
    if (!m_sheets.ok()) {
        describe();
        return false;
    }
    if (!confirmShort())
        return false;
    if (const auto problem = writeWorksheetPdf(path, m_sheets, chosenPages())) {
        say(*problem, true);
        return false;
    }
    say(QStringLiteral("Το φύλλο εργασίας γράφτηκε στο «%1».").arg(QDir::toNativeSeparators(path)),
        false);
    return true;
}

void WorksheetDialog::chooseAndSave()
{
    // The default name is, for example, "limata-fyllo.pdf" for the game "limata". The folder
    // starts at the home directory and then follows the last chosen path.
    const QString suggested = QDir(m_lastFolder).filePath(m_game + QStringLiteral("-fyllo.pdf"));
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Αποθήκευση PDF"), suggested,
                                                QStringLiteral("Αρχεία PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    // A name with no suffix gets ".pdf", so "sheet" becomes "sheet.pdf". A name with any suffix is
    // kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    m_lastFolder = QFileInfo(path).absolutePath();
    savePdf(path);
}

bool WorksheetDialog::printTo(QPrinter &printer)
{
    if (!m_sheets.ok()) {
        describe();
        return false;
    }
    if (!confirmShort())
        return false;
    SheetPages pages = chosenPages();
    // Only a page range from the print dialog is passed on; otherwise from and to keep their
    // SheetPages defaults.
    if (printer.printRange() == QPrinter::PageRange) {
        pages.from = printer.fromPage();
        pages.to = printer.toPage();
    }
    printer.setDocName(QStringLiteral("Διατροφή – %1").arg(m_sheets.title));
    // Returns the number of pages printed, or a negative value when the printer refused the job.
    const int printed = paintWorksheets(printer, m_sheets, pages);
    if (printed < 0) {
        say(QStringLiteral("Ο εκτυπωτής δεν δέχτηκε το φύλλο εργασίας."), true);
        return false;
    }
    say(QStringLiteral("Το φύλλο εργασίας στάλθηκε στον εκτυπωτή (%1).")
            .arg(printed == 1 ? QStringLiteral("1 σελίδα")
                              : QStringLiteral("%1 σελίδες").arg(printed)),
        false);
    return true;
}

void WorksheetDialog::print()
{
    // Checked before anything else, so a machine without printers gets the PDF advice instead of
    // an empty print dialog.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        say(QStringLiteral("Δεν υπάρχει εγκατεστημένος εκτυπωτής σε αυτόν τον υπολογιστή. "
                           "Αποθηκεύστε το φύλλο ως PDF και τυπώστε το από έναν υπολογιστή "
                           "με εκτυπωτή."),
            true);
        return;
    }
    if (!m_sheets.ok()) {
        describe();
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("Διατροφή – %1").arg(m_sheets.title));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Εκτύπωση"));
    // Selection and current-page printing are turned off, since printTo handles only a full job or
    // a page range.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // qMax keeps the range valid at 1..1 even when the chosen pages count to zero.
    dialog.setMinMax(1, qMax(1, countWorksheetPages(m_sheets, chosenPages())));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // PrintTo checks the sheets again and asks confirmShort only after the teacher has accepted
    // the print dialog.
    printTo(printer);
}
