#pragma once

#include "core/dataproblem.h"

#include <QByteArray>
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

// Reads AppFolder + relativeName ("files/limata.txt"). A missing, unreadable or oversized file
// gives a problem naming relativeName. maxLines < 0 reads every line.
TextLines ReadTextLines(const QString &relativeName, int maxLines = -1);

// The decoding behind ReadTextLines. Bytes that are valid UTF-8 (with or without a byte-order
// mark) are read as UTF-8, anything else as Windows-1253, the Greek code page the files were
// first written in. Lines end in CR LF, LF or CR; the last line may lack an end; an end at
// the very end of the file does not start another line. Nothing is trimmed.
QStringList DecodeTextLines(const QByteArray &bytes, int maxLines = -1);

// A record cut at every separator, empty pieces kept, nothing trimmed: "a=b=c" gives a, b, c.
QStringList CutAt(const QString &line, QChar separator);
