#pragma once

#include <QString>

#include <functional>

// A kit on disk as the teacher's workshop sees it: can its content be written, and a copy of
// the whole kit (program and content) that can, for a kit installed where the teacher cannot
// write (/opt/diatrofi).

// Whether the kit in kitDir can be edited, or why not (Greek). It can when a file can really be
// created in kitDir/files (tried and removed at once, so that a read-only mount or missing
// permission is found even where permission bits say otherwise) and every game's data file
// that exists there can be opened for writing.
// The system group whose members change the installed program's content, which is the
// school's (/var/lib/diatrofi/files, which the installed files/ links to).
inline constexpr const char *SchoolGroup = "diatrofi";

// A kit whose files/ belongs to that group and cannot be written tells who may change it and
// how.
struct KitWritable
{
    bool ok = false;
    QString why;
};
KitWritable canWriteKit(const QString &kitDir);

// The folder a copy is offered in by default: "Διατροφή" in the teacher's home folder.
QString defaultKitCopyFolder();

struct KitCopy
{
    bool ok = false;
    QString folder; // the copy, ready to open, when ok
    QString why;    // Greek, when not ok; nothing is left behind then
};

// Copies the whole kit in from (every file and folder; links as links; pipes and devices
// skipped) to the folder to, which must not exist yet or be empty. The copy is made in a
// temporary folder beside to and renamed to to only when complete, so to never holds half a
// kit. A disk without room for the whole kit refuses it before anything is copied, and a write
// that fails (a disk that fills up meanwhile, a quota) stops the copy with the reason. The
// copies' owner may write them, whatever the originals' permissions were. progress,
// when given, is called with each file copied (relative to from) and may return false to
// cancel, which removes the temporary folder and gives why "… η αντιγραφή ακυρώθηκε.".
KitCopy copyKit(const QString &from, const QString &to,
                const std::function<bool(const QString &file)> &progress = {});

// How many regular files a kit holds and their bytes (links not followed), for the free space
// a copy needs and its progress.
struct KitSize
{
    int files = 0;
    qint64 bytes = 0;
};
KitSize measureKit(const QString &kitDir);
