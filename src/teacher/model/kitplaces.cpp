/*
 * Keeps the workshop's list of recently edited kit folders in its own INI settings, and writes the
 * pair of desktop menu entries that start a copied kit. menuEntryFiles derives both entry paths
 * from a hash of the kit's absolute path, so makeMenuEntries rewrites the same files for the same
 * folder. entryText builds each entry, escaping Exec arguments and path values by the desktop
 * entry format.
 */
#include "teacher/model/kitplaces.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace {

// The recent list never grows past 8 folders; when a ninth is added, the oldest falls off.
constexpr int MostRecent = 8;

QSettings settings()
{
    // Each call opens the same INI file in the user's configuration, under the names diatrofi and
    // diatrofi-teacher.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("diatrofi"),
                     QStringLiteral("diatrofi-teacher"));
}

// An argument of an entry's Exec, quoted as the desktop entry rules ask, then escaped as any
// string value of the file.
QString execArgument(const QString &argument)
{
    // The escaping runs in two passes. First, the characters Exec quoting reserves get a backslash
    // and the argument is wrapped in double quotes. Then every backslash is doubled for the string
    // value, and % is doubled so it is not read as a field code. Example: /home/a$b becomes
    // "/home/a\$b" after the first pass, then "/home/a\\$b"; 50% ends as "50%%".
    QString quoted;
    for (QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return quoted;
}

// A path as a plain string value (TryExec, Path).
QString stringValue(QString value)
{
    // In a plain string value, only backslash and newline need escaping.
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return value;
}

QString entryText(const QString &name, const QString &comment, const QString &program,
                  const QStringList &arguments, const QString &icon, const QString &folder)
{
    // Each argument is quoted on its own and then joined by spaces, so a path with spaces stays
    // one argument.
    QStringList exec{execArgument(program)};
    for (const QString &argument : arguments)
        exec.append(execArgument(argument));
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Comment=%2\n"
                          "TryExec=%3\n"
                          "Exec=%4\n"
                          "Path=%5\n"
                          "Icon=%6\n"
                          "Terminal=false\n"
                          "Categories=Education;\n")
        .arg(name, comment, stringValue(program), exec.join(QLatin1Char(' ')), stringValue(folder),
             icon);
}

} // namespace

void rememberKitFolder(const QString &kitDir)
{
    // The folder is stored absolute, so a relative path and its absolute form make one entry.
    // removeAll followed by prepend moves a known folder to the front instead of listing it twice.
    const QString folder = QFileInfo(kitDir).absoluteFilePath();
    QSettings store = settings();
    QStringList recent = store.value(QStringLiteral("recentFolders")).toStringList();
    recent.removeAll(folder);
    recent.prepend(folder);
    while (recent.size() > MostRecent)
        recent.removeLast();
    store.setValue(QStringLiteral("recentFolders"), recent);
}

QStringList recentKitFolders()
{
    QStringList recent;
    // Folders that no longer exist are dropped only from the answer. The stored list keeps them
    // until newer folders push them past the limit.
    for (const QString &folder : settings().value(QStringLiteral("recentFolders")).toStringList())
        if (QFileInfo(folder).isDir())
            recent.append(folder);
    return recent;
}

QStringList menuEntryFiles(const QString &kitDir)
{
    const QString folder = QFileInfo(kitDir).absoluteFilePath();
    // The first 12 hex digits of the SHA-1 of the absolute path give each folder names that stay
    // the same across runs, so writing the entries again replaces the earlier files.
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
    const QDir applications(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation));
    return {applications.filePath(QStringLiteral("diatrofi-copy-%1.desktop").arg(key)),
            applications.filePath(QStringLiteral("diatrofi-teacher-copy-%1.desktop").arg(key))};
}

MenuEntries makeMenuEntries(const QString &kitDir)
{
    const QDir kit(QFileInfo(kitDir).absoluteFilePath());
    const QStringList files = menuEntryFiles(kit.path());
    const QString where = QDir::toNativeSeparators(kit.path());
    const QString texts[] = {
        entryText(QStringLiteral("Διατροφή – το υλικό μου"),
                  QStringLiteral("Τα παιχνίδια της Διατροφής με τις αλλαγές σας, από τον φάκελο %1")
                      .arg(where),
                  kit.filePath(QStringLiteral("diatrofi")), {}, QStringLiteral("diatrofi"),
                  kit.path()),
        entryText(QStringLiteral("Διατροφή: εργαστήρι – το υλικό μου"),
                  QStringLiteral("Αλλάζετε τα παιχνίδια της Διατροφής στον φάκελο %1").arg(where),
                  kit.filePath(QStringLiteral("diatrofi-teacher")), {kit.path()},
                  QStringLiteral("diatrofi-teacher"), kit.path()),
    };
    // Both entries share one folder, so creating files[0]'s parent serves the two.
    if (!QDir().mkpath(QFileInfo(files[0]).absolutePath()))
        return {false,
                {},
                QStringLiteral("Ο φάκελος «%1» δεν μπορεί να δημιουργηθεί.")
                    .arg(QDir::toNativeSeparators(QFileInfo(files[0]).absolutePath()))};
    for (int i = 0; i < 2; ++i) {
        // QSaveFile writes to a temporary file and replaces the entry only on commit, so a failed
        // step leaves the old entry as it was. A failure on the second entry leaves the first one
        // already written.
        QSaveFile file(files[i]);
        const QByteArray bytes = texts[i].toUtf8();
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            return {false,
                    {},
                    QStringLiteral("Η καταχώριση «%1» του μενού δεν γράφτηκε: %2")
                        .arg(QDir::toNativeSeparators(files[i]), file.errorString())};
    }
    return {true, files, {}};
}
