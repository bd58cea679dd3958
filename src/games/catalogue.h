#pragma once

#include "core/kitneeds.h"
#include "core/kitpictures.h"
#include "core/lineformat.h"
#include "core/modules.h"
#include "core/records.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// The games as data, on Qt Core only: for each, the data file it reads, how a line of it reads
// and is written, and what it needs from the kit. The children's program, the kit checker and
// the teacher's workshop all take a game's file format from here, so it exists once.

// A line of a game's data file as the game reads it, with the entry as its fields.
struct CatalogueLine
{
    enum class Kind { Entry, LeftOut, Comment };

    Kind kind = Kind::Comment;
    QStringList fields; // Entry: one per field of the game's LineShape, in the game's form
    QString why;        // LeftOut: the reason, in the checker's words
};

class RandomSource;

// What a game's model makes of a kit when it opens it as its window does: the entries it plays
// and the lines it leaves out (see CatalogueRow::play).
struct PlayedFile
{
    int entries = 0;
    QList<DataProblem> leftOut;
    std::optional<DataProblem> problem;
};
// How the teacher's workshop prints a game on paper, if it does. A kind says what the entries'
// fields are and how the pages show them, so any game whose lines read so prints alike:
// WordSearch: a word (the word search's board, built by its game, with the words to find);
// Questions: a question, three answers and the right one's number (boxes to tick);
// WordsWithHints: a word and its hint (the hint with a box per letter, the first one given).
enum class SheetKind { None, WordSearch, Questions, WordsWithHints };
// Whether entries of shape's fields print as kind: the fields it reads are there, of their
// kinds (None fits every shape).
bool sheetFits(SheetKind kind, const LineShape &shape);

// The picture tool a game's tab in the workshop offers: SquarePicture makes a new picture of the
// file from a square framed in a photo, DifferencePair a pair of pictures with the differences
// marked.
enum class PictureTool { None, SquarePicture, DifferencePair };

struct CatalogueRow
{
    QString window; // the game window's name ("kremala"): the game's key
    QString title;  // "Κρεμάλα", as its button and the workshop's tab say
    QString file;   // as the program names it: "files/limata.txt"
    RecordRules rules;
    LineShape shape;
    CatalogueLine (*readLine)(const QString &line);
    // Every problem of the game's file in kit and the pictures it needs, from the game's own
    // reading of the file (see open). A game that draws among the pictures of its file leaves
    // out the lines whose picture readable refuses, as it does when it opens.
    KitNeeds (*checkKit)(const Kit &kit, const PictureCheck &readable);
    // The size the game reads its pictures at (scaled); invalid: their own size.
    QSize pictureSize;
    // The game's own reading of the lines (see readLines).
    Records<QStringList> (*readFile)(const QStringList &lines, const PictureCheck &readable);
    // The game's file in kit read as the game opens it (see open).
    Records<QStringList> (*openFile)(const Kit &kit, const PictureCheck &readable);
    // A model of the game opened on kit with its own load, as its window opens it, drawing from
    // random: what it plays and leaves out.
    PlayedFile (*play)(const Kit &kit, RandomSource &random, const PictureCheck &readable);
    // Whether reading the file looks at the pictures its lines name, leaving out a line whose
    // picture cannot be read; otherwise the game looks at each picture as it shows it.
    bool fileReadsPictures = false;
    // A line of the file that plays, as its folder gives it, naming examplePicture (under
    // files/) for a game with pictures; both empty for the others.
    QString exampleLine{};
    QString examplePicture{};
    // The size the game's window shows the pictures its lines name at (the checker warns of a
    // picture of another size); invalid for a game whose lines name none.
    QSize designPictureSize{};
    // The workshop's tools of the game: its worksheets and its picture tool.
    SheetKind worksheet = SheetKind::None;
    PictureTool pictureTool = PictureTool::None;

    // The line of an entry's fields, which readLine gives back as the same fields; or why
    // there can be no such line.
    FormattedLine writeLine(const QStringList &fields) const { return formatLine(shape, fields); }
    // The lines as the game reads them, through the game's own reader: each entry's fields with
    // its line number, one outcome per line (a line whose picture readable refuses is left out,
    // as the game leaves it out), the lines never read, and whether anything is left to play.
    // The entries' warnings that need no drawing are in their outcomes: the same entry twice,
    // and the game's own (a question with no answer).
    Records<QStringList> readLines(const QStringList &lines,
                                   const PictureCheck &readable = {}) const
    {
        return readFile(lines, readable);
    }
    // The game's file in kit as the game opens it, readLines of its lines: a file that cannot be
    // read is the problem, with no entries.
    Records<QStringList> open(const Kit &kit, const PictureCheck &readable = {}) const
    {
        return openFile(kit, readable);
    }
};

// Hangman, quiz, word search, puzzle, spot the difference.
const QList<CatalogueRow> &catalogue();
// The row of the game whose window is called window; null for none.
const CatalogueRow *catalogueGame(const QString &window);
// Why the program cannot start with these games, given by their keys and their buttons'
// numbers in the selection window (none for a program without it): the message naming the
// first key or button two games share; empty when every one is a game's own.
QString duplicateGame(const QStringList &keys, const QList<int> &buttons = {});
