// Screenshots of the teacher's workshop on a copy of the real kit, for people to look at:
// diatrofi_teacher_screens KIT_DIR OUTPUT_DIR writes teacher-<game>.png for every tab,
// teacher-problem.png with a row the game leaves out, teacher-check.png with the kit's check
// and teacher-readonly.png for a file that cannot be edited, teacher-menu-N.png for the menus,
// teacher-new-picture.png and teacher-new-pair.png for the picture dialogs on shipped pictures.
// Exits non-zero on a failure.

#include "scriptedmessageboxes.h"
#include "teacher/gametab.h"
#include "teacher/model/kitfolder.h"
#include "teacher/pictures/differencepairdialog.h"
#include "teacher/pictures/puzzlepicturedialog.h"
#include "teacher/rowstable.h"
#include "teacher/teacherwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>

namespace {

int g_failures = 0;
QString g_output;

void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

void save(QWidget *window, const QString &name)
{
    settle(200);
    const QString path = g_output + QStringLiteral("/teacher-") + name + QStringLiteral(".png");
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "could not save %s\n", qPrintable(path));
        ++g_failures;
        return;
    }
    std::printf("saved %s\n", qPrintable(path));
}

// The game whose tab offers tool.
const CatalogueRow *offering(PictureTool tool)
{
    for (const CatalogueRow &game : catalogue())
        if (game.pictureTool == tool)
            return &game;
    std::fprintf(stderr, "no game offers the picture tool %d\n", int(tool));
    ++g_failures;
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: diatrofi_teacher_screens KIT_DIR OUTPUT_DIR\n");
        return 2;
    }
    g_output = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(g_output);
    QTemporaryDir temporary;
    const KitCopy copy =
        copyKit(QString::fromLocal8Bit(argv[1]), temporary.filePath(QStringLiteral("kit")));
    if (!copy.ok) {
        std::fprintf(stderr, "could not copy the kit: %s\n", qPrintable(copy.why));
        return 1;
    }

    ScriptedMessageBoxes boxes({true}); // "yes" to saving before the check: the row is listed
    TeacherWindow window(copy.folder);
    window.resize(1200, 720);
    window.show();
    for (int i = 0; i < window.tabs()->count(); ++i) {
        window.tabs()->setCurrentIndex(i);
        save(&window, window.tab(i)->game().window.toLower());
    }

    // A word with a Latin letter and a question whose right answer is missing.
    window.tabs()->setCurrentIndex(0);
    GameTab *hangman = window.tab(0);
    hangman->showRow(1);
    hangman->addRow();
    RowsTable *table = hangman->table();
    table->setData(table->index(2, 0), QStringLiteral("Μήλo"), Qt::EditRole);
    table->setData(table->index(2, 1), QStringLiteral("Κόκκινο ή πράσινο φρούτο"), Qt::EditRole);
    hangman->closeEditor();
    hangman->view()->setCurrentIndex(table->index(2, 1)); // its own colour shows, not the selection
    hangman->view()->clearSelection();
    save(&window, QStringLiteral("problem"));

    window.checkKit();
    save(&window, QStringLiteral("check"));

    // The menus, each with its keys.
    for (TeacherWindow::Menu which : {TeacherWindow::Menu::File, TeacherWindow::Menu::Edit,
                                      TeacherWindow::Menu::Game, TeacherWindow::Menu::View}) {
        QMenu *menu = window.menu(which);
        menu->popup(window.mapToGlobal(QPoint(0, 0)));
        save(menu, QStringLiteral("menu-%1").arg(int(which) + 1));
        menu->hide();
    }

    // A data file that is a folder opens read-only with the reason.
    QDir files(copy.folder + QStringLiteral("/files"));
    files.remove(QStringLiteral("lexis.txt"));
    files.mkdir(QStringLiteral("lexis.txt"));
    window.openKit(copy.folder);
    window.tabs()->setCurrentIndex(2);
    save(&window, QStringLiteral("readonly"));

    // The picture dialogs, on pictures of the kit: a puzzle framed from a photo, and a pair
    // whose differences the program found.
    const QString shipped = copy.folder + QStringLiteral("/files/");
    if (const CatalogueRow *game = offering(PictureTool::SquarePicture)) {
        PuzzlePictureDialog picture(*game, copy.folder);
        if (picture.openPhoto(shipped + QStringLiteral("frouta.bmp"))) {
            picture.show();
            save(&picture, QStringLiteral("new-picture"));
        } else {
            ++g_failures;
        }
    }
    if (const CatalogueRow *game = offering(PictureTool::DifferencePair)) {
        DifferencePairDialog pair(*game, copy.folder);
        if (pair.openPictures(shipped + QStringLiteral("diff2_sosto.bmp"),
                              shipped + QStringLiteral("diff2_lathos.bmp"))) {
            pair.show();
            save(&pair, QStringLiteral("new-pair"));
        } else {
            ++g_failures;
        }
    }

    for (const QString &text : boxes.texts)
        std::printf("asked: %s\n", qPrintable(text));
    return g_failures == 0 ? 0 : 1;
}
