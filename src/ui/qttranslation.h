#pragma once

class QCoreApplication;

// Qt's own texts (the file and print dialogs, the standard buttons, the editing menu of a text
// field) in Greek, from the translation built into the program. Call once the application
// exists; false when the translation could not be loaded (Qt's English stays).
bool installQtTranslation(QCoreApplication &app);
