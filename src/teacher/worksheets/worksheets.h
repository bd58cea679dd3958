#pragma once

#include "core/datafile.h"
#include "core/dataproblem.h"
#include "games/catalogue.h"
#include "games/hangman/hangmangame.h"
#include "games/quiz/quizgame.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QPagedPaintDevice;
class RandomSource;

// Worksheets: the games on paper, from the same data files the children's program plays. Each
// game that prints says how in its catalogue row (SheetKind): a word search, questions or words
// with hints become A4 pages for a child to fill in, with answer pages for the teacher.

// One word-search board as the game builds it.
struct WordSearchBoard
{
    QStringList rows;          // ten rows of ten letters
    QStringList words;         // the words on it, in file order
    QList<QList<int>> placing; // the cells of each word, row * 10 + column
    QStringList unplaced;      // the words of the list for which it found no room
};

// What the teacher puts on the sheet. Entries: every one the game plays, count of them drawn
// at random, those under one comment line of the file (heading), or the lines chosen (line
// numbers counting from 1). The quiz can come as two versions, A and B, each with its questions
// and their answers in an order of its own. An empty title or instruction is the game's own.
struct SheetChoice
{
    enum class Entries { All, Random, Heading, Lines };
    Entries entries = Entries::All;
    int count = 10;
    QString heading;
    QList<int> lines;
    bool versions = false;
    QString title;
    QString instruction;
};

// Which pages are painted: the children's, the answer pages or both, and of these only pages
// from to to (counting from 1; 0 for no limit), as a print dialog's page range asks.
struct SheetPages
{
    bool children = true;
    bool answers = true;
    int from = 0;
    int to = 0;
};

// What a set of sheets holds, read from a game's data file.
struct Worksheets
{
    QString game;                     // the game's key, as the catalogue names it
    SheetKind kind = SheetKind::None; // how its row says it prints
    QString title;                    // its title: "Λέξεις", or the teacher's own
    QString instruction; // the teacher's line for the children, empty for the game's own
    QList<WordSearchBoard> boards;
    QStringList words;             // the word search's chosen words, which every board places
    QStringList beyondBoard;       // chosen words past the ten a board holds, on no board
    QList<QuizQuestion> questions; // questions
    QList<QuizQuestion> versionB;  // their second version, empty unless asked for
    QList<HangmanEntry> entries;   // words with hints
    // Why there is nothing to print: the file cannot be read or holds nothing playable.
    std::optional<DataProblem> problem;

    bool ok() const { return !problem.has_value(); }
};

// Whether the game whose key is game prints: its catalogue row names a kind of sheet.
bool hasWorksheet(const QString &game);

// The sheets of game from the lines of its data file, read as the game reads them. The word
// search gets copies boards (1 to MaxCopies), each built by the game with random.
inline constexpr int MaxCopies = 50;
Worksheets prepareWorksheets(const QString &game, const QStringList &lines, int copies,
                             RandomSource &random);
// The lines of the game's data file in the kit at kitFolder, read as the game reads them.
TextLines readWorksheetLines(const QString &game, const QString &kitFolder);
// The same, from the game's data file in the kit at kitFolder.
Worksheets readWorksheets(const QString &game, const QString &kitFolder, int copies,
                          RandomSource &random);

// The same with the teacher's choice of entries, title and instruction.
Worksheets prepareWorksheets(const QString &game, const QStringList &lines, int copies,
                             const SheetChoice &choice, RandomSource &random);

// The comment lines of lines under which the game finds entries, for SheetChoice::heading.
QStringList worksheetHeadings(const QString &game, const QStringList &lines);

// The instruction to the children of a kind of sheet, which it prints unless the teacher wrote
// one.
QString defaultInstruction(SheetKind kind);

// Adds boards to the word search's sheets, or takes the last ones off, until it has copies;
// the boards already made stay as they are, for their answer pages to stay right.
void setBoardCount(Worksheets &sheets, int copies, RandomSource &random);

// Margins left free for a school printer, in millimetres.
inline constexpr double SheetMarginMm = 15.0;

// Paints the sheets on device, page after page (its page is set to A4 with the margins), then
// the answer pages when answers is set. False when nothing could be painted.
bool paintWorksheets(QPagedPaintDevice &device, const Worksheets &sheets, bool answers);
// The chosen pages only; how many were painted, or -1 when nothing could be painted.
int paintWorksheets(QPagedPaintDevice &device, const Worksheets &sheets, const SheetPages &pages);
// How many pages the chosen pages make, with no limit of from and to.
int countWorksheetPages(const Worksheets &sheets, const SheetPages &pages);

// Writes the sheets as a PDF at path (replaced whole, or left as it was); the Greek message
// when it cannot be written.
std::optional<QString> writeWorksheetPdf(const QString &path, const Worksheets &sheets,
                                         bool answers);
std::optional<QString> writeWorksheetPdf(const QString &path, const Worksheets &sheets,
                                         const SheetPages &pages);
