#include "teacher/worksheets/worksheetdialog.h"

#include "core/apptitle.h"
#include "core/randomsource.h"
#include "teacher/worksheets/worksheets.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

RandomSource &seededShared()
{
    // As the children's program: one generator, seeded from the time of day.
    RandomSource &random = sharedRandom();
    random.seed(SecondsSinceMidnight());
    return random;
}

} // namespace

WorksheetDialog::WorksheetDialog(const QString &game, const QString &kitFolder, QWidget *parent)
    : WorksheetDialog(game, kitFolder, seededShared(), parent)
{
}

WorksheetDialog::WorksheetDialog(const QString &game, const QString &kitFolder,
                                 RandomSource &random, QWidget *parent)
    : QDialog(parent), m_game(game), m_kitFolder(kitFolder), m_random(random),
      m_lastFolder(QDir::homePath())
{
    // Read once to name the game and say at once what cannot be printed.
    const Worksheets sheets = ReadWorksheets(game, kitFolder, 1, random);
    setWindowTitle(QStringLiteral("Φύλλο εργασίας: %1 — %2").arg(sheets.title, applicationTitle()));

    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("<b>Φύλλο εργασίας: %1</b>").arg(sheets.title));
    layout->addWidget(heading);
    auto *form = new QFormLayout;
    m_copies = new QSpinBox(this);
    m_copies->setRange(1, MaxCopies);
    m_copies->setAccessibleName(QStringLiteral("Αντίγραφα"));
    m_copies->setToolTip(QStringLiteral("Κάθε αντίγραφο έχει δικό του, διαφορετικό πίνακα."));
    if (game == QStringLiteral("lexis"))
        form->addRow(QStringLiteral("Αντίγραφα:"), m_copies);
    else
        m_copies->hide();
    m_answers = new QCheckBox(QStringLiteral("Με σελίδες λύσεων"));
    m_answers->setChecked(true);
    form->addRow(m_answers);
    layout->addLayout(form);

    m_status = new QLabel;
    m_status->setWordWrap(true);
    m_status->setMinimumWidth(420);
    layout->addWidget(m_status);

    auto *buttons = new QHBoxLayout;
    auto *save = new QPushButton(QStringLiteral("Αποθήκευση PDF…"));
    auto *print = new QPushButton(QStringLiteral("Εκτύπωση…"));
    auto *close = new QPushButton(QStringLiteral("Κλείσιμο"));
    save->setDefault(true);
    buttons->addWidget(save);
    buttons->addWidget(print);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &WorksheetDialog::chooseAndSave);
    connect(print, &QPushButton::clicked, this, &WorksheetDialog::print);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    if (!sheets.ok())
        say(sheets.problem->message(), true);
}

QString WorksheetDialog::status() const
{
    return m_status->text();
}

void WorksheetDialog::say(const QString &text, bool problem)
{
    m_status->setText(text);
    m_status->setStyleSheet(problem ? QStringLiteral("color: #b0283a;") : QString());
}

bool WorksheetDialog::savePdf(const QString &path)
{
    const Worksheets sheets = ReadWorksheets(m_game, m_kitFolder, m_copies->value(), m_random);
    if (const auto problem = WriteWorksheetPdf(path, sheets, m_answers->isChecked())) {
        say(*problem, true);
        return false;
    }
    say(QStringLiteral("Το φύλλο εργασίας γράφτηκε στο «%1».").arg(QDir::toNativeSeparators(path)),
        false);
    return true;
}

void WorksheetDialog::chooseAndSave()
{
    const QString suggested = QDir(m_lastFolder).filePath(m_game + QStringLiteral("-fyllo.pdf"));
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Αποθήκευση PDF"), suggested,
                                                QStringLiteral("Αρχεία PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    m_lastFolder = QFileInfo(path).absolutePath();
    savePdf(path);
}

void WorksheetDialog::print()
{
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        say(QStringLiteral("Δεν υπάρχει εγκατεστημένος εκτυπωτής σε αυτόν τον υπολογιστή. "
                           "Αποθηκεύστε το φύλλο ως PDF και τυπώστε το από έναν υπολογιστή "
                           "με εκτυπωτή."),
            true);
        return;
    }
    const Worksheets sheets = ReadWorksheets(m_game, m_kitFolder, m_copies->value(), m_random);
    if (!sheets.ok()) {
        say(sheets.problem->message(), true);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Εκτύπωση"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (PaintWorksheets(printer, sheets, m_answers->isChecked()))
        say(QStringLiteral("Το φύλλο εργασίας στάλθηκε στον εκτυπωτή."), false);
    else
        say(QStringLiteral("Ο εκτυπωτής δεν δέχτηκε το φύλλο εργασίας."), true);
}
