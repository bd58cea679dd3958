#include "kitcheck.h"

#include "core/datafile.h"
#include "core/kitneeds.h"
#include "core/kitpictures.h"
#include "core/modules.h"
#include "games/catalogue.h"
#include "games/differences/diffgame.h"
#include "games/differences/paircomparison.h"
#include "games/hangman/hangmandesign.h"
#include "games/hangman/hangmangame.h"
#include "games/puzzle/puzzlegame.h"
#include "games/quiz/quizdesign.h"
#include "games/quiz/quizgame.h"
#include "pagelinks.h"
#include "shell/pages.h"
#include "ui/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// What the checker finds in one picture a game loads, read exactly as the game reads it,
// decoded at the size it loads it at (its own size from its header): a problem where it cannot be
// shown or has a size the game cannot play, a warning where the game plays it all the same.
struct PictureFinding
{
    std::optional<DataProblem> problem;
    std::optional<DataProblem> warning;
};

PictureFinding examinePicture(const Kit &kit, const KitPicture &picture)
{
    const auto told = [&](const DataProblem &p) {
        return picture.line > 0
                   ? DataProblem{picture.listedIn, picture.line, PictureOnLine(p, picture.name)}
                   : p;
    };
    PictureFinding found;
    QSize size;
    if (auto unreadable = checkPicture(kit, picture.file, picture.loadSize, &size)) {
        found.problem = told(*unreadable);
        return found;
    }
    if (!picture.designSize.isValid() || size == picture.designSize)
        return found;
    const DataProblem other = told({picture.file, 0,
                                    QStringLiteral("η εικόνα είναι %1 × %2 αντί για %3 × %4.")
                                        .arg(size.width())
                                        .arg(size.height())
                                        .arg(picture.designSize.width())
                                        .arg(picture.designSize.height())});
    (picture.otherSizeWarns ? found.warning : found.problem) = other;
    return found;
}

