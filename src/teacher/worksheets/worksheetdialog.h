#pragma once

#include "teacher/worksheets/worksheets.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QSpinBox;
class RandomSource;

// "Φύλλο εργασίας…" of a game: what goes on the sheet (every entry, some drawn at random, a
// heading's entries or the rows selected in the tab), its title and instruction, how many
// different boards (word search) or two versions (quiz), which pages, and the sheets saved as
// a PDF or sent to a printer. The game's file is read and the sheets made once, when the dialog
// opens: whatever is saved or printed next, answer pages included, is of the same boards,
// until the teacher asks for new ones. A problem is said in the dialog, which keeps the
// choices made.
class WorksheetDialog : public QDialog
{
    Q_OBJECT

public:
    // game: the catalogue key of a game that prints; kitFolder: the kit whose files are
    // printed; selectedLines: the lines (counting from 1) selected in the game's tab, which
    // the teacher may print alone. Boards come from the program's shared random source, seeded
    // from the time.
    WorksheetDialog(const QString &game, const QString &kitFolder, QWidget *parent = nullptr,
                    const QList<int> &selectedLines = {});
    WorksheetDialog(const QString &game, const QString &kitFolder, RandomSource &random,
                    QWidget *parent = nullptr, const QList<int> &selectedLines = {});

    // Writes the sheets to path; false (with the reason shown) when nothing was written.
    bool savePdf(const QString &path);
    // Paints the sheets on printer, only the pages of its page range when it has one; false
    // (with the reason shown) when nothing was printed.
    bool printTo(QPrinter &printer);
    // The last thing the dialog said.
    QString status() const;
    // The sheets as they are saved and printed.
    const Worksheets &sheets() const { return m_sheets; }

private:
    void chooseAndSave();
    void print();
    void say(const QString &text, bool problem);
    // Makes the sheets anew from the file's lines and the choices.
    void prepare();
    // Says what the sheets lack (words left off a board), or nothing.
    void describe();
    // Whether the sheets may be written: true at once when every board holds all its words.
    bool confirmShort();
    QString shortBoards() const;
    SheetPages chosenPages() const;

    QString m_game;
    SheetKind m_kind = SheetKind::None; // how the game prints
    QString m_kitFolder;
    RandomSource &m_random;
    QStringList m_lines;
    std::optional<DataProblem> m_readProblem;
    QList<int> m_selectedLines;
    Worksheets m_sheets;
    QLineEdit *m_title = nullptr;
    QLineEdit *m_instruction = nullptr;
    QComboBox *m_entries = nullptr;
    QSpinBox *m_count = nullptr;
    QCheckBox *m_versions = nullptr;
    QSpinBox *m_copies = nullptr;
    QComboBox *m_pages = nullptr;
    QPushButton *m_newBoards = nullptr;
    QLabel *m_status = nullptr;
    QString m_lastFolder;
};
