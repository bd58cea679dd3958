/*
 * Starts the player: the web engine's process is prepared before QApplication exists, Qt's
 * translation is installed, then the main window, traced if asked, is shown maximized and the
 * event loop runs.
 */
#include "core/randomsource.h"
#include "shell/mainwindow.h"
#include "startuptrace.h"
#include "ui/qttranslation.h"
#include "ui/webengineprocess.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    prepareWebEngineProcess();
    QApplication app(argc, argv);
    installQtTranslation(app);

    MainWindow window(sharedRandom());
    StartupTrace::traceIfAsked(&window);
    window.showMaximizedOnScreen();
    return app.exec();
}
