#pragma once

#include "core/dataproblem.h"
#include "core/kitneeds.h"
#include "core/kitpictures.h"
#include "core/lineformat.h"
#include "core/records.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class RandomSource;

// The picture puzzle without its window: the picture list read from "files/puzzle.txt", the
// picture in play, the deal of its sixteen cells to the tray places and the placing of pieces
// on the board.
//
// A picture is cut into 4 rows and 4 columns of equal cells; cell c lies in row c / 4 (0 at
// the top) and column c % 4 (0 at the left). Board place i shows cell i once solved.
class PuzzleGame
{
public:
    static constexpr int MaxNames = 10;
    // The longest path a file system takes: a longer line names no file and is left out before
    // it is looked at.
    static constexpr int MaxLineLength = 4096;
    static constexpr int Rows = 4;
    static constexpr int Columns = 4;
    static constexpr int Pieces = Rows * Columns;
    // The board is laid out for pictures of this size: cells of 70 x 70 pixels.
    static constexpr QSize DesignPictureSize{280, 280};

    static QString fileName() { return QStringLiteral("files/puzzle.txt"); }
    // How the picture list is read: its line format, and only its first ten lines.
    static RecordRules rules();
    // The line is the one picture name.
    static const LineShape &shape();
    // One line of the picture list, as Load reads it.
    static ParsedLine<QString> parseLine(const QString &line);
    static QStringList fields(const QString &name) { return {name}; }
    // The lines as Load reads them (a name whose picture readable refuses is left out).
    static Records<QString> readLines(const QStringList &lines, const PictureCheck &readable);
    // The picture called name: "files\\" + name, with the backslash as the program writes it.
    static QString pictureFile(const QString &name);

    // 0 <= c < Pieces.
    static int cellRow(int c) { return c / Columns; }
    static int cellColumn(int c) { return c % Columns; }

    enum class Drop {
        Refused, // not this piece's place, or no such piece in the tray: nothing changed
        Placed,  // the piece left the tray for its board place
        Solved,  // ... and it was the last one in the tray
    };

    explicit PuzzleGame(RandomSource &random);

    // Reads the first ten lines of kit's "files/puzzle.txt" (see Load); the problem when there is
    // no picture to play with, and then no names.
    std::optional<DataProblem> LoadPictureNames(const Kit &kit, const PictureCheck &readable = {});
    // Opens the game's data in kit, as every game does: the problem when it cannot be played.
    // random draws for a game that draws as it opens; readable checks each picture the lines
    // name.
    std::optional<DataProblem> load(const Kit &kit, RandomSource &random,
                                    const PictureCheck &readable = {});
    // Takes the picture names of a new opening from the lines of the file. Only the first ten
    // lines count; each is a name as written (nothing trimmed). An empty line names no picture,
    // a name too long for a file names none either, and one whose picture readable finds
    // unusable cannot be played: each is left out and recorded in leftOutLines(), before the
    // draw. No puzzle is dealt yet.
    std::optional<DataProblem> Load(const QStringList &lines, const PictureCheck &readable = {});

    // Numbered 1 to pictureCount() in file order; PictureNames()[n - 1] is picture n.
    const QStringList &PictureNames() const { return m_names; }
    int pictureCount() const { return int(m_names.size()); }
    int entryCount() const { return pictureCount(); }
    const QList<DataProblem> &leftOutLines() const { return m_leftOut; }

    // Draws r; v = r * 10000 rounded, halves to even; picture (v mod pictureCount()) + 1.
    // Requires a loaded list.
    int ChoosePicture();
    // 1 to pictureCount() once chosen; 0 before.
    int ChosenPicture() const { return m_chosen; }
    // The chosen picture's file, as pictureFile names it; empty before the choice.
    QString chosenPictureFile() const;

    // Deals the sixteen cells to the tray places 0 to 15, one draw each in that order: the pool
    // starts as 0, 1, ..., 15; with m numbers left, v = r * 1000 * m rounded (halves to even)
    // and the piece takes the pool's number at position v mod m, which leaves the pool. Every
    // piece is then in the tray and every board place empty.
    void DealPieces();

    // The cell number the piece at tray place k carries (0 <= k < Pieces); -1 before a deal.
    int PieceCell(int k) const { return m_pieceCell[k]; }
    bool InTray(int k) const { return m_inTray[k]; }
    // Whether board place i shows its piece.
    bool Placed(int i) const { return m_placed[i]; }
    int piecesInTray() const;

    // The player presses on the piece at tray place k: whether a drag of it may begin (only a
    // piece still in the tray can be dragged).
    bool PickUpPiece(int k) const;
    // The piece of tray place k is released over board place i. Out-of-range numbers, a piece
    // no longer in the tray and a place that is not the piece's own change nothing.
    Drop DropPiece(int i, int k);

    // The picture of every line read, for the kit checker.
    static QList<KitPicture> pictures(const Records<QString> &records);

private:
    std::optional<DataProblem> take(const Records<QString> &records);

    RandomSource &m_random;
    QStringList m_names;
    QList<DataProblem> m_leftOut;
    int m_chosen = 0;
    std::array<int, Pieces> m_pieceCell{};
    std::array<bool, Pieces> m_inTray{};
    std::array<bool, Pieces> m_placed{};
};