// A pair of spot the difference on line of its file: its pictures differ at the places the line
// lists and nowhere else.
void comparePair(const QImage &rightImage, const QImage &leftImage, const DiffRecord &pair,
                 int line, QList<DataProblem> &problems, QList<DataProblem> &warnings)
{
    QList<QPoint> places;
    for (int i = 0; i < pair.Count; ++i)
        places.append(QPoint(pair.DiffX[i], pair.DiffY[i]));
    const PairComparison comparison = ComparePair(rightImage, leftImage, places);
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

class Checker
{
public:
    explicit Checker(const Kit &kit) : m_kit(kit) {}

    KitReport report;

    void page(const QString &name)
    {
        if (!QFileInfo(m_kit.path(name)).isFile()) {
            problem({name, 0, QStringLiteral("η σελίδα δεν βρέθηκε.")});
            return;
        }
        links(name);
    }

    void picture(const KitPicture &picture)
    {
        const PictureFinding found = examinePicture(m_kit, picture);
        if (found.problem)
            problem(*found.problem);
        if (found.warning)
            report.warnings.append(*found.warning);
    }

    // Each usable pair of spot the difference: its pictures differ at the places its line
    // lists and nowhere else. A picture that cannot be read was reported with the pictures.
    void differencePairs()
    {
        const Records<DiffRecord> records = LoadDiffRecords(m_kit, pictureCheck(m_kit));
        for (qsizetype k = 0; k < records.entries.size(); ++k) {
            const DiffRecord &pair = records.entries[k];
            const PictureImage right = loadImage(m_kit, DiffGame::pictureFile(pair.RightPicture));
            const PictureImage left = loadImage(m_kit, DiffGame::pictureFile(pair.LeftPicture));
            if (!right.ok() || !left.ok())
                continue;
            comparePair(right.image, left.image, pair, records.lineNumbers[k], report.problems,
                        report.warnings);
        }
    }

    // The warnings of each game's entries, as the game reads its file: the same entry twice,
    // the game's own, and the texts too long for their labels.
    void entryWarnings(const CatalogueRow &game)
    {
        const Records<QStringList> records = game.open(m_kit, gamePictureCheck(m_kit, game));
        for (qsizetype k = 0; k < records.entries.size(); ++k) {
            const int line = records.lineNumbers[k];
            QStringList warnings = records.lines[line - 1].warnings;
            warnings += textFitWarnings(game, records.entries[k]);
            for (const QString &what : warnings)
                report.warnings.append({game.file, line, what});
        }
    }

    // A data file of lines in two encodings plays, each line read in its own, but shows broken
    // in most editors. A file that cannot be read was reported with the game's problems.
    void encodings(const QString &file)
    {
        const FileBytes read = readKitFile(m_kit, file, MaxDataFileBytes, KitFileKind::DataFile);
        if (!read.ok() || looksLikeUtf16(read.bytes))
            return;
        const QString mixed = mixedEncoding(read.bytes);
        if (!mixed.isEmpty())
            report.warnings.append({file, 0, mixed});
    }

    void problem(const DataProblem &p) { report.problems.append(p); }

private:
    // The links of a page or stylesheet; a stylesheet of the kit is checked once, after the
    // first page that uses it.
    void links(const QString &name)
    {
        const FileBytes file = readKitFile(m_kit, name, MaxDataFileBytes, KitFileKind::DataFile);
        if (!file.ok()) {
            problem(*file.problem);
            return;
        }
        const QString folder =
            QFileInfo(name).path() == QLatin1String(".") ? QString() : QFileInfo(name).path();
        const QString root = nativePath(m_kit.folder());
        for (const PageLink &link : linksOf(QString::fromUtf8(file.bytes))) {
            const auto linkProblem = [&](const QString &what) {
                problem({name, link.line, what.arg(quoted(link.target))});
            };
            switch (resolveLink(root, folder, link.target)) {
            case LinkKind::Inside: {
                const QString target = QDir::cleanPath(
                    (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + link.target);
                if (target.endsWith(QLatin1String(".css"), Qt::CaseInsensitive) &&
                    !m_stylesheets.contains(target)) {
                    m_stylesheets.insert(target);
                    links(target);
                }
                break;
            }
            case LinkKind::Missing:
                linkProblem(QStringLiteral("ο σύνδεσμος %1 δεν οδηγεί σε αρχείο του φακέλου."));
                break;
            case LinkKind::Folder:
                linkProblem(QStringLiteral("ο σύνδεσμος %1 οδηγεί σε φάκελο, όχι σε αρχείο."));
                break;
            case LinkKind::Outside:
                linkProblem(QStringLiteral("ο σύνδεσμος %1 οδηγεί έξω από τον φάκελο του "
                                           "προγράμματος."));
                break;
            }
        }
    }

    const Kit m_kit;
    QSet<QString> m_stylesheets;
};

} // namespace

KitReport checkKit(const Kit &kit)
{
    Checker checker(kit);
    for (const QString &page : kitPages())
        checker.page(page);
    // What each game reads from the kit, as its model tells it.
    for (const CatalogueRow &game : catalogue()) {
        const KitNeeds needs = game.checkKit(kit, gamePictureCheck(kit, game));
        for (const DataProblem &problem : needs.problems)
            checker.problem(problem);
        checker.encodings(game.file);
        checker.report.warnings += needs.warnings;
        for (const KitPicture &picture : needs.pictures)
            checker.picture(picture);
    }
    checker.differencePairs();
    for (const CatalogueRow &game : catalogue())
        checker.entryWarnings(game);
    return checker.report;
}

PictureCheck gamePictureCheck(const Kit &kit, const CatalogueRow &game)
{
    return pictureCheck(kit, game.pictureSize);
}

QStringList textFitWarnings(const CatalogueRow &game, const QStringList &fields)
{
    QStringList warnings;
    if (game.file == HangmanGame::fileName() && fields.size() == 2) {
        if (!fitText(HangmanHintDesign, fields[1]).whole)
            warnings.append(QStringLiteral("η βοήθεια %1 δεν χωράει ολόκληρη στη γραμμή της, "
                                           "ούτε με μικρότερα γράμματα.")
                                .arg(quoted(fields[1])));
    } else if (game.file == QuizGame::fileName() && fields.size() > QuizGame::AnswerRows) {
        if (!fitText(QuizDesign::Question, fields[0]).whole)
            warnings.append(QStringLiteral("η ερώτηση δεν χωράει ολόκληρη στο πλαίσιό της."));
        const char *letters[QuizGame::AnswerRows] = {"A", "B", "Γ"};
        for (int k = 0; k < QuizGame::AnswerRows; ++k)
            if (!fitText(QuizDesign::Answer(k), fields[k + 1]).whole)
                warnings.append(
                    QStringLiteral("η απάντηση %1 %2 δεν χωράει ολόκληρη στο πλαίσιό της.")
                        .arg(QString::fromUtf8(letters[k]), quoted(fields[k + 1])));
    }
    return warnings;
}

QStringList lineWarnings(const Kit &kit, const CatalogueRow &game, const QStringList &fields)
{
    QStringList warnings = textFitWarnings(game, fields);
    const auto pictureWarnings = [&](const QString &file, const QString &name, QSize design,
                                     QSize load) {
        if (auto found =
                examinePicture(kit, {file, design, load, true, game.file, 1, name}).warning)
            warnings.append(found->what);
        if (auto other = nameDiffersFromFile(kit, file, name))
            warnings.append(*other);
    };
    if (game.file == PuzzleGame::fileName() && fields.size() == 1) {
        pictureWarnings(PuzzleGame::pictureFile(fields[0]), fields[0],
                        PuzzleGame::DesignPictureSize, PuzzleGame::DesignPictureSize);
    } else if (game.file == DiffGame::fileName()) {
        const auto parsed = DiffGame::parseLine(game.writeLine(fields).line);
        const DiffRecord *pair = std::get_if<DiffRecord>(&parsed);
        if (!pair)
            return warnings;
        const QSize size(DiffGame::PictureSize, DiffGame::PictureSize);
        for (const QString &name : {pair->RightPicture, pair->LeftPicture})
            pictureWarnings(DiffGame::pictureFile(name), name, size, QSize());
        const PictureImage right = loadImage(kit, DiffGame::pictureFile(pair->RightPicture));
        const PictureImage left = loadImage(kit, DiffGame::pictureFile(pair->LeftPicture));
        if (right.ok() && left.ok()) {
            // What the checker counts as a problem of a pair that plays is a warning here: the
            // game plays the line.
            QList<DataProblem> problems, pairWarnings;
            comparePair(right.image, left.image, *pair, 1, problems, pairWarnings);
            for (const DataProblem &p : problems + pairWarnings)
                warnings.append(p.what);
        }
    }
    return warnings;
}

QString reportCounts(const KitReport &report)
{
    const auto count = [](qsizetype n, const char *one, const char *many) {
        return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? one : many));
    };
    return QStringLiteral("%1 και %2")
        .arg(count(report.problems.size(), "πρόβλημα", "προβλήματα"),
             count(report.warnings.size(), "προειδοποίηση", "προειδοποιήσεις"));
}

QString reportLine(const DataProblem &problem)
{
    const QString file = shownPath(problem.file);
    if (problem.line > 0)
        return QStringLiteral("%1:%2: %3").arg(file).arg(problem.line).arg(problem.what);
    return QStringLiteral("%1: %2").arg(file, problem.what);
}
