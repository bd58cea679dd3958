#pragma once

#include <QByteArray>
#include <QString>

// Writing a whole file so that a failure is never taken for success. Every byte is written
// unbuffered and each write checked, the file is synced and its size compared with what was
// meant before it counts as written: a full disk, a reached quota or a file-size limit is
// noticed at the write that meets it, not lost in a buffer flushed after the fact.

struct SafeWrite
{
    QString why; // empty when written; otherwise the reason in Greek, lower case, with its
                 // full stop: "δεν υπάρχει χώρος στον δίσκο."

    bool ok() const { return why.isEmpty(); }
};

enum class SafeWriteMode {
    Replace,   // bytes go to a temporary file beside path, renamed over it once whole: path
               // is the old file or the new one, never a part of either
    CreateNew, // path must not exist yet (not even made meanwhile); removed again on failure
};

// The reason for the system's error code (errno) of a write into folder (shown in messages), in
// Greek: "δεν υπάρχει χώρος στον δίσκο." for ENOSPC. Every writer of a teacher's file says it so.
QString writeFailureReason(int code, const QString &folder);

SafeWrite writeFileSafely(const QString &path, const QByteArray &bytes,
                          SafeWriteMode mode = SafeWriteMode::Replace);
