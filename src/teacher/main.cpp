// diatrofi-teacher [ΦΑΚΕΛΟΣ]: the teacher's workshop, editing the games' files of a kit.

#include "teacher/model/kitfolder.h"
#include "teacher/model/kitplaces.h"
#include "teacher/teacherwindow.h"
#include "ui/messageboxes.h"
#include "ui/qttranslation.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

// Printed to stdout for --help or -h, and to stderr for bad arguments. The install prefix macro is
// joined in at compile time by string literal concatenation.
const char *const Help =
    "Χρήση: diatrofi-teacher [ΦΑΚΕΛΟΣ]\n"
    "\n"
    "Το εργαστήρι του εκπαιδευτικού για το πρόγραμμα Διατροφή: αλλάζετε εδώ τις λέξεις,\n"
    "τις ερωτήσεις και τις εικόνες που διαλέγουν τα πέντε παιχνίδια (Κρεμάλα, Γνώσεις,\n"
    "Λέξεις, ΠΑΖΛ, Διαφορές), με μία καρτέλα για το καθένα. Κάθε γραμμή δείχνει αμέσως\n"
    "αν το παιχνίδι θα τη χρησιμοποιήσει και, αν όχι, γιατί. Οι λέξεις γράφονται όπως τις\n"
    "πληκτρολογείτε («Μήλο») και αποθηκεύονται όπως τις θέλει το παιχνίδι («ΜΗΛΟ»).\n"
    "\n"
    "Ανοίγει το πρόγραμμα που βρίσκεται στον ΦΑΚΕΛΟ (αν δεν δοθεί, στον φάκελο όπου\n"
    "βρίσκεται το ίδιο, ή αν εκείνος δεν αλλάζει, τον φάκελο που αλλάξατε τελευταία).\n"
    "Αν ο φάκελος δεν μπορεί να αλλάξει (όπως μετά την εγκατάσταση\n"
    "στο " DIATROFI_DEB_PREFIX "), προτείνει να φτιάξει ένα αντίγραφο όλου του προγράμματος που\n"
    "μπορείτε να αλλάζετε, στον φάκελο ~/Διατροφή ή όπου διαλέξετε.\n"
    "\n"
    "Η αποθήκευση κρατά την κωδικοποίηση και τις αλλαγές γραμμής του αρχείου, τις γραμμές\n"
    "που δεν αλλάξατε όπως ήταν, και την προηγούμενη μορφή του αρχείου ως ΟΝΟΜΑ.txt.bak.\n";

// With DIATROFI_TRACE_STARTUP set, the workshop tells on standard error when its window is
// first painted; the opening benchmark reads it.
class PaintTrace : public QObject
{
public:
    // clock: started as main began.
    PaintTrace(QWidget *window, QElapsedTimer clock) : QObject(window), m_clock(clock)
    {
        // The first timing line is written as the trace is made, just after the window is built.
        // The copied clock still counts from the start of main.
        std::fprintf(stderr, "diatrofi-teacher: window-made %lld ms\n",
                     static_cast<long long>(m_clock.elapsed()));
        // The filter is on the whole application because paint events go to each child widget, not
        // only to the top window.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // m_painted lets only the first paint report. The window() test keeps widgets of other
        // windows out, since the trace's parent is the traced window.
        if (event->type() == QEvent::Paint && !m_painted && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == parent()) {
            m_painted = true;
            std::fprintf(stderr, "diatrofi-teacher: window-painted %lld ms\n",
                         static_cast<long long>(m_clock.elapsed()));
        }
        // The filter only watches: every event goes on unchanged.
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer m_clock;
    bool m_painted = false;
};

// A folder is a kit when it exists and holds startup.html or an entry named files.
bool isKit(const QString &folder)
{
    const QDir kit(folder);
    return kit.exists() &&
           (kit.exists(QStringLiteral("startup.html")) || kit.exists(QStringLiteral("files")));
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    // Before any window: --help works without a screen.
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            // A help flag anywhere among the arguments wins, before the count of arguments is
            // checked.
            std::fputs(Help, stdout);
            return 0;
        }
    // More than one argument, or a single one starting with '-' that is not help, is a usage error
    // with exit code 2. For example, "diatrofi-teacher -x" prints the help to stderr.
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fputs(Help, stderr);
        return 2;
    }
    // The application is made only once the arguments are known to be usable.
    QApplication app(argc, argv);
    installQtTranslation(app);
    QApplication::setApplicationDisplayName(QStringLiteral("Διατροφή: εργαστήρι εκπαιδευτικού"));
    QApplication::setDesktopFileName(QStringLiteral("org.diatrofi.Teacher"));
    QApplication::setWindowIcon(QIcon::fromTheme(
        QStringLiteral("diatrofi-teacher"), QIcon(QStringLiteral(":/diatrofi-teacher-64.png"))));

    // A given folder is made absolute against the current directory. With no folder, the program's
    // own directory is used.
    QString folder = argc == 2 ? QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath()
                               : QCoreApplication::applicationDirPath();
    // Started without a folder from a program she cannot change (the installed one), the
    // workshop goes back to the folder she last edited.
    if (argc == 1 && !canWriteKit(folder).ok) {
        // Only the most recent folder is tried, and only while it is still a kit. Otherwise the
        // unwritable folder stays and is opened as it is.
        const QStringList recent = recentKitFolders();
        if (!recent.isEmpty() && isKit(recent.first()))
            folder = recent.first();
    }
    // The reason goes both to stderr and to a message box, then the program exits with 2.
    if (!isKit(folder)) {
        const QString why =
            QStringLiteral("Ο φάκελος «%1» δεν είναι φάκελος του προγράμματος "
                           "Διατροφή: δεν έχει ούτε startup.html ούτε φάκελο files.")
                .arg(QDir::toNativeSeparators(folder));
        std::fprintf(stderr, "%s\n", why.toUtf8().constData());
        MessageBoxes::ok(nullptr, why);
        return 2;
    }

    TeacherWindow window(folder);
    // The trace is parented to the window, so it goes when the window does.
    if (qEnvironmentVariableIsSet("DIATROFI_TRACE_STARTUP"))
        new PaintTrace(&window, sinceMain);
    window.show();
    // With delay 0, the copy offer waits until the event loop runs, after the window has been
    // shown.
    if (!window.readOnlyReason().isEmpty())
        QTimer::singleShot(0, &window, [&window] { window.offerCopy(); });
    return app.exec();
}
