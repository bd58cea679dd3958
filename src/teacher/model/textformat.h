#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// How a data file is written on disk, so that a save writes it the same way: its encoding and
// its line ends. The program reads UTF-8 (with or without a byte-order mark) and Windows-1253
// (see decodeTextLines); the workshop keeps whichever the file had.

enum class TextEncoding {
    Windows1253, // the Greek code page the shipped files are in
    Utf8,
    Utf8WithBom, // UTF-8 starting with the byte-order mark EF BB BF
};

enum class LineEnd { CrLf, Lf, Cr };

struct TextFormat
{
    TextEncoding encoding = TextEncoding::Windows1253;
    LineEnd lineEnd = LineEnd::CrLf; // for lines written anew; read lines keep their own
    bool finalLineEnd = true;        // whether the last line ends in a line end
};

// A file's bytes cut into lines, each kept as it stands on disk with its own line end, so that
// a line nobody edits is written back byte for byte.
struct RawLine
{
    QByteArray bytes; // the line without its end (and without the byte-order mark)
    QByteArray end;   // "\r\n", "\n", "\r" or empty for a last line without an end
};

struct SplitText
{
    TextFormat format;
    QList<RawLine> lines;
    // The encoding each line is read in (a file of lines in two encodings has both).
    QList<TextEncoding> lineEncodings;
    // The warning for a file of lines in two encodings (mixedEncoding), empty for one encoding.
    QString mixed;
};

// The encoding the program reads bytes in (the same rule as decodeTextLines) and the bytes cut
// at CR LF, LF or CR. In a file of lines in UTF-8 and in Windows-1253 each line keeps its own
// encoding, and the format's is the one most of its lines that are not plain ASCII have (UTF-8
// on a tie; UTF-8 with a byte-order mark after one), for the lines written anew. The format's
// lineEnd is the end most lines have (CR LF on a tie or a file without ends); finalLineEnd says
// whether the last line has one. An end at the very end of the file starts no other line, as for
// the game.
SplitText splitTextBytes(const QByteArray &bytes);

// The bytes of one line's text in encoding (no line end, no byte-order mark). Characters that
// Windows-1253 cannot hold must be checked first with NotInWindows1253.
QByteArray encodeLine(const QString &text, TextEncoding encoding);
// The line's text from its bytes in encoding, composed (NFC) as the games read it.
QString decodeLine(const QByteArray &bytes, TextEncoding encoding);

// The bytes of a line end.
QByteArray lineEndBytes(LineEnd end);

// The distinct characters of text that Windows-1253 cannot hold (Latin accents beyond the
// code page, emoji, polytonic Greek, …), in order of first appearance; empty when every
// character fits.
QString notInWindows1253(const QString &text);

// An encoding in the words a teacher knows it by: "Ελληνικά (Windows)", "Unicode (UTF-8)".
QString encodingName(TextEncoding encoding);
