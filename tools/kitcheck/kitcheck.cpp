// Checks a kit's content the way the program will read it and lists every problem at once:
// missing pages, data files that cannot be read, lines the games would leave out, pictures
// that are missing, unreadable or of the wrong size. Exits 1 when there is any problem.

#include "core/datafile.h"
#include "core/modules.h"
#include "games/hangman/hangmangame.h"
#include "games/quiz/quizgame.h"
#include "ui/pictures.h"

#include <QFileInfo>
#include <QCoreApplication>
#include <QSize>

#include <cstdio>

namespace {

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

void checkPicture(const QString &name, QSize expected = {})
{
    const PictureImage loaded = LoadImage(name);
    if (!loaded.ok()) {
        report(*loaded.problem);
        return;
    }
    const QImage &image = loaded.image;
    if (expected.isValid() && image.size() != expected)
        report({name, 0, QStringLiteral("η εικόνα είναι %1 × %2 αντί για %3 × %4.")
                             .arg(image.width()).arg(image.height())
                             .arg(expected.width()).arg(expected.height())});
}

void checkHangman()
{
    const TextLines file = ReadTextLines(WordListFile);
    if (!file.ok()) {
        report(*file.problem);
        return;
    }
    const WordList list = ParseWordList(file.lines);
    for (const DataProblem &p : list.leftOut)
        report(p);
    if (list.Counter() == 0)
        report({WordListFile, 0, QStringLiteral("δεν έχει καμία λέξη για παιχνίδι.")});
    for (int n = HangmanGame::FirstPicture; n <= HangmanGame::LastPicture; ++n)
        checkPicture(HangmanGame::PictureFile(n), QSize(640, 480));
}

void checkQuiz()
{
    QuizGame quiz;
    if (const auto problem = quiz.LoadQuestions())
        report(*problem);
    for (const DataProblem &p : quiz.LeftOutLines())
        report(p);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 1)
        SetExecutableFolderForTesting(QString::fromLocal8Bit(argv[1]));

    for (const char *page : {"startup.html", "startup0.html", "diap.html", "synt.html", "map.html",
                             "know.html", "enal.html", "diat.html", "startup4.html", "about.html",
                             "start0.html", "start1.html", "start2.html", "start3.html",
                             "start4.html", "start5.html"})
        checkPage(QString::fromLatin1(page));
    checkHangman();
    checkQuiz();

    for (const DataProblem &p : g_problems)
        std::printf("%s\n", qPrintable(p.message()));
    std::printf("%lld problems in %s\n", static_cast<long long>(g_problems.size()),
                qPrintable(NativePath(AppFolder())));
    return g_problems.isEmpty() ? 0 : 1;
}
