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
// breaks, and a huge line does not make a huge message. Any other invisible character that
// changes how a text shows (a direction override such as U+202E, a stray byte-order mark) is
// shown by its code, "[U+202E]", so that it neither hides nor turns the rest of the message.
inline constexpr int QuotedLength = 40;
QString quoted(const QString &text);

// Whether c is a character that no text a child reads should hold: a control character (C0, DEL,
// C1: NUL, tab, ...), a mark or override of the writing direction (U+200E, U+200F, U+061C,
// U+202A to U+202E, U+2066 to U+2069) or a byte-order mark left inside a text (U+FEFF).
bool isHiddenCharacter(QChar c);
// The Greek name of such a character, for a teacher: "στηλοθέτη (Tab)", "αόρατο χαρακτήρα
// (U+202E)".
QString hiddenCharacterName(QChar c);
// Why text (a hint, a question, "η βοήθεια") cannot be shown as written: its first hidden
// character (isHiddenCharacter) and where it is; empty when there is none. subject names the
// text for the message.
QString hiddenCharacterIn(const QString &text, const QString &subject);

// The reason for leaving out a line of length characters, longer than the longest line the game
// can use (longest): said before any other check, so that a huge line costs nothing more.
QString lineTooLong(qsizetype length, int longest);

// A file name as the program's messages show it: with "/" for either separator.
QString shownPath(const QString &relativeName);
