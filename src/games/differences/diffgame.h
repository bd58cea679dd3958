#pragma once

#include "core/dataproblem.h"
#include "core/kitneeds.h"
#include "core/kitpictures.h"
#include "core/lineformat.h"
#include "core/records.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class RandomSource;

// Spot the difference without its window: the picture pairs of "files/diff.txt", the choice of
// one, and the clicks that find its differences or cost an attempt.

// One picture pair, from a line "right|left|x1|y1|x2|y2|x3|y3|x4|y4|x5|y5|count|attempts".
// Difference i (1 to 5) is element i - 1 of DiffX and DiffY, in pixels from the pictures'
// top-left corner; only differences 1 to Count take part.
struct DiffRecord
{
    static constexpr int MaxDifferences = 5;

    QString RightPicture; // shown on the right, under "ΣΩΣΤΟ"
    QString LeftPicture;  // shown on the left, under "ΛΑΘΟΣ", with the differences
    std::array<qint16, MaxDifferences> DiffX{};
    std::array<qint16, MaxDifferences> DiffY{};
    qint16 Count = 0;    // 0 to 5
    qint16 Attempts = 0; // the misses the player has

    friend bool operator==(const DiffRecord &, const DiffRecord &) = default;
};

// Reads the first ten lines of kit's "files/diff.txt" (see parseDiffRecords).
Records<DiffRecord> LoadDiffRecords(const Kit &kit, const PictureCheck &readable = {});

// The pairs of the lines of a difference file; only the first ten lines count. A line is cut at
// every "|"; pieces after the fourteenth are ignored, the two names are kept as they stand,
// blanks included, and the twelve numbers may have blanks around them but nothing inside. Left
// out, with the reason: a line of fewer than fourteen pieces; a number that is not whole or does
// not fit 16 bits; a Count outside 1 to 5 (with none, any press would win); a game that could
// never be won (one of the first Count differences has an x of 0 or less, or lies where no press
// on the 300 x 300 pixels of the pictures reaches: more than DiffGame::HitReach beyond them) or
// never lost (Attempts below 1); a picture name too long for a file, or a picture that readable
// finds unusable, so that the draw is among playable pairs only.
Records<DiffRecord> parseDiffRecords(const QStringList &lines, const PictureCheck &readable = {});

// The number (1 to lines) of the pair to play: one draw r, v = r * 10000 rounded half to even,
// pair (v mod lines) + 1. Requires lines >= 1.
int ChooseDiffRecord(RandomSource &random, int lines);

// A difference that a click found: its number (1 to 5) and its place in twips, where its mark
// goes.
struct FoundDifference
{
    int number = 0;
    QPointF centre;

    friend bool operator==(const FoundDifference &, const FoundDifference &) = default;
};

// What one click did. A click that found nothing cost an attempt.
struct ClickOutcome
{
    QList<FoundDifference> found; // in ascending number
    bool won = false;             // every difference is found
    bool lost = false;            // the attempts are used up; both may hold at once

    bool ended() const { return won || lost; }
    // The messages to show, in order: the win before the loss.
    QStringList messages() const;
};

class DiffGame
{
public:
    static constexpr int MaxLines = 10;
    // Two picture names of at most the longest path a file system takes, and twelve numbers
    // with room for blanks: a longer line is left out before it is cut.
    static constexpr int MaxLineLength = 2 * 4096 + 1024;
    static constexpr int PictureSize = 300; // pixels, both ways: the picture boxes' size
    // A click finds a difference when it is less than this far from it in x and in y: the hit
    // area is a square.
    static constexpr float HitTolerance = 150; // twips
    // Twips per pixel at 96 dpi, as the window passes them to ClickPicture.
    static constexpr int DesignTwipsPerPixel = 15;
    // How far a press on a pixel reaches at that scale, in whole pixels: the largest d with
    // d * DesignTwipsPerPixel < HitTolerance (9: a difference at x 300 is found from pixel 299).
    static constexpr int HitReach = (int(HitTolerance) - 1) / DesignTwipsPerPixel;
    static constexpr double MarkRadius = 150; // twips
    static constexpr int MarkPenWidth = 3;    // pixels

    static QString fileName() { return QStringLiteral("files/diff.txt"); }
    // How the pair file is read: its line format, and only its first ten lines.
    static RecordRules rules();
    // The line's fields: both pictures, x and y of the five differences, count and attempts.
    static const LineShape &shape();
    // One line of the pair file, as parseDiffRecords reads it.
    static ParsedLine<DiffRecord> parseLine(const QString &line);
    static QStringList fields(const DiffRecord &pair);
    // The lines as the game reads them (see parseDiffRecords).
    static Records<DiffRecord> readLines(const QStringList &lines, const PictureCheck &readable)
    {
        return parseDiffRecords(lines, readable);
    }
    // A picture named in the file, as the program names it: "files\\" + name.
    static QString pictureFile(const QString &name);
    static QString wonMessage() { return QStringLiteral("Κερδίσατε...."); }
    static QString lostMessage() { return QStringLiteral("Ξαναπροσπαθήστε...."); }

    // Reads the pairs of kit, draws one among those whose pictures readable accepts and starts
    // it. The problem when the file cannot be read or holds no usable pair; nothing is drawn
    // then, and the pair in play is not changed.
    std::optional<DataProblem> SetUpDiffGame(const Kit &kit, RandomSource &random,
                                             const PictureCheck &readable = {});
    // Opens the game's data in kit, as every game does: the problem when it cannot be played.
    // random draws for a game that draws as it opens; readable checks each picture the lines
    // name.
    std::optional<DataProblem> load(const Kit &kit, RandomSource &random,
                                    const PictureCheck &readable = {});
    // The pairs the last reading of the file found playable, and the lines it left out.
    int entryCount() const { return m_entryCount; }
    const QList<DataProblem> &leftOutLines() const { return m_leftOut; }
    // Starts a game of pair: nothing found, every attempt left.
    void start(const DiffRecord &pair);

    // One press at (x, y) twips in either picture box, with tx and ty twips per pixel. Every
    // difference not yet found that lies less than HitTolerance from the press in x and in y is
    // found (its x becomes -1, so it never counts again); a press that finds none costs an
    // attempt. Then the game is won when Found reaches Count, and, independently, lost when
    // AttemptsLeft is exactly 0. Once the game has ended a press changes and reports nothing.
    ClickOutcome ClickPicture(float x, float y, float tx, float ty);

    // The pair in play, with the x of each found difference at -1.
    const DiffRecord &pair() const { return m_pair; }
    int Found() const { return m_found; }
    int AttemptsLeft() const { return m_attemptsLeft; }
    bool ended() const { return m_ended; }

    // Both pictures of every pair read, for the kit checker.
    static QList<KitPicture> pictures(const Records<DiffRecord> &records);

private:
    DiffRecord m_pair;
    int m_entryCount = 0;
    QList<DataProblem> m_leftOut;
    int m_found = 0;
    int m_attemptsLeft = 0;
    bool m_ended = false;
};
