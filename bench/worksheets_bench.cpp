// Word-search worksheets: diatrofi_bench_worksheets KIT_DIR [RUNS]

#include "core/randomsource.h"
#include "median.h"
#include "teacher/worksheets/worksheets.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // Without KIT_DIR the current directory is taken as the kit.
    const QString kit = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const int runs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10;
    GeneratorRandom random;
    // A fixed seed, so the same sheets are drawn each time the benchmark runs.
    random.seed(12345.5f);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lexis.pdf"));

    // From reading the kit's word list to the PDF on disk.
    Measure("Worksheets: ten word-search sheets with answers to PDF", runs, [&] {
        const auto problem =
            writeWorksheetPdf(path, readWorksheets(QStringLiteral("lexis"), kit, 10, random), true);
        // A failed write is printed, but the timing goes on.
        if (problem)
            std::fprintf(stderr, "%s\n", qPrintable(*problem));
    });
    Measure("Worksheets: the quiz with answers to PDF", runs, [&] {
        // One quiz sheet, written over the same PDF path.
        writeWorksheetPdf(path, readWorksheets(QStringLiteral("gnosis"), kit, 1, random), true);
    });
    return 0;
}
