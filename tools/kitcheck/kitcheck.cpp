// Checks a kit's content the way the program will read it and lists every problem at once:
// missing pages, data files that cannot be read, lines the games would leave out, pictures
// that are missing, unreadable or of another size than their window is laid out for. Exits 1
// when there is any problem.

#include "core/kitneeds.h"
#include "core/modules.h"
#include "games/hangman/hangmangame.h"
#include "games/puzzle/puzzlegame.h"
#include "games/quiz/quizgame.h"
#include "shell/pages.h"
#include "ui/pictures.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

// What each game reads from the kit, as its model tells it.
using CheckGame = KitNeeds (*)();
const CheckGame Games[] = {HangmanGame::CheckKit, QuizGame::CheckKit, PuzzleGame::CheckKit};

QList<DataProblem> g_problems;

void report(const DataProblem &problem)
{
    g_problems.append(problem);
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
        report({picture.file, 0,
                QStringLiteral("η εικόνα είναι %1 × %2 αντί για %3 × %4.")
                    .arg(size.width())
                    .arg(size.height())
                    .arg(picture.designSize.width())
                    .arg(picture.designSize.height())});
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

    for (const DataProblem &p : g_problems)
        std::printf("%s\n", qPrintable(p.message()));
    std::printf("%lld problems in %s\n", static_cast<long long>(g_problems.size()),
                qPrintable(NativePath(AppFolder())));
    return g_problems.isEmpty() ? 0 : 1;
}
