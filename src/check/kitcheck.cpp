#include "kitcheck.h"

#include "core/datafile.h"
#include "core/kitneeds.h"
#include "core/kitpictures.h"
#include "core/modules.h"
#include "gamecheck.h"
#include "games/catalogue.h"
#include "pagelinks.h"
#include "shell/pages.h"
#include "ui/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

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
                   ? DataProblem{picture.listedIn, picture.line, pictureOnLine(p, picture.name)}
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

// The file of a picture a line names: in files/, as every game opens it.
QString picturePath(const QString &name)
{
    return QStringLiteral("files\\") + name;
}

// Of each picture an entry names (its fields as the catalogue gives them, read back as the
// entry): a size the game plays all the same, a name found in other capitals or accents.
QStringList namedPictureWarnings(const Kit &kit, const CatalogueRow &game,
                                 const QStringList &fields)
{
    QStringList warnings;
    const bool namesPictures =
        std::any_of(game.shape.fields.cbegin(), game.shape.fields.cend(),
                    [](const LineField &field) { return field.kind == FieldKind::Picture; });
    if (!namesPictures || fields.size() != game.shape.fields.size())
        return warnings;
    const FormattedLine line = game.writeLine(fields);
    if (!line.ok() || game.readLine(line.line).kind != CatalogueLine::Kind::Entry)
        return warnings;
    for (qsizetype k = 0; k < fields.size(); ++k) {
        if (game.shape.fields[k].kind != FieldKind::Picture)
            continue;
        const QString &name = fields[k];
        const QString file = picturePath(name);
        const KitPicture picture{file, game.designPictureSize, game.pictureSize, true, game.file, 1,
                                 name};
        if (auto found = examinePicture(kit, picture).warning)
            warnings.append(found->what);
        if (auto other = nameDiffersFromFile(kit, file, name))
            warnings.append(*other);
    }
    return warnings;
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

    // The warnings of each game's entries, as the game reads its file: the same entry twice,
    // the game's own, and the texts too long for their labels.
    void entryWarnings(const CatalogueRow &game)
    {
        const Records<QStringList> records = game.open(m_kit, gamePictureCheck(m_kit, game));
        for (qsizetype k = 0; k < records.entries.size(); ++k) {
            const int line = records.lineNumbers[k];
            QStringList warnings = records.lines[line - 1].warnings;
            if (const GameCheck &check = gameCheck(game); check.textFit)
                warnings += check.textFit(game, records.entries[k]);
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

    // The kit being checked, for the games' own checks.
    const Kit &kit() const { return m_kit; }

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
    // What each game looks at over its whole file, once its lines and pictures are read.
    for (const CatalogueRow &game : catalogue())
        if (const GameCheck &check = gameCheck(game); check.fileChecks)
            check.fileChecks(checker.kit(), game, checker.report);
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
    const GameCheck &check = gameCheck(game);
    return check.textFit ? check.textFit(game, fields) : QStringList();
}

QStringList lineWarnings(const Kit &kit, const CatalogueRow &game, const QStringList &fields)
{
    QStringList warnings = textFitWarnings(game, fields) + namedPictureWarnings(kit, game, fields);
    if (const GameCheck &check = gameCheck(game); check.rowChecks)
        warnings += check.rowChecks(kit, game, fields);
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
