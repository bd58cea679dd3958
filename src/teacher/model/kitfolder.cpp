/*
 * Checks whether a kit folder can be written, and makes a complete, writable copy of one.
 * canWriteKit tests by really creating a file in the content folder and opening each catalogue
 * game's data file. copyKit first sizes the kit with measureKit and refuses early when the disk
 * lacks room. It then walks the source with std::filesystem into a private temporary folder beside
 * the target, copying regular files through copyRegularFile, and renames that folder into place
 * only at the end. measureKit and copyKit follow the same link rule: only a top-level files link
 * is descended into. The walk reports through error_code instead of exceptions, and failures come
 * back as Greek reasons.
 */
#include "teacher/model/kitfolder.h"

#include "core/safewrite.h"
#include "games/catalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <QStorageInfo>

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Converts through Qt's local 8-bit file name encoding, so a Greek folder name reaches the POSIX
// and std::filesystem calls as the same bytes Qt uses. fromPath below is the inverse, used for
// showing entry names.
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

// Binary megabytes with one decimal: 5,242,880 bytes gives "5.0 MB" and 1,572,864 gives "1.5 MB".
QString megabytes(qint64 bytes)
{
    return QStringLiteral("%1 MB").arg(double(bytes) / (1024 * 1024), 0, 'f', 1);
}

// Copies the regular file from to the new file to, owner-writable, noticing every failed
// write: a short write, a full disk or quota at write or at close. Nothing is left at to on
// failure (the whole copy is removed then anyway).
std::error_code copyRegularFile(const fs::path &from, const fs::path &to)
{
    // errno is captured at once, before a following close or unlink can overwrite it.
    const auto failed = [] { return std::error_code(errno, std::generic_category()); };
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return failed();
    struct stat info
    {
    };
    if (::fstat(in, &info) != 0) {
        const std::error_code error = failed();
        ::close(in);
        return error;
    }
    // O_EXCL makes the open fail when anything already exists at to, so no existing file is
    // overwritten. The original's permission bits plus owner read and write are asked for; umask
    // may strip some, and the fchmod before the output's close sets them exactly.
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                           (info.st_mode & 07777) | S_IRUSR | S_IWUSR);
    if (out < 0) {
        const std::error_code error = failed();
        ::close(in);
        return error;
    }
    // error keeps the first failure met; each later step fills it only while it is still empty.
    std::error_code error;
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        // A read interrupted by a signal is simply tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = failed();
            break;
        }
        if (got == 0)
            break;
        // write may take fewer bytes than asked, so the inner loop resumes at done until the whole
        // chunk is out. A write that returns 0 is treated as a full disk.
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(out, buffer.data() + done, size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0) {
                error = put < 0 ? failed() : std::make_error_code(std::errc::no_space_on_device);
                break;
            }
            done += put;
        }
        if (error)
            break;
    }
    ::close(in);
    // A disk that is full or over quota may say so only here.
    if (::fchmod(out, (info.st_mode & 07777) | S_IRUSR | S_IWUSR) != 0 && !error)
        error = failed();
    // The close of the output is checked as well as every write. A failure from close is kept only
    // when nothing failed before it.
    if (::close(out) != 0 && !error)
        error = failed();
    if (error)
        ::unlink(to.c_str());
    return error;
}

} // namespace

