// The workshop's editing model on a 1000-line hangman file: diatrofi_bench_teacher [RUNS]
// A keystroke is one field set and checked plus what the window then asks (status line,
// whether anything changed); a save writes the whole file through a temporary file.

#include "check/kitcheck.h"
#include "median.h"
#include "teacher/model/gamefile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringEncoder>
#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv); // the workshop's checks measure texts in its fonts
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200;
    QTemporaryDir kit;
    QDir().mkpath(kit.filePath(QStringLiteral("files")));
    // The catalogue must hold "kremala"; the result is dereferenced unchecked.
    const CatalogueRow &hangman = *catalogueGame(QStringLiteral("kremala"));
    QString text;
    // 1000 "word=hint" lines ending in CRLF, written in windows-1253, the Greek single-byte code
    // page, as the game files are kept on disk.
    for (int i = 0; i < 1000; ++i)
        text += QStringLiteral("ΠΟΡΤΟΚΑΛΙ=Φρούτο με βιταμίνη C, γραμμή %1\r\n").arg(i);
    QFile out(kit.filePath(hangman.file));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    QStringEncoder greek("windows-1253");
    out.write(greek.encode(text));
    out.close();

    Measure("open a 1000-line hangman file", runs,
            [&] { (void)GameFile::open(kit.path(), hangman); });
    GameFile file = GameFile::open(kit.path(), hangman);
    const QString word = QStringLiteral("πορτοκαλάδα");
    int typed = 0;
    Measure("keystroke: set a word and check (1000 lines)", runs, [&] {
        // typed cycles from 1 to the word's 11 letters and back to 1, so each run sets a different
        // prefix and the field really changes, as in typing.
        typed = typed % word.size() + 1;
        file.setField(500, 0, word.left(typed));
        (void)file.verdict(500);
        (void)file.summary();
        (void)file.isModified();
    });
    Measure("keystroke: set a hint and check (1000 lines)", runs, [&] {
        typed = typed % word.size() + 1;
        file.setField(500, 1, word.left(typed));
        (void)file.summary();
        (void)file.isModified();
    });
    Measure("open with the window's checks (1000 lines)", runs, [&] {
        GameFile opened = GameFile::open(kit.path(), hangman);
        // Adds the picture check and the text-fit warnings, the same checks the workshop window
        // uses, so their cost is timed with the opening.
        opened.setChecks(gamePictureCheck(Kit(kit.path()), hangman), textFitWarnings);
    });
    GameFile checked = GameFile::open(kit.path(), hangman);
    checked.setChecks(gamePictureCheck(Kit(kit.path()), hangman), textFitWarnings);
    Measure("keystroke: a hint with the window's checks (1000 lines)", runs, [&] {
        typed = typed % word.size() + 1;
        checked.setField(500, 1, word.left(typed));
        (void)checked.summary();
        (void)checked.isModified();
    });
    Measure("save a 1000-line file (one row edited)", runs, [&] {
        typed = typed % word.size() + 1;
        // Each run edits row 700, so every save has a change to write.
        file.setField(700, 1, word.left(typed));
        if (file.save().status != GameFile::SaveStatus::Saved)
            std::printf("save failed\n");
    });
    return 0;
}
