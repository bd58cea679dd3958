// diatrofi-check [ΦΑΚΕΛΟΣ]: every problem of a kit's content at once, for whoever prepares it.

#include "core/modules.h"
#include "kitcheck.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

const char *const Help =
    "Χρήση: diatrofi-check [ΦΑΚΕΛΟΣ]\n"
    "\n"
    "Ελέγχει τα αρχεία του προγράμματος Διατροφή στον ΦΑΚΕΛΟ (αν δεν δοθεί, στον φάκελο\n"
    "όπου βρίσκεται το ίδιο): τις σελίδες και τους συνδέσμους τους, τα αρχεία δεδομένων\n"
    "των παιχνιδιών στον φάκελο files και τις εικόνες τους. Τα διαβάζει όπως ακριβώς τα\n"
    "διαβάζει το πρόγραμμα και γράφει κάθε πρόβλημα σε μία γραμμή:\n"
    "\n"
    "    αρχείο:γραμμή: τι δεν πάει καλά\n"
    "\n"
    "και στο τέλος μια γραμμή με το σύνολο. Οι προειδοποιήσεις δεν εμποδίζουν το παιχνίδι,\n"
    "αξίζει όμως να τις δείτε.\n"
    "\n"
    "Κωδικός εξόδου: 0 όταν όλα είναι σωστά, 1 όταν υπάρχουν προβλήματα,\n"
    "2 όταν ο φάκελος δεν είναι φάκελος του προγράμματος.\n";

void print(FILE *to, const QString &text)
{
    std::fputs(text.toUtf8().constData(), to);
    std::fputc('\n', to);
}

// Qt and the picture readers speak up on their own ("qt.gui.imageio: ...", "libpng warning:
// ...", "Broken filename passed to function"); the checker's own line about that picture says
// what matters, and its output holds only its lines. No line of the checker's own goes through
// Qt's messages. Nor does Qt's notice, as root, that it makes a runtime folder of its own.
QtMessageHandler g_qtMessages = nullptr;
void quietLibraries(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg && g_qtMessages)
        g_qtMessages(type, context, text);
}

} // namespace

int main(int argc, char *argv[])
{
    g_qtMessages = qInstallMessageHandler(quietLibraries);
    // Texts are measured in the windows' fonts, which needs the fonts but never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        std::fputs(Help, stdout);
        return 0;
    }
    if (arguments.size() > 1 ||
        (!arguments.isEmpty() && arguments[0].startsWith(QLatin1Char('-')))) {
        std::fputs(Help, stderr);
        return 2;
    }
    const QString folder = arguments.isEmpty() ? QCoreApplication::applicationDirPath()
                                               : QFileInfo(arguments[0]).absoluteFilePath();
    const QDir dir(folder);
    if (!dir.exists() ||
        (!dir.exists(QStringLiteral("startup.html")) && !dir.exists(QStringLiteral("files")))) {
        print(stderr, QStringLiteral("Ο φάκελος «%1» δεν είναι φάκελος του προγράμματος Διατροφή: "
                                     "δεν έχει ούτε startup.html ούτε φάκελο files.")
                          .arg(QDir::toNativeSeparators(folder)));
        return 2;
    }
    const Kit kit(folder);

    // libpng writes its errors on a broken picture to the C library's stderr itself, past Qt's
    // messages: while the kit is read, that stream leads nowhere. Sanitizers write to the
    // descriptor, which stays.
    FILE *const standardError = stderr;
    FILE *const nowhere = std::fopen("/dev/null", "w");
    if (nowhere)
        stderr = nowhere;
    const KitReport report = checkKit(kit);
    stderr = standardError;
    if (nowhere)
        std::fclose(nowhere);
    for (const DataProblem &problem : report.problems)
        print(stdout, reportLine(problem));
    for (DataProblem warning : report.warnings) {
        warning.what = QStringLiteral("προειδοποίηση: ") + warning.what;
        print(stdout, reportLine(warning));
    }
    const QString where = QDir::toNativeSeparators(folder);
    if (report.problems.isEmpty() && report.warnings.isEmpty())
        print(stdout, QStringLiteral("Κανένα πρόβλημα στον φάκελο «%1».").arg(where));
    else
        print(stdout, QStringLiteral("%1 στον φάκελο «%2».").arg(reportCounts(report), where));
    return report.problems.isEmpty() ? 0 : 1;
}
