#pragma once

#include "core/datafile.h"
#include "core/dataproblem.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// Every game reads its data file the same way: one record per line, each line becoming an
// entry, a line left out with the reason (for the player's message and the kit checker), or a
// comment. A game with no entry at all has nothing to play.

// A line that cannot be used, and why (Greek, for whoever prepares the content).
struct LeaveOut
{
    QString why;
};
// A line that is no record (a comment): no entry and nothing to report.
struct SkipLine
{
};

template <class Entry> using ParsedLine = std::variant<Entry, LeaveOut, SkipLine>;

struct RecordRules
{
    QString file;       // as the program names it: "files/limata.txt"
    QString lineFormat; // how a usable line looks, for the message when there is none
    int maxLines = -1;  // only the first lines are read; -1 reads them all
    // At most this many entries; the next usable line is left out with beyondLimit and reading
    // stops there. -1: no limit.
    int maxEntries = -1;
    QString beyondLimit;
};

// What the reading made of one line of the file: the one place the games, the kit checker and
// the workshop take it from.
struct LineOutcome
{
    enum class Kind {
        Entry,       // played
        LeftOut,     // why: the reason, in the checker's words
        Comment,     // no record, nothing to report
        BeyondLimit, // after the most entries the game takes: why (reading stopped)
        NotRead,     // after the lines the game reads: why
    };
    Kind kind = Kind::Comment;
    QString why;
    // What plays but perhaps not as meant (an entry's duplicate, a text too long for its label):
    // added by whoever measures it, for the entries only.
    QStringList warnings;
};

template <class Entry> struct Records
{
    // One per line of the file, line 1 first.
    QList<LineOutcome> lines;
    QList<Entry> entries;
    QList<int> lineNumbers; // of each entry, counting from 1
    QList<DataProblem> leftOut;
    // Why the game cannot be played: the file cannot be read, or no line gives an entry.
    std::optional<DataProblem> problem;
    // Lines after the ones read (the first ten, say), which the game never sees.
    std::optional<DataProblem> notRead;

    bool ok() const { return !problem.has_value(); }
};

// The problem of a file from which no entry could be taken (linesRead lines were looked at),
// naming the first of the lines left out and why.
DataProblem nothingToPlay(const RecordRules &rules, qsizetype linesRead,
                          const QList<DataProblem> &leftOut);
// The note on a file of lineCount lines of which only the first rules.maxLines are read.
DataProblem linesNotRead(const RecordRules &rules, qsizetype lineCount);

// The records of lines as the file gave them (line 1 first). parse(line) returns a
// ParsedLine<Entry>.
template <class Entry, class Parse>
Records<Entry> parseRecords(const QStringList &lines, const RecordRules &rules, Parse parse)
{
    using Kind = LineOutcome::Kind;
    Records<Entry> records;
    const qsizetype count =
        rules.maxLines < 0 ? lines.size() : qMin(lines.size(), qsizetype(rules.maxLines));
    records.lines.reserve(lines.size());
    qsizetype i = 0;
    for (; i < count; ++i) {
        const int number = int(i + 1);
        ParsedLine<Entry> parsed = parse(lines.at(i));
        if (auto *leaveOut = std::get_if<LeaveOut>(&parsed)) {
            records.leftOut.append(DataProblem{rules.file, number, leaveOut->why});
            records.lines.append({Kind::LeftOut, leaveOut->why, {}});
            continue;
        }
        auto *entry = std::get_if<Entry>(&parsed);
        if (!entry) {
            records.lines.append({Kind::Comment, {}, {}});
            continue;
        }
        if (rules.maxEntries >= 0 && records.entries.size() == rules.maxEntries) {
            records.leftOut.append(DataProblem{rules.file, number, rules.beyondLimit});
            break;
        }
        records.entries.append(std::move(*entry));
        records.lineNumbers.append(number);
        records.lines.append({Kind::Entry, {}, {}});
    }
    // Reading stopped at the limit: that line and the rest up to count are never played (a
    // comment among them stays one).
    for (; i < count; ++i) {
        const bool comment = std::holds_alternative<SkipLine>(parse(lines.at(i)));
        records.lines.append(comment ? LineOutcome{Kind::Comment, {}, {}}
                                     : LineOutcome{Kind::BeyondLimit, rules.beyondLimit, {}});
    }
    if (records.entries.isEmpty())
        records.problem = nothingToPlay(rules, count, records.leftOut);
    if (rules.maxLines >= 0 && lines.size() > rules.maxLines) {
        records.notRead = linesNotRead(rules, lines.size());
        for (; i < lines.size(); ++i)
            records.lines.append({Kind::NotRead, records.notRead->what, {}});
    }
    return records;
}

// The problem to show the player of a game with nothing to play: a file whose one unusable
// line is left out says why (its picture is missing, say), rather than that no line can be
// used. Nothing when the records can be played.
template <class Entry> std::optional<DataProblem> refusalOf(const Records<Entry> &records)
{
    if (records.problem && records.entries.isEmpty() && records.leftOut.size() == 1)
        return records.leftOut.first();
    return records.problem;
}

// The records of the kit's file, read through readTextLines and then readLines(lines), the
// game's one reading of its lines: how every game opens its data. A file that cannot be read is
// the problem, with no entries.
template <class ReadLines>
auto readRecords(const Kit &kit, const QString &file, ReadLines readLines)
    -> decltype(readLines(QStringList()))
{
    const TextLines text = readTextLines(kit, file);
    if (!text.ok()) {
        decltype(readLines(QStringList())) records;
        records.problem = text.problem;
        return records;
    }
    return readLines(text.lines);
}