KitWritable canWriteKit(const QString &kitDir)
{
    const QString files = QDir(kitDir).filePath(QStringLiteral("files"));
    // The probe goes into files/ when that is a folder (a link to one counts, since isDir follows
    // links), and into the kit folder otherwise. readOnly keeps %2 open for the reason filled in
    // below.
    const QString folder = QFileInfo(files).isDir() ? files : kitDir;
    const QString readOnly =
        QStringLiteral("Ο φάκελος του προγράμματος «%1» δεν μπορεί να αλλάξει: %2")
            .arg(shown(kitDir));
    if (!QFileInfo(folder).isDir())
        return {false, readOnly.arg(QStringLiteral("ο φάκελος δεν υπάρχει."))};
    // QTemporaryFile creates the file only in open() and removes it when probe goes out of scope,
    // so the test leaves nothing behind.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".diatrofi-XXXXXX")));
    // The installed program's content is the school's, for the members of its group.
    if (!probe.open() && QFileInfo(folder).group() == QLatin1String(SchoolGroup))
        return {false,
                QStringLiteral("Το υλικό των παιχνιδιών σε αυτόν τον υπολογιστή («%1») είναι "
                               "του σχολείου και το αλλάζουν τα μέλη της ομάδας «%2». Για να "
                               "γίνετε μέλος, ο διαχειριστής του υπολογιστή γράφει «sudo adduser "
                               "%3 %2»· μετά βγαίνετε από τον λογαριασμό σας και ξαναμπαίνετε.")
                    .arg(shown(QFileInfo(folder).canonicalFilePath()), QLatin1String(SchoolGroup),
                         qEnvironmentVariable("USER", QStringLiteral("ΟΝΟΜΑ")))};
    // The && above runs open() before the group test, so the probe is tried in every case.
    // Reaching here with it closed means the folder refused the file and is not the school
    // group's.
    if (!probe.isOpen())
        return {false, readOnly.arg(QStringLiteral("δεν επιτρέπεται η εγγραφή σε αυτόν (ίσως "
                                                   "είναι εγκατεστημένο για όλους τους "
                                                   "χρήστες ή σε δίσκο μόνο για ανάγνωση)."))};
    // Each catalogue file that is present is opened for appending, which needs write permission
    // but leaves its content untouched. QFile closes it at the end of each pass.
    for (const CatalogueRow &game : catalogue()) {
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

QString defaultKitCopyFolder()
{
    return QDir::home().filePath(QStringLiteral("Διατροφή"));
}

KitCopy copyKit(const QString &from, const QString &to,
                const std::function<bool(const QString &file)> &progress)
{
    // Every failure goes through refuse. Once temporary exists, returning destroys it, and
    // QTemporaryDir removes the partial copy with it.
    const auto refuse = [&](const QString &why) {
        return KitCopy{false,
                       {},
                       QStringLiteral("Το πρόγραμμα δεν αντιγράφηκε στον φάκελο «%1»: %2")
                           .arg(shown(to), why)};
    };
    const QFileInfo source(from);
    if (!source.isDir())
        return refuse(QStringLiteral("το «%1» δεν είναι φάκελος.").arg(shown(from)));
    const QFileInfo target(to);
    const QString targetPath = target.absoluteFilePath();
    // isSymLink catches a dangling link, which exists() reports as missing. An existing target
    // passes only as a folder with no entries at all, hidden ones included.
    if (target.exists() || target.isSymLink()) {
        if (!target.isDir() || !QDir(to).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                 QDir::Hidden | QDir::System))
            return refuse(QStringLiteral("υπάρχει ήδη και δεν είναι άδειος φάκελος."));
    }
    const QString sourcePath = source.canonicalFilePath();
    // The trailing slash on both sides keeps a sibling such as /home/a/kit2 from counting as
    // inside /home/a/kit. /home/a/kit itself and /home/a/kit/copy are refused.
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
    // The room check runs before anything is copied. When the free space is unknown (invalid or
    // negative), the copy goes ahead and relies on the write checks. Example: a 120 MB kit on a
    // disk with 80 MB free is refused, naming "120.0 MB" and "80.0 MB".
    const KitSize size = measureKit(sourcePath);
    const QStorageInfo disk(parent);
    if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < size.bytes)
        return refuse(QStringLiteral("δεν χωράει: χρειάζεται %1, ενώ ο δίσκος έχει ελεύθερα %2.")
                          .arg(megabytes(size.bytes), megabytes(disk.bytesAvailable())));
    std::error_code error;
    // follow_directory_symlink lets the walk descend through the top-level files link. Every other
    // link is kept from recursion below with disable_recursion_pending.
    fs::recursive_directory_iterator walk(root, fs::directory_options::follow_directory_symlink,
                                          error),
        end;
    for (; !error && walk != end; walk.increment(error)) {
        const fs::directory_entry &entry = *walk;
        // relative is the entry's path under the kit, such as files/x.txt, and made is the same
        // path under the temporary folder. The walk yields a folder before its contents, so made's
        // parent already exists.
        const fs::path relative = entry.path().lexically_relative(root);
        const fs::path made = copy / relative;
        fs::file_status status = entry.symlink_status(error);
        if (error)
            break;
        // The installed program's files/ links to the school's content: the copy takes the
        // content itself. Any other link stays a link.
        const bool content = fs::is_symlink(status) && relative == fs::path("files") &&
                             fs::is_directory(entry.status(error));
        // For the content link, status becomes its target's, a directory. The link is therefore
        // made as a real folder and the walk fills it.
        if (content)
            status = fs::status(entry.path(), error);
        else if (fs::is_symlink(status))
            walk.disable_recursion_pending();
        if (error)
            break;
        if (fs::is_symlink(status)) {
            // copy_symlink recreates the link with the same target text, so a relative link
            // resolves relative to its new place.
            fs::copy_symlink(entry.path(), made, error);
        } else if (fs::is_directory(status)) {
            // owner_all is added to each new folder, so the copy can be written into even when the
            // original folder was read-only.
            fs::create_directory(made, error);
            if (!error)
                fs::permissions(made, fs::perms::owner_all, fs::perm_options::add, error);
        } else if (fs::is_regular_file(status)) {
            error = copyRegularFile(entry.path(), made);
        } else {
            continue; // pipes, devices, sockets are no part of a kit
        }
        if (error)
            return refuse(
                QStringLiteral("το «%1» δεν αντιγράφηκε: %2")
                    .arg(fromPath(relative), writeFailureReason(error.value(), shown(to))));
        // progress runs after each entry copied, folders and links included, but not after skipped
        // ones. A false return refuses, and the temporary folder goes with it.
        if (progress && !progress(fromPath(relative)))
            return refuse(QStringLiteral("η αντιγραφή ακυρώθηκε."));
    }
    // An error here comes from opening or advancing the walk, since a failed copy step has already
    // returned above.
    if (error)
        return refuse(QStringLiteral("ο φάκελος του προγράμματος δεν διαβάστηκε: %1")
                          .arg(writeFailureReason(error.value(), shown(to))));

    // The temporary folder is private; the copy is the teacher's like any folder of hers.
    fs::permissions(copy,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::replace, error);
    // The target, already checked to be an empty folder, is removed so the rename can take its
    // name.
    if (target.exists())
        QDir().rmdir(targetPath);
    if (!QFile::rename(temporary.path(), targetPath))
        return refuse(QStringLiteral("η αντιγραφή δεν μπόρεσε να πάρει το όνομα του φακέλου."));
    // The folder now lives at targetPath, so the temporary object is told to remove nothing when
    // it is destroyed.
    temporary.setAutoRemove(false);
    return {true, targetPath, {}};
}

KitSize measureKit(const QString &kitDir)
{
    KitSize size;
    std::error_code error;
    // A walk error ends the count quietly, so the sizes returned may cover only part of the kit.
    fs::recursive_directory_iterator walk(toPath(kitDir),
                                          fs::directory_options::follow_directory_symlink, error),
        end;
    for (; !error && walk != end; walk.increment(error)) {
        const fs::file_status status = walk->symlink_status(error);
        // As CopyKit: only the link files/ at the top is followed.
        if (fs::is_symlink(status) && !(walk.depth() == 0 && walk->path().filename() == "files"))
            walk.disable_recursion_pending();
        // Other links have a symlink status, not a regular one, so they add nothing. The top files
        // link is descended, so its content is counted.
        if (!error && fs::is_regular_file(status)) {
            ++size.files;
            size.bytes += qint64(walk->file_size(error));
        }
    }
    return size;
}
