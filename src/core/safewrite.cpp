#include "core/safewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <initializer_list>

#include <unistd.h>

namespace {

// Qt keeps only the system's message of a failed open or rename; the code is found again from
// it.
int codeOf(const QString &errorString)
{
    for (const int code : {ENOSPC, EDQUOT, EFBIG, EROFS, EACCES, EPERM, ENOENT, ENOTDIR, EEXIST,
                           EIO, ENAMETOOLONG, EISDIR})
        if (errorString.contains(QString::fromLocal8Bit(std::strerror(code))))
            return code;
    return 0;
}

// Writes all of bytes to file; the error code of the write that failed, or 0.
int writeAll(QFileDevice &file, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            // Qt's message is the failed call's own; errno may have been used again since.
            const int code = codeOf(file.errorString());
            return code ? code : errno ? errno : EIO;
        }
        done += written; // a short write is followed by one that says why
    }
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return errno; // a network disk may refuse only here
    return file.size() == bytes.size() ? 0 : EIO;
}

} // namespace

QString writeFailureReason(int code, const QString &folder)
{
    switch (code) {
    case ENOSPC:
        return QStringLiteral("δεν υπάρχει χώρος στον δίσκο.");
    case EDQUOT:
        return QStringLiteral("έφτασε το όριο χώρου του χρήστη (quota).");
    case EFBIG:
        return QStringLiteral("το αρχείο ξεπερνά το μέγιστο μέγεθος αρχείου που επιτρέπεται εδώ.");
    case EROFS:
        return QStringLiteral("ο δίσκος του φακέλου «%1» είναι μόνο για ανάγνωση.").arg(folder);
    case EACCES:
    case EPERM:
        return QStringLiteral("δεν επιτρέπεται η εγγραφή στον φάκελο «%1».").arg(folder);
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("ο φάκελος «%1» δεν υπάρχει πια.").arg(folder);
    case EEXIST:
        return QStringLiteral("υπάρχει ήδη αρχείο με αυτό το όνομα.");
    case EISDIR:
        return QStringLiteral("στη θέση του υπάρχει ένας φάκελος.");
    case ENAMETOOLONG:
        return QStringLiteral("το όνομα του αρχείου είναι πολύ μεγάλο.");
    case EIO:
        return QStringLiteral("ο δίσκος έδωσε σφάλμα κατά την εγγραφή.");
    default:
        return QStringLiteral("το σύστημα δεν επέτρεψε την εγγραφή στον φάκελο «%1».").arg(folder);
    }
}

SafeWrite writeFileSafely(const QString &path, const QByteArray &bytes, SafeWriteMode mode)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    const auto failed = [&](int code) { return SafeWrite{writeFailureReason(code, folder)}; };
    if (mode == SafeWriteMode::CreateNew) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return failed(file.exists() ? EEXIST : codeOf(file.errorString()));
        if (const int code = writeAll(file, bytes)) {
            file.close();
            file.remove();
            return failed(code);
        }
        file.close();
        return {};
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(codeOf(file.errorString()));
    if (const int code = writeAll(file, bytes)) {
        file.cancelWriting();
        return failed(code);
    }
    if (!file.commit())
        return failed(codeOf(file.errorString()));
    return {};
}
