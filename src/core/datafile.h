#pragma once

#include "core/dataproblem.h"
#include "core/modules.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <optional>

// The lines of a text data file, or why there are none.
struct TextLines
{
    QStringList lines;
    std::optional<DataProblem> problem;

    bool ok() const { return !problem.has_value(); }
};

// Data files are never larger than this; a larger file is refused rather than read.
inline constexpr qint64 MaxDataFileBytes = 4 * 1024 * 1024;
// Nor are pictures (a 4000 x 3000 BMP is 36 MiB).
inline constexpr qint64 MaxPictureFileBytes = 64 * 1024 * 1024;

// The whole content of a file of the kit, or why there is none.
struct FileBytes
{
    QByteArray bytes;
    std::optional<DataProblem> problem;

    bool ok() const { return !problem.has_value(); }
};

enum class KitFileKind { DataFile, Picture };

// Reads the kit's relativeName whole, for the games and the kit checker alike. Only a regular
// file (after following links) of at most maxBytes is opened: a missing file, a folder, a named
// pipe or device, a larger file or one that cannot be opened gives a problem naming
// relativeName, at once and without blocking. kind words the messages, and a picture is found
// as findKitFile finds it and only inside the kit's files folder (outsideFilesFolder).
FileBytes readKitFile(const Kit &kit, const QString &relativeName, qint64 maxBytes,
                      KitFileKind kind);

// readKitFile for a file at any path: the same checks, messages naming name.
FileBytes readFileAt(const QString &path, const QString &name, qint64 maxBytes, KitFileKind kind);

// Whether bytes are text in UTF-16 (with or without a byte-order mark), which the program does
// not read: a file saved so by an editor is named as such rather than read as nonsense.
bool looksLikeUtf16(const QByteArray &bytes);

// Whether bytes are read as UTF-8: they are valid UTF-8, with or without a byte-order mark. Any
// other bytes are read as Windows-1253, the Greek code page the files were first written in.
bool readsAsUtf8(const QByteArray &bytes);

// How one line of a data file is written: in plain ASCII (the same in either encoding), in UTF-8,
// or in the Greek code page.
enum class LineEncoding { Ascii, Utf8, Windows1253 };
// The encoding of each line as decodeTextLines reads it.
QList<LineEncoding> lineEncodings(const QByteArray &bytes, int maxLines = -1);
// The warning, in Greek, for a file whose lines are not all of one encoding, naming the lines of
// each kind: lines in UTF-8 and lines in Windows-1253, or the UTF-8 mark before lines in
// Windows-1253. Empty for a file in one encoding.
QString mixedEncoding(const QByteArray &bytes);

// Reads the lines of the kit's relativeName ("files/limata.txt") through readKitFile; a file in
// UTF-16 is a problem of its own. maxLines < 0 reads every line.
TextLines readTextLines(const Kit &kit, const QString &relativeName, int maxLines = -1);

// The decoding behind readTextLines. Bytes that are valid UTF-8 (with or without a byte-order
// mark) are read as UTF-8. In any other file each line is read as it can be: a line that is
// valid UTF-8 as UTF-8, the others as Windows-1253, the Greek code page the files were first
// written in; a byte-order mark at the start is never part of the first line. The text is read in
// composed form (Unicode NFC). Lines end in CR LF, LF or CR; the last line may lack an end; an end
// at the very end of the file does not start another line. Nothing is trimmed.
QStringList decodeTextLines(const QByteArray &bytes, int maxLines = -1);

// A record cut at every separator, empty pieces kept, nothing trimmed: "a=b=c" gives a, b, c.
QStringList cutAt(const QString &line, QChar separator);
