#include "check/gamecheck.h"
#include "games/differences/diffgame.h"
#include "games/differences/paircomparison.h"
#include "ui/pictures.h"

// What the checker adds for spot the difference: whether each pair's pictures differ where its
// line says and nowhere else.

namespace {

// A pair of spot the difference on line of its file: its pictures differ at the places the line
// lists and nowhere else.
void comparePair(const QImage &rightImage, const QImage &leftImage, const DiffRecord &pair,
                 int line, QList<DataProblem> &problems, QList<DataProblem> &warnings)
{
    QList<QPoint> places;
    for (int i = 0; i < pair.Count; ++i)
        places.append(QPoint(pair.DiffX[i], pair.DiffY[i]));
    const PairComparison comparison = comparePair(rightImage, leftImage, places);
    const auto pairProblem = [&](const QString &what) {
        problems.append({DiffGame::fileName(), line, what});
    };
    if (!comparison.sameSize)
        pairProblem(QStringLiteral("οι δύο εικόνες του ζεύγους δεν έχουν το ίδιο μέγεθος."));
    for (int i : comparison.unchanged)
        pairProblem(QStringLiteral("οι εικόνες δεν διαφέρουν κοντά στη διαφορά %1 (%2, %3).")
                        .arg(i + 1)
                        .arg(places[i].x())
                        .arg(places[i].y()));
    for (int i : comparison.outOfReach)
        warnings.append({DiffGame::fileName(), line,
                         QStringLiteral("οι εικόνες διαφέρουν γύρω από τη διαφορά %1 (%2, %3) "
                                        "κυρίως πάνω από %4 εικονοστοιχεία μακριά της, όπου ένα "
                                        "πάτημα δεν τη βρίσκει· ένα παιδί που πατά την αλλαγή που "
                                        "βλέπει μάλλον θα αστοχήσει.")
                             .arg(i + 1)
                             .arg(places[i].x())
                             .arg(places[i].y())
                             .arg(DiffGame::HitReach)});
    if (comparison.strayPixels > 0)
        pairProblem(QStringLiteral("οι εικόνες διαφέρουν και μακριά από κάθε διαφορά της "
                                   "γραμμής, σε %1 σημεία, πρώτο το (%2, %3).")
                        .arg(comparison.strayPixels)
                        .arg(comparison.firstStray.x())
                        .arg(comparison.firstStray.y()));
}

// Each usable pair of the file: its pictures differ at the places its line lists and nowhere
// else. A picture that cannot be read was reported with the pictures.
void differencePairs(const Kit &kit, const CatalogueRow &, KitReport &report)
{
    const Records<DiffRecord> records = LoadDiffRecords(kit, pictureCheck(kit));
    for (qsizetype k = 0; k < records.entries.size(); ++k) {
        const DiffRecord &pair = records.entries[k];
        const PictureImage right = loadImage(kit, DiffGame::pictureFile(pair.RightPicture));
        const PictureImage left = loadImage(kit, DiffGame::pictureFile(pair.LeftPicture));
        if (!right.ok() || !left.ok())
            continue;
        comparePair(right.image, left.image, pair, records.lineNumbers[k], report.problems,
                    report.warnings);
    }
}

// The same comparison for the pair of one entry. What the checker counts as a problem of a pair
// that plays is a warning here: the game plays the line.
QStringList pairWarnings(const Kit &kit, const CatalogueRow &game, const QStringList &fields)
{
    const auto parsed = DiffGame::parseLine(game.writeLine(fields).line);
    const DiffRecord *pair = std::get_if<DiffRecord>(&parsed);
    if (!pair)
        return {};
    const PictureImage right = loadImage(kit, DiffGame::pictureFile(pair->RightPicture));
    const PictureImage left = loadImage(kit, DiffGame::pictureFile(pair->LeftPicture));
    if (!right.ok() || !left.ok())
        return {};
    QList<DataProblem> problems, warnings;
    comparePair(right.image, left.image, *pair, 1, problems, warnings);
    QStringList told;
    for (const DataProblem &p : problems + warnings)
        told.append(p.what);
    return told;
}

} // namespace

GameCheck differencesCheck()
{
    GameCheck check;
    check.rowChecks = pairWarnings;
    check.fileChecks = differencePairs;
    return check;
}
