/*
 * Reads up to ten picture names, draws one picture to play and deals its sixteen cells at random
 * to the tray. A piece is then accepted only on the board place of its own cell. Lines pass
 * through playableNameLine, which adds the picture check to parseNameLine, and through
 * parseRecords under pictureListRules. take then replaces the names and clears the choice and the
 * deal. Calls go load or Load, ChoosePicture, DealPieces, then DropPiece until it returns Solved.
 */
#include "games/puzzle/puzzlegame.h"

#include "core/kitpictures.h"
#include "core/randomsource.h"
#include "core/records.h"
#include "core/rounding.h"

#include <algorithm>

namespace {

RecordRules pictureListRules()
{
    RecordRules rules;
    rules.file = PuzzleGame::fileName();
    rules.lineFormat = QStringLiteral("όνομα εικόνας του φακέλου files (π.χ. frouta.bmp)");
    // The limit counts lines, not names: a left-out line among the first ten still uses up a
    // place.
    rules.maxLines = PuzzleGame::MaxNames;
    return rules;
}

ParsedLine<QString> parseNameLine(const QString &line)
{
    // Length is checked first, so an overlong line is never handed to badPictureName.
    if (line.size() > PuzzleGame::MaxLineLength)
        return LeaveOut{lineTooLong(line.size(), PuzzleGame::MaxLineLength)};
    if (line.isEmpty())
        return LeaveOut{QStringLiteral("η γραμμή είναι κενή και δεν ονομάζει εικόνα· "
                                       "παραλείπεται.")};
    if (auto bad = badPictureName(line))
        return LeaveOut{*bad};
    return line;
}

// A name whose picture cannot be shown is left out like a line that names none: the draw is
// among playable pictures only.
auto playableNameLine(const PictureCheck &readable)
{
    return [&readable](const QString &line) {
        ParsedLine<QString> parsed = parseNameLine(line);
        // Only a line that parsed to a name is tested, and only when a check was given; an empty
        // readable lets every well-formed name through.
        if (const QString *name = std::get_if<QString>(&parsed); name && readable)
            if (auto problem = readable(PuzzleGame::pictureFile(*name)))
                return ParsedLine<QString>(LeaveOut{pictureOnLine(*problem, *name)});
        return parsed;
    };
}

} // namespace

RecordRules PuzzleGame::rules()
{
    return pictureListRules();
}

const LineShape &PuzzleGame::shape()
{
    static const LineShape shape{{}, {{QStringLiteral("Εικόνα"), FieldKind::Picture}}, {}};
    return shape;
}

ParsedLine<QString> PuzzleGame::parseLine(const QString &line)
{
    return parseNameLine(line);
}

PuzzleGame::PuzzleGame(RandomSource &random) : m_random(random)
{
    // Starts from empty records, so every piece cell reads -1 and nothing is chosen before the
    // first load.
    take({});
}

QString PuzzleGame::pictureFile(const QString &name)
{
    return QStringLiteral("files\\") + name;
}

std::optional<DataProblem> PuzzleGame::LoadPictureNames(const Kit &kit,
                                                        const PictureCheck &readable)
{
    return take(readRecords(kit, fileName(),
                            [&](const QStringList &lines) { return readLines(lines, readable); }));
}

Records<QString> PuzzleGame::readLines(const QStringList &lines, const PictureCheck &readable)
{
    return parseRecords<QString>(lines, pictureListRules(), playableNameLine(readable));
}

std::optional<DataProblem> PuzzleGame::Load(const QStringList &lines, const PictureCheck &readable)
{
    return take(readLines(lines, readable));
}

std::optional<DataProblem> PuzzleGame::take(const Records<QString> &records)
{
    // Names and left-out lines are replaced even when refusalOf reports a problem, and any choice
    // and deal of the previous opening are cleared.
    m_names = records.entries;
    m_leftOut = records.leftOut;
    m_chosen = 0;
    m_pieceCell.fill(-1);
    m_inTray.fill(false);
    m_placed.fill(false);
    return refusalOf(records);
}

int PuzzleGame::ChoosePicture()
{
    // r = 0.12346 gives v = round(1234.6) = 1235; with ten pictures 1235 mod 10 = 5, so picture 6
    // is chosen. pictureCount must be above zero.
    m_chosen = int(scaledDraw(m_random.next(), 10000.0, pictureCount())) + 1;
    return m_chosen;
}

QString PuzzleGame::chosenPictureFile() const
{
    return m_chosen > 0 ? pictureFile(m_names.at(m_chosen - 1)) : QString();
}

void PuzzleGame::DealPieces()
{
    QList<int> pool;
    for (int c = 0; c < Pieces; ++c)
        pool.append(c);
    for (int k = 0; k < Pieces; ++k) {
        const int m = int(pool.size());
        // With the full pool, m = 16 and r = 0.0005 give v = 8, and 8 mod 16 = 8, so tray place 0
        // gets cell 8, which leaves the pool; each cell is dealt once.
        const int j = int(scaledDraw(m_random.next(), 1000.0 * m, m));
        m_pieceCell[k] = pool.takeAt(j);
    }
    m_inTray.fill(true);
    m_placed.fill(false);
}

int PuzzleGame::piecesInTray() const
{
    return int(std::count(m_inTray.begin(), m_inTray.end(), true));
}

bool PuzzleGame::PickUpPiece(int k) const
{
    return k >= 0 && k < Pieces && m_inTray[k];
}

PuzzleGame::Drop PuzzleGame::DropPiece(int i, int k)
{
    // A drop counts only on the piece's own place: a piece carrying cell 5 is refused over any
    // place but 5, and PickUpPiece refuses a piece already placed.
    if (i < 0 || i >= Pieces || !PickUpPiece(k) || m_pieceCell[k] != i)
        return Drop::Refused;
    m_inTray[k] = false;
    m_placed[i] = true;
    // Solved comes with the sixteenth placed piece, when the tray is empty.
    return piecesInTray() == 0 ? Drop::Solved : Drop::Placed;
}

QList<KitPicture> PuzzleGame::pictures(const Records<QString> &records)
{
    QList<KitPicture> pictures;
    // A picture of another size plays, scaled to the board's: worth a warning only.
    for (qsizetype k = 0; k < records.entries.size(); ++k) {
        const QString &name = records.entries[k];
        // Each picture is expected at 280 x 280 and carries its line number and name, so a report
        // points at the line that named it.
        pictures.append({pictureFile(name), DesignPictureSize, DesignPictureSize, true, fileName(),
                         records.lineNumbers[k], name});
    }
    return pictures;
}

std::optional<DataProblem> PuzzleGame::load(const Kit &kit, [[maybe_unused]] RandomSource &random,
                                            const PictureCheck &readable)
{
    // random goes unused; readable reaches every name line, so unusable pictures are left out
    // before the draw.
    return LoadPictureNames(kit, readable);
}
