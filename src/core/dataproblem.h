#pragma once

#include <QString>

// Something wrong with a data file that a teacher edits: which file (as the program names it,
// "files/limata.txt"), which line (counting from 1; 0 for the file as a whole) and what, in
// Greek, for the message box and the kit checker.
struct DataProblem
{
    QString file;
    int line = 0;
    QString what;

    // The file is shown with "/" whichever separator names it.
    QString message() const;
};

// A teacher's text as a message quotes it: in «», at most QuotedLength characters of it and then
// "…", and every control character (NUL, tab, line ends, ...) shown as its symbol of the
// Control Pictures block (U+2400 to U+2421), so that a message neither stops at a NUL nor
// breaks, and a huge line does not make a huge message.
inline constexpr int QuotedLength = 40;
QString quoted(const QString &text);

// A file name as the program's messages show it: with "/" for either separator.
QString shownPath(const QString &relativeName);
