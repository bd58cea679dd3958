#include "ui/qttranslation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

bool installQtTranslation(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral(":/translations/qt_el.qm"))) {
        delete translator;
        return false;
    }
    // The dialogs' numbers and dates in Greek too, as the rest of the program.
    QLocale::setDefault(QLocale(QLocale::Greek, QLocale::Greece));
    return QCoreApplication::installTranslator(translator);
}
