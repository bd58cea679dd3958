#pragma once

#include "core/dataproblem.h"
#include "games/catalogue.h"
#include "teacher/model/textformat.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// One game's data file open for editing in the teacher's workshop, on Qt Core only: its lines
// as rows, each with the verdict of the game's own parser and limits (the catalogue), and a
// save that loses nothing. A line nobody edits is written back byte for byte, in the file's
// encoding and with its own line end.
//
// Row numbers count from 0; row r is line r + 1 of the file.

// The warnings of an entry (its fields as the catalogue gives them) that Qt Core cannot tell: a
// text too long for its label. Given by whoever can measure them (the workshop's window).
using EntryWarnings =
    std::function<QStringList(const CatalogueRow &game, const QStringList &fields)>;

// What the game makes of a row: the outcome of the game's own reading of the file's lines.
struct RowVerdict
{
    enum class Kind {
        Entry,       // the game plays it
        LeftOut,     // the game leaves it out: why
        Comment,     // a comment (or a line the game skips without a word)
        NotRead,     // after the lines the game reads (the tenth, say): why
        BeyondLimit, // a usable line after the most entries the game takes: why
        Unwritten,   // the row's fields cannot make a line (writeLine's why); the row's fields
                     // are kept as typed, and the file cannot be saved until it is mended
    };
    Kind kind = Kind::Comment;
    QString why; // Greek, in the checker's words; empty for Entry and Comment
    // An entry's warnings, in the checker's words: it plays, perhaps not as meant.
    QStringList warnings;
};

// A row as a whole, for undo: what rowAt gives back, replaceRow and insertRowValue restore exactly
// (an untouched line stays untouched, so that undoing an edit gives back the very bytes).
struct GameFileRow
{
    QString line;               // the line as the game reads it
    QStringList fields;         // one per field of the game's LineShape (see fields())
    std::optional<RawLine> raw; // the bytes as read, while the line is untouched
    QString unwritten;          // writeLine's why when the fields make no line
};

class GameFile
{
public:
    // How a save ended; for anything but Saved nothing on disk changed and the rows are as
    // they were.
    enum class SaveStatus {
        Saved,
        NeedsUtf8,     // a character does not fit Windows-1253: ask, then save with toUtf8
        ChangedOnDisk, // another program changed (or replaced) the file since it was read:
                       // ask, then save with overwriteChanged
        DeletedOnDisk, // the file read was deleted since: ask, then save with overwriteChanged
        Failed,        // why says what, in Greek; the edits stay in memory
    };
    struct SaveOptions
    {
        bool toUtf8 = false;           // write UTF-8 (no byte-order mark) from now on
        bool overwriteChanged = false; // replace a file changed on disk
    };
    struct SaveResult
    {
        SaveStatus status = SaveStatus::Failed;
        QString why; // Failed: the reason (lower case, without the file's name, which the
                     // caller says); NeedsUtf8: the characters that do not fit
    };

    // An empty, read-only file of no game; use open.
    GameFile();

    // The game's data file (game.file) in the kit kitDir. A file that is not there opens empty
    // and editable (a save creates it, Windows-1253 with CR LF). A file that cannot be edited
    // safely — a folder, a pipe or device, larger than the program reads, unreadable — opens
    // read-only with no rows and readOnlyReason() saying why; it never blocks or throws. A
    // UTF-16 file opens read-only with its lines as rows (see convertToUtf8). game must outlive
    // the GameFile (the catalogue's rows do).
    static GameFile open(const QString &kitDir, const CatalogueRow &game);

    const CatalogueRow *game() const { return m_game; }

    // Reads the rows as the game does with its pictures (a line whose picture pictures refuses
    // is left out) and each entry's warnings from warnings too; recomputes every verdict. Until
    // then the pictures are taken as named and only the warnings of Qt Core are given.
    void setChecks(PictureCheck pictures, EntryWarnings warnings);
    // Reads the rows again, their pictures as they are now (one copied in meanwhile, say).
    void recheck() { refreshVerdicts(); }

    // A UTF-16 file, shown read-only: whether it can become UTF-8 (convertToUtf8).
    bool isUtf16() const { return m_utf16; }
    // Makes a UTF-16 file editable as UTF-8 with the same lines; the next save writes it so (its
    // .bak keeps the UTF-16 file as it was).
    void convertToUtf8();
    QString path() const { return m_path; }
    TextFormat format() const { return m_format; }

