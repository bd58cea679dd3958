#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class RandomSource;

// "Φύλλο εργασίας…" of a game: how many different boards (word search), whether the answer
// pages come too, and the sheets saved as a PDF or sent to a printer. Every save or print
// reads the game's file anew; a problem is said in the dialog, which keeps the choices made.
class WorksheetDialog : public QDialog
{
    Q_OBJECT

public:
    // game: the catalogue key ("lexis", "gnosis", "kremala"); kitFolder: the kit whose files
    // are printed. Boards come from the program's shared random source, seeded from the time.
    WorksheetDialog(const QString &game, const QString &kitFolder, QWidget *parent = nullptr);
    WorksheetDialog(const QString &game, const QString &kitFolder, RandomSource &random,
                    QWidget *parent = nullptr);

    // Writes the sheets to path; false (with the reason shown) when nothing was written.
    bool savePdf(const QString &path);
    // The last thing the dialog said.
    QString status() const;

private:
    void chooseAndSave();
    void print();
    void say(const QString &text, bool problem);

    QString m_game;
    QString m_kitFolder;
    RandomSource &m_random;
    QSpinBox *m_copies = nullptr;
    QCheckBox *m_answers = nullptr;
    QLabel *m_status = nullptr;
    QString m_lastFolder;
};
