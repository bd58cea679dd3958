#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// How a game's data file writes one entry on a line: its fields in order, cut at one separator
// character, and the prefix that makes a line a comment. The games read lines through their own
// parsers; formatLine writes an entry's fields back, so that the game reads exactly that entry.

enum class FieldKind {
    Text,     // free text, kept exactly as typed
    GameWord, // a word of the game's letters (upper case, no accents, Σ for the final sigma)
    Answer,   // the number of the right answer: 1, 2 or 3
    Number,   // a whole number
    Picture,  // the name of a picture in files/
};

struct LineField
{
    QString title; // Greek, a column heading for the teacher
    FieldKind kind = FieldKind::Text;
};

struct LineShape
{
    QChar separator; // null: the whole line is the one field
    QList<LineField> fields;
    QString commentPrefix; // empty: no line of the file is a comment
};

// A line, or why the fields cannot make one.
struct FormattedLine
{
    QString line;
    QString why;

    bool ok() const { return why.isEmpty(); }
};

// The line of fields (one per field of shape, in order), refused with a Greek reason when the
// line would not read back as these fields: a field holding the separator or a line break, the
// wrong number of fields, or a first field that would make the line a comment. What the game
// then makes of the line (a word of other letters, say) is its parser's verdict, not this.
FormattedLine formatLine(const LineShape &shape, const QStringList &fields);
