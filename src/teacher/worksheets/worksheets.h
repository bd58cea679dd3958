#pragma once

#include "core/dataproblem.h"
#include "games/hangman/hangmangame.h"
#include "games/quiz/quizgame.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QPagedPaintDevice;
class RandomSource;

// Worksheets: the games on paper, from the same data files the children's program plays. The
// word search, the quiz and the hangman each become A4 pages for a child to fill in, with
// answer pages for the teacher.

// One word-search board as the game builds it.
struct WordSearchBoard
{
    QStringList rows;          // ten rows of ten letters
    QStringList words;         // the words on it, in file order
    QList<QList<int>> placing; // the cells of each word, row * 10 + column
};

// What a set of sheets holds, read from a game's data file.
struct Worksheets
{
    QString game;  // the game's key: "lexis", "gnosis" or "kremala"
    QString title; // its title: "Λέξεις"
    QList<WordSearchBoard> boards;
    QList<QuizQuestion> questions;
    QList<HangmanEntry> entries;
    // Why there is nothing to print: the file cannot be read or holds nothing playable.
    std::optional<DataProblem> problem;

    bool ok() const { return !problem.has_value(); }
};

// The keys of the games that can be printed: "lexis", "gnosis", "kremala".
bool HasWorksheet(const QString &game);

// The sheets of game from the lines of its data file, read as the game reads them. The word
// search gets copies boards (1 to MaxCopies), each built by the game with random.
inline constexpr int MaxCopies = 50;
Worksheets PrepareWorksheets(const QString &game, const QStringList &lines, int copies,
                             RandomSource &random);
// The same, from the game's data file in the kit at kitFolder.
Worksheets ReadWorksheets(const QString &game, const QString &kitFolder, int copies,
                          RandomSource &random);

// Margins left free for a school printer, in millimetres.
inline constexpr double SheetMarginMm = 15.0;

// Paints the sheets on device, page after page (its page is set to A4 with the margins), then
// the answer pages when answers is set. False when nothing could be painted.
bool PaintWorksheets(QPagedPaintDevice &device, const Worksheets &sheets, bool answers);

// Writes the sheets as a PDF at path (replaced whole, or left as it was); the Greek message
// when it cannot be written.
std::optional<QString> WriteWorksheetPdf(const QString &path, const Worksheets &sheets,
                                         bool answers);
