#include "teacher/model/kitfolder.h"

#include "games/catalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path toPath(const QString &path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

QString fromPath(const fs::path &path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Why the system refused, in Greek.
QString systemReason(const std::error_code &error)
{
    switch (error.value()) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("ο δίσκος είναι γεμάτος.");
    case EROFS:
        return QStringLiteral("ο δίσκος είναι μόνο για ανάγνωση.");
    case EACCES:
    case EPERM:
        return QStringLiteral("δεν επιτρέπεται η πρόσβαση.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("ο φάκελος δεν υπάρχει.");
    default:
        break;
    }
    return QStringLiteral("το σύστημα το αρνήθηκε.");
}

} // namespace

KitWritable CanWriteKit(const QString &kitDir)
{
    const QString files = QDir(kitDir).filePath(QStringLiteral("files"));
    const QString folder = QFileInfo(files).isDir() ? files : kitDir;
    const QString readOnly =
        QStringLiteral("Ο φάκελος του προγράμματος «%1» δεν μπορεί να αλλάξει: %2")
            .arg(shown(kitDir));
    if (!QFileInfo(folder).isDir())
        return {false, readOnly.arg(QStringLiteral("ο φάκελος δεν υπάρχει."))};
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".diatrofi-XXXXXX")));
    if (!probe.open())
        return {false, readOnly.arg(QStringLiteral("δεν επιτρέπεται η εγγραφή σε αυτόν (ίσως "
                                                   "είναι εγκατεστημένο για όλους τους "
                                                   "χρήστες ή σε δίσκο μόνο για ανάγνωση)."))};
    for (const CatalogueRow &game : Catalogue()) {
        const QString path = QDir(kitDir).filePath(game.file);
        if (!QFileInfo(path).isFile())
            continue; // a folder or a pipe in its place is the file's own problem
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            return {false,
                    readOnly.arg(
                        QStringLiteral("το αρχείο «%1» δεν επιτρέπει αλλαγές.").arg(game.file))};
    }
    return {true, {}};
}

QString DefaultKitCopyFolder()
{
    return QDir::home().filePath(QStringLiteral("Διατροφή"));
}

KitCopy CopyKit(const QString &from, const QString &to,
                const std::function<bool(const QString &file)> &progress)
{
    const auto refuse = [&](const QString &why) {
        return KitCopy{false,
                       {},
                       QStringLiteral("Το πρόγραμμα δεν αντιγράφηκε στον φάκελο «%1»: %2")
                           .arg(shown(to), why)};
    };
    const QFileInfo source(from);
    if (!source.isDir())
        return refuse(
            QStringLiteral("ο φάκελος του προγράμματος «%1» δεν είναι φάκελος.").arg(shown(from)));
    const QFileInfo target(to);
    const QString targetPath = target.absoluteFilePath();
    if (target.exists() || target.isSymLink()) {
        if (!target.isDir() || !QDir(to).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                 QDir::Hidden | QDir::System))
            return refuse(QStringLiteral("υπάρχει ήδη και δεν είναι άδειος φάκελος."));
    }
    const QString sourcePath = source.canonicalFilePath();
    if ((targetPath + QLatin1Char('/')).startsWith(sourcePath + QLatin1Char('/')))
        return refuse(QStringLiteral("βρίσκεται μέσα στον ίδιο τον φάκελο του προγράμματος."));
    const QString parent = target.absolutePath();
    if (!QDir().mkpath(parent))
        return refuse(
            QStringLiteral("ο φάκελος «%1» δεν μπορεί να δημιουργηθεί.").arg(shown(parent)));
    // Beside the target, so that the final rename stays on one disk.
    QTemporaryDir temporary(
        QDir(parent).filePath(QLatin1Char('.') + target.fileName() + QStringLiteral("-XXXXXX")));
    if (!temporary.isValid())
        return refuse(
            QStringLiteral("δεν επιτρέπεται η εγγραφή στον φάκελο «%1».").arg(shown(parent)));

    const fs::path root = toPath(sourcePath);
    const fs::path copy = toPath(temporary.path());
    std::error_code error;
    fs::recursive_directory_iterator walk(root, error), end;
    for (; !error && walk != end; walk.increment(error)) {
        const fs::directory_entry &entry = *walk;
        const fs::path relative = entry.path().lexically_relative(root);
        const fs::path made = copy / relative;
        const fs::file_status status = entry.symlink_status(error);
        if (error)
            break;
        if (fs::is_symlink(status)) {
            fs::copy_symlink(entry.path(), made, error);
        } else if (fs::is_directory(status)) {
            fs::create_directory(made, entry.path(), error);
            if (!error)
                fs::permissions(made, fs::perms::owner_all, fs::perm_options::add, error);
        } else if (fs::is_regular_file(status)) {
            fs::copy_file(entry.path(), made, error);
            if (!error)
                fs::permissions(made, fs::perms::owner_read | fs::perms::owner_write,
                                fs::perm_options::add, error);
        } else {
            continue; // pipes, devices, sockets are no part of a kit
        }
        if (error)
            return refuse(QStringLiteral("το «%1» δεν αντιγράφηκε: %2")
                              .arg(fromPath(relative), systemReason(error)));
        if (progress && !progress(fromPath(relative)))
            return refuse(QStringLiteral("η αντιγραφή ακυρώθηκε."));
    }
    if (error)
        return refuse(QStringLiteral("ο φάκελος του προγράμματος δεν διαβάστηκε: %1")
                          .arg(systemReason(error)));

    // The temporary folder is private; the copy is the teacher's like any folder of hers.
    fs::permissions(copy,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::replace, error);
    if (target.exists())
        QDir().rmdir(targetPath);
    if (!QFile::rename(temporary.path(), targetPath))
        return refuse(QStringLiteral("η αντιγραφή δεν μπόρεσε να πάρει το όνομα του φακέλου."));
    temporary.setAutoRemove(false);
    return {true, targetPath, {}};
}