    bool isReadOnly() const { return !m_readOnlyReason.isEmpty(); }
    // The warning for a file of lines in two encodings (mixedEncoding), empty for one. Each
    // line is read in its own; a save writes the lines nobody edited as they were and the others
    // in format().encoding.
    QString mixedEncoding() const { return m_mixedEncoding; }
    QString readOnlyReason() const { return m_readOnlyReason; }

    int rowCount() const { return int(m_rows.size()); }
    // The line as the game reads it.
    QString line(int row) const;
    // The row's fields, one per field of the game's LineShape: an entry's as the game reads
    // them; any other line cut at the separator, fitted to the number of fields (missing ones
    // empty, extra pieces left in the last field with their separators); a row whose fields
    // made no line, as typed.
    QStringList fields(int row) const;
    RowVerdict verdict(int row) const;

    // How many entries the game will play (at most rules.maxEntries).
    int playableCount() const { return m_playable; }
    // Why the game would have nothing to play (the checker's words), if so.
    std::optional<DataProblem> problem() const { return m_problem; }
    // The status line: "Το παιχνίδι θα παίξει 8 καταχωρίσεις." and how many rows it leaves out.
    QString summary() const;

    // Whether the rows differ from the file as last read or saved.
    bool isModified() const;

    // Editing. Each recomputes every verdict; row indexes out of range are ignored, and a
    // read-only file is never changed.
    //
    // Sets field column of row to typed: a GameWord field is stored folded to the game's
    // letters (gameLetters: a Latin letter stays as typed, so that it shows), every other field
    // exactly as typed. The line is written again through the catalogue's writeLine; when it cannot
    // be, the row keeps the fields and its verdict is Unwritten with writeLine's why. Returns the
    // field as stored (what the table shows).
    QString setField(int row, int column, const QString &typed);
    // Replaces the row's whole line (for comments and lines the shape does not fit).
    void setLine(int row, const QString &line);
    // A new row at row (0 to rowCount()) with the given fields (as setField folds them), or an
    // empty line when fields is empty.
    void insertRow(int row, const QStringList &fields = {});
    void removeRow(int row);
    // Moves row from to to (the row ends up at index to).
    void moveRow(int from, int to);

    // Whole rows, for undo commands.
    GameFileRow rowAt(int row) const;
    void replaceRow(int row, const GameFileRow &value);
    void insertRowValue(int row, const GameFileRow &value);

    // The characters of the rows that the file's encoding cannot hold (only Windows-1253 can
    // lack any); empty when the file saves as it is.
    QString charactersThatDoNotFit() const;
    // The file's bytes as a save would write them (untouched lines as read), in encoding.
    QByteArray toBytes(TextEncoding encoding) const;
    QByteArray toBytes() const { return toBytes(m_format.encoding); }

    // Whether the file on disk is no longer what was read or last saved (changed, removed or
    // replaced by something else).
    bool changedOnDisk() const;

    // Saves the rows over the file: the bytes go to a temporary file beside it, each write
    // checked and synced, then renamed over it (writeFileSafely). The first save after open
    // keeps the file as it was read in NAME.txt.bak (one copy, written the same way, replaced by
    // the next session's first save). A file whose rows include an Unwritten one, a read-only
    // file, a path that is now a folder, a folder that cannot be written or is gone, a full
    // disk or a reached quota: Failed with the reason in Greek, the file and its .bak as they
    // were.
    SaveResult save(SaveOptions options);
    SaveResult save() { return save(SaveOptions{}); }

private:
    struct Row
    {
        GameFileRow value;
        CatalogueLine read; // readLine of value.line, kept while the line does not change
        RowVerdict verdict;
        // The EntryWarnings of an entry, measured once while the line does not change.
        std::optional<QStringList> measured;
    };

    void refreshVerdicts();
    // The bytes in encoding, and each line's bytes and end when lines is given.
    QByteArray written(TextEncoding encoding, QList<RawLine> *lines) const;
    Row makeRow(GameFileRow value) const;

    const CatalogueRow *m_game = nullptr;
    PictureCheck m_pictures;
    EntryWarnings m_entryWarnings;
    bool m_utf16 = false;
    QString m_path;
    QString m_readOnlyReason;
    QString m_mixedEncoding;
    TextFormat m_format;
    QList<Row> m_rows;
    int m_playable = 0;
    std::optional<DataProblem> m_problem;
    // The file as last read or saved: what changedOnDisk compares with, and what .bak keeps.
    QByteArray m_diskBytes;
    bool m_diskFileExisted = false;
    bool m_backupWritten = false;
};
