// Checks a kit's content the way the program will read it and lists every problem at once:
// missing pages, data files that cannot be read, lines the games would leave out, pictures
// that are missing, unreadable or of another size than their window is laid out for. Exits 1
// when there is any problem; warnings (a picture the game shows anyway, at its own size) are
// listed apart and do not count.

#include "core/kitneeds.h"
#include "core/modules.h"
#include "games/differences/diffgame.h"
#include "games/differences/paircomparison.h"
#include "games/hangman/hangmangame.h"
#include "games/puzzle/puzzlegame.h"
#include "games/quiz/quizgame.h"
#include "games/words/wordgame.h"
#include "shell/pages.h"
#include "ui/pictures.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

// What each game reads from the kit, as its model tells it.
using CheckGame = KitNeeds (*)();
const CheckGame Games[] = {HangmanGame::CheckKit, QuizGame::CheckKit, WordGame::CheckKit,
                           PuzzleGame::CheckKit, DiffGame::CheckKit};

QList<DataProblem> g_problems;
QList<DataProblem> g_warnings;

void report(const DataProblem &problem)
{
    g_problems.append(problem);
}

void warn(const DataProblem &problem)
{
    g_warnings.append(problem);
}

void checkPage(const QString &name)
{
    if (!QFileInfo(AppPath(name)).isFile())
        report({name, 0, QStringLiteral("η σελίδα δεν βρέθηκε.")});
}

void checkPicture(const KitPicture &picture)
{
    const PictureImage loaded = LoadImage(picture.file);
    if (!loaded.ok()) {
        report(*loaded.problem);
        return;
    }
    const QSize size = loaded.image.size();
    if (picture.designSize.isValid() && size != picture.designSize)
        (picture.otherSizeWarns ? warn : report)(
            {picture.file, 0,
             QStringLiteral("η εικόνα είναι %1 × %2 αντί για %3 × %4.")
                 .arg(size.width())
                 .arg(size.height())
                 .arg(picture.designSize.width())
                 .arg(picture.designSize.height())});
}

// Each usable pair of spot the difference: its pictures differ at the places its line lists and
// nowhere else. A picture that cannot be read was reported with the pictures already.
void checkDifferencePairs()
{
    const Records<DiffRecord> records = LoadDiffRecords();
    for (qsizetype k = 0; k < records.entries.size(); ++k) {
        const DiffRecord &pair = records.entries[k];
        const PictureImage right = LoadImage(DiffGame::PictureFile(pair.RightPicture));
        const PictureImage left = LoadImage(DiffGame::PictureFile(pair.LeftPicture));
        if (!right.ok() || !left.ok())
            continue;
        QList<QPoint> places;
        for (int i = 0; i < pair.Count; ++i)
            places.append(QPoint(pair.DiffX[i], pair.DiffY[i]));
        const PairComparison comparison = ComparePair(right.image, left.image, places);
        const auto problem = [&](const QString &what) {
            report({DiffGame::FileName(), records.lineNumbers[k], what});
        };
        if (!comparison.sameSize)
            problem(QStringLiteral("οι δύο εικόνες του ζεύγους δεν έχουν το ίδιο μέγεθος."));
        for (int i : comparison.unchanged)
            problem(QStringLiteral("οι εικόνες δεν διαφέρουν κοντά στη διαφορά %1 (%2, %3).")
                        .arg(i + 1)
                        .arg(places[i].x())
                        .arg(places[i].y()));
        if (comparison.strayPixels > 0)
            problem(QStringLiteral("οι εικόνες διαφέρουν και μακριά από κάθε διαφορά της γραμμής, "
                                   "σε %1 σημεία, πρώτο το (%2, %3).")
                        .arg(comparison.strayPixels)
                        .arg(comparison.firstStray.x())
                        .arg(comparison.firstStray.y()));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 1)
        SetKitFolder(QString::fromLocal8Bit(argv[1]));

    for (const QString &page : KitPages())
        checkPage(page);
    for (CheckGame check : Games) {
        const KitNeeds needs = check();
        for (const DataProblem &problem : needs.problems)
            report(problem);
        for (const KitPicture &picture : needs.pictures)
            checkPicture(picture);
    }
    checkDifferencePairs();

    for (const DataProblem &p : g_warnings)
        std::printf("Προειδοποίηση για το αρχείο «%s»: %s\n", qPrintable(p.file),
                    qPrintable(p.what));
    for (const DataProblem &p : g_problems)
        std::printf("%s\n", qPrintable(p.message()));
    std::printf("%lld problems in %s\n", static_cast<long long>(g_problems.size()),
                qPrintable(NativePath(AppFolder())));
    return g_problems.isEmpty() ? 0 : 1;
}
