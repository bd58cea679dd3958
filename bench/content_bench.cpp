// The content in one file: diatrofi_bench_content KIT [RUNS]
// The kit's content (the shipped one in build/kit) exported to a zip file, and that file
// imported into another kit in place of its content: read and checked, planned, its pictures
// written and every game's file replaced and saved.

#include "median.h"
#include "teacher/model/contentarchive.h"
#include "teacher/model/gamefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString kit = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10;
    QTemporaryDir work;
    const QString zip = work.filePath(QStringLiteral("content.zip"));
    Measure("export the shipped content to one file", runs, [&] {
        if (!exportContent(kit, zip, QStringLiteral("bench")).ok)
            std::printf("export failed\n");
    });
    std::printf("exported file: %lld KB\n", static_cast<long long>(QFileInfo(zip).size() / 1024));
    int round = 0;
    Measure("import that file into another kit (replace every game)", runs, [&] {
        const QString other = work.filePath(QStringLiteral("kit%1").arg(++round));
        QDir().mkpath(other + QStringLiteral("/files"));
        const ContentArchive archive = readContentArchive(zip);
        const ImportPlan plan = planImport(archive, other);
        QList<const ImportGame *> games;
        for (const ImportGame &game : plan.games)
            games.append(&game);
        if (!archive.ok || !writeImportPictures(plan, games, other).ok)
            std::printf("import failed\n");
        for (const ImportGame &game : plan.games) {
            GameFile file = GameFile::open(other, *game.game);
            applyImport(file, game, ImportMode::Replace);
            if (file.save().status != GameFile::SaveStatus::Saved)
                std::printf("save failed\n");
        }
    });
    return 0;
}
