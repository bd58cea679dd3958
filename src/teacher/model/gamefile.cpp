/*
 * Holds one data file as rows and keeps each row's verdict in step with the game's own reading of
 * the whole file. open reads the bytes once, splits them into lines (each in its own encoding) and
 * builds each row through makeRow. Every edit replaces rows and then calls refreshVerdicts, which
 * hands the catalogue all lines together, because a line's outcome can depend on the lines before
 * it. save writes the rows through written and then adopts the bytes it wrote as each row's raw
 * bytes and as m_diskBytes. From then on, isModified and changedOnDisk compare against that state.
 */
#include "teacher/model/gamefile.h"

#include "core/alphabet.h"
#include "core/datafile.h"
#include "core/records.h"
#include "core/safewrite.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

// The fields of a line that is no entry, as the table shows them: cut at the separator and
// fitted to the shape's number of fields, so that nothing of the line is hidden.
QStringList fitFields(const LineShape &shape, const QString &line)
{
    // At least one field, so a shape with none still shows the line. Example: three fields,
    // separator ";", "a;b;c;d" cuts to [a,b,c,d], and the pieces from index 2 rejoin as "c;d",
    // giving [a,b,"c;d"]; "a" gives [a,"",""].
    const qsizetype count = qMax<qsizetype>(1, shape.fields.size());
    // With no separator the whole line goes in the first field and the others stay empty.
    if (shape.separator.isNull())
        return QStringList{line} + QStringList(count - 1, QString());
    QStringList pieces = cutAt(line, shape.separator);
    if (pieces.size() > count) {
        const QString rest = pieces.mid(count - 1).join(shape.separator);
        pieces.resize(count - 1);
        pieces.append(rest);
    }
    while (pieces.size() < count)
        pieces.append(QString());
    return pieces;
}

// Only a GameWord column is folded; a column outside the shape comes back exactly as typed.
QString fold(const LineShape &shape, int column, const QString &typed)
{
    // A word is stored without the blanks typed around it, which no word of a game has.
    if (column >= 0 && column < shape.fields.size() &&
        shape.fields.at(column).kind == FieldKind::GameWord)
        return gameLetters(typed.trimmed());
    return typed;
}

// Which way round UTF-16 bytes are: by the byte-order mark, or else by where the high bytes of
// Greek and Latin letters (0x00, 0x03) stand.
bool utf16BigEndian(const QByteArray &bytes)
{
    // A byte-order mark decides on its own: FE FF is big-endian, FF FE little-endian.
    if (bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xFF\xFE"))
        return bytes.startsWith("\xFE\xFF");
    // Without a mark, counts the 0x00 and 0x03 bytes at even and odd offsets. Big-endian puts the
    // high byte first, so "Α" (U+0391) is 03 91 and counts at offset 0. A tie, an empty file
    // included, is taken as little-endian.
    qsizetype high[2] = {0, 0};
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\0' || bytes[i] == '\x03')
            ++high[i % 2];
    return high[0] > high[1];
}

} // namespace

GameFile::GameFile() = default;

GameFile GameFile::open(const QString &kitDir, const CatalogueRow &game)
{
    GameFile file;
    // Only the pointer is kept; the catalogue row must outlive this GameFile.
    file.m_game = &game;
    file.m_path = QDir(kitDir).filePath(game.file);
    const QFileInfo info(file.m_path);
    // A symbolic link whose target is gone is not treated as absent; it goes to readFileAt instead
    // of opening as a new empty file.
    if (!info.exists() && !info.isSymLink())
        return file; // a new file: empty, Windows-1253 with CR LF
    const FileBytes read =
        readFileAt(file.m_path, game.file, MaxDataFileBytes, KitFileKind::DataFile);
    // The file opens read-only with no rows; refreshVerdicts still runs, so the count is 0, and no
    // problem is set because the file is read-only.
    if (!read.ok()) {
        file.m_readOnlyReason = read.problem->message();
        file.refreshVerdicts();
        return file;
    }
    QByteArray bytes = read.bytes;
    // m_diskBytes keeps the UTF-16 bytes as read, while the rows and their raw bytes come from the
    // UTF-8 text. That is why convertToUtf8 only has to switch the encoding.
    if (looksLikeUtf16(read.bytes)) {
        // Shown as its UTF-8 form would read, which convertToUtf8 makes the file.
        file.m_utf16 = true;
        file.m_readOnlyReason =
            DataProblem{game.file, 0,
                        QStringLiteral("το αρχείο είναι γραμμένο σε UTF-16, που το πρόγραμμα δεν "
                                       "διαβάζει· μετατρέψτε το σε UTF-8 για να παίξει.")}
                .message();
        QStringDecoder utf16(utf16BigEndian(read.bytes) ? QStringDecoder::Utf16BE
                                                        : QStringDecoder::Utf16LE);
        bytes = QString(utf16.decode(read.bytes)).toUtf8();
    }
    SplitText split = splitTextBytes(bytes);
    file.m_format = split.format;
    file.m_diskBytes = read.bytes;
    file.m_diskFileExisted = true;
    file.m_mixedEncoding = split.mixed;
    file.m_rows.reserve(split.lines.size());
    for (qsizetype i = 0; i < split.lines.size(); ++i) {
        RawLine &raw = split.lines[i];
        GameFileRow value;
        // Each line as the game reads it; written back as it stands while nobody edits it.
        value.line = decodeLine(raw.bytes, split.lineEncodings.value(i, split.format.encoding));
        value.raw = std::move(raw);
        file.m_rows.append(file.makeRow(std::move(value)));
    }
    file.refreshVerdicts();
    return file;
}

GameFile::Row GameFile::makeRow(GameFileRow value) const
{
    Row row;
    // read is computed once per line value; refreshVerdicts reuses it instead of parsing again.
    row.read = m_game->readLine(value.line);
    // An Unwritten row keeps its fields as typed; any other row takes its fields from the line, as
    // an entry's reading or cut by fitFields.
    if (value.unwritten.isEmpty())
        value.fields = row.read.kind == CatalogueLine::Kind::Entry
                           ? row.read.fields
                           : fitFields(m_game->shape, value.line);
    row.value = std::move(value);
    return row;
}

void GameFile::setChecks(PictureCheck pictures, EntryWarnings warnings)
{
    m_pictures = std::move(pictures);
    m_entryWarnings = std::move(warnings);
    // The warnings function may measure differently now, so every cached measurement is dropped.
    for (Row &row : m_rows)
        row.measured.reset();
    refreshVerdicts();
}

void GameFile::convertToUtf8()
{
    if (!m_utf16)
        return;
    // Clearing the reason makes the file editable. isModified then reports a change, because the
    // UTF-8 bytes differ from the UTF-16 m_diskBytes.
    m_utf16 = false;
    m_readOnlyReason.clear();
    m_format.encoding = TextEncoding::Utf8; // each line's bytes are its UTF-8 already
    refreshVerdicts();
}

void GameFile::refreshVerdicts()
{
    m_playable = 0;
    m_problem.reset();
    if (!m_game)
        return;
    // The game's own reading of the lines the file would have: a row that makes no line is
    // none (read as an empty one).
    QStringList lines;
    // One line per row, in row order, with Unwritten rows as empty lines, so that
    // records.lines.at(i) below belongs to row i.
    lines.reserve(m_rows.size());
    for (const Row &row : m_rows)
        lines.append(row.value.unwritten.isEmpty() ? row.value.line : QString());
    const Records<QStringList> records = m_game->readLines(lines, m_pictures);
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        Row &row = m_rows[i];
        const LineOutcome &outcome = records.lines.at(i);
        using Kind = RowVerdict::Kind;
        if (!row.value.unwritten.isEmpty()) {
            row.verdict = {Kind::Unwritten, row.value.unwritten, {}};
            continue;
        }
        switch (outcome.kind) {
        case LineOutcome::Kind::Entry:
            row.verdict = {Kind::Entry, {}, outcome.warnings};
            // Extra warnings are measured only for a row that both readings call an entry, and
            // only once until the row is rebuilt.
            if (m_entryWarnings && row.read.kind == CatalogueLine::Kind::Entry) {
                if (!row.measured)
                    row.measured = m_entryWarnings(*m_game, row.read.fields);
                row.verdict.warnings += *row.measured;
            }
            break;
        case LineOutcome::Kind::LeftOut:
            row.verdict = {Kind::LeftOut, outcome.why, {}};
            break;
        case LineOutcome::Kind::Comment:
            row.verdict = {Kind::Comment, {}, {}};
            break;
        case LineOutcome::Kind::BeyondLimit:
            row.verdict = {Kind::BeyondLimit, outcome.why, {}};
            break;
        case LineOutcome::Kind::NotRead:
            row.verdict = {Kind::NotRead, outcome.why, {}};
            break;
        }
    }
    m_playable = int(records.entries.size());
    // Nothing to play is reported as a problem only for an editable file; a read-only file shows
    // its reason instead.
    if (m_playable == 0 && !isReadOnly())
        m_problem = records.problem;
}

QString GameFile::line(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).value.line : QString();
}

QStringList GameFile::fields(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).value.fields : QStringList();
}

RowVerdict GameFile::verdict(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).verdict : RowVerdict{};
}

QString GameFile::summary() const
{
    if (isReadOnly())
        return QStringLiteral("Μόνο για ανάγνωση: %1").arg(m_readOnlyReason);
    QString text = m_playable == 0 ? QStringLiteral("Το παιχνίδι δεν έχει τίποτα να παίξει: %1")
                                         .arg(m_problem ? m_problem->what : QString())
                   : m_playable == 1
                       ? QStringLiteral("Το παιχνίδι θα παίξει 1 καταχώριση.")
                       : QStringLiteral("Το παιχνίδι θα παίξει %1 καταχωρίσεις.").arg(m_playable);
    // Counts LeftOut, NotRead, BeyondLimit and Unwritten rows. Example: 8 entries and 2 left-out
    // lines give "…8 καταχωρίσεις. 2 γραμμές δεν θα χρησιμοποιηθούν."
    int unused = 0;
    for (const Row &row : m_rows)
        if (row.verdict.kind != RowVerdict::Kind::Entry &&
            row.verdict.kind != RowVerdict::Kind::Comment)
            ++unused;
    if (unused == 1)
        text += QStringLiteral(" 1 γραμμή δεν θα χρησιμοποιηθεί.");
    else if (unused > 1)
        text += QStringLiteral(" %1 γραμμές δεν θα χρησιμοποιηθούν.").arg(unused);
    return text;
}

bool GameFile::isModified() const
{
    if (m_utf16)
        return false; // shown as read, until it is made UTF-8
    // A file that did not exist counts as modified as soon as it has any row.
    if (!m_diskFileExisted)
        return !m_rows.isEmpty();
    for (const Row &row : m_rows)
        if (!row.value.raw || !row.value.unwritten.isEmpty())
            return true;
    // With every row untouched, only the bytes can still differ: rows moved or removed, or an
    // encoding changed by convertToUtf8.
    return toBytes() != m_diskBytes;
}

QString GameFile::setField(int row, int column, const QString &typed)
{
    // The column is checked against this row's own fields, which hold one per field of the shape.
    if (isReadOnly() || row < 0 || row >= m_rows.size() || column < 0 ||
        column >= m_rows.at(row).value.fields.size())
        return QString();
    GameFileRow value = m_rows.at(row).value;
    value.fields[column] = fold(m_game->shape, column, typed);
    const FormattedLine formatted = m_game->writeLine(value.fields);
    if (formatted.ok()) {
        // Raw bytes are dropped only when the text changes or the row was Unwritten, so retyping
        // the same value keeps the line byte for byte.
        if (formatted.line != value.line || !value.unwritten.isEmpty())
            value.raw.reset();
        value.line = formatted.line;
        value.unwritten.clear();
    } else {
        value.unwritten = formatted.why;
    }
    // Taken before makeRow, which replaces the fields with the game's reading of the new line; the
    // edited column is then put back as stored.
    const QString stored = value.fields.at(column);
    Row made = makeRow(std::move(value));
    if (made.value.unwritten.isEmpty())
        made.value.fields[column] = stored; // as typed while the game reads the line otherwise
    m_rows[row] = std::move(made);
    refreshVerdicts();
    return stored;
}

void GameFile::setLine(int row, const QString &line)
{
    // An unchanged line is ignored, so the row keeps its raw bytes.
    if (isReadOnly() || row < 0 || row >= m_rows.size() || m_rows.at(row).value.line == line)
        return;
    GameFileRow value;
    value.line = line;
    m_rows[row] = makeRow(std::move(value));
    refreshVerdicts();
}

void GameFile::insertRow(int row, const QStringList &fields)
{
    if (isReadOnly() || row < 0 || row > m_rows.size())
        return;
    GameFileRow value;
    // Given fields beyond the shape's count are ignored; missing ones stay empty.
    value.fields = fitFields(m_game->shape, QString());
    for (int column = 0; column < fields.size() && column < value.fields.size(); ++column)
        value.fields[column] = fold(m_game->shape, column, fields.at(column));
    // With no fields the row is an empty line, and writeLine is not asked.
    if (!fields.isEmpty()) {
        const FormattedLine formatted = m_game->writeLine(value.fields);
        if (formatted.ok())
            value.line = formatted.line;
        else
            value.unwritten = formatted.why;
    }
    m_rows.insert(row, makeRow(std::move(value)));
    refreshVerdicts();
}

void GameFile::removeRow(int row)
{
    if (isReadOnly() || row < 0 || row >= m_rows.size())
        return;
    m_rows.removeAt(row);
    refreshVerdicts();
}

void GameFile::moveRow(int from, int to)
{
    // to must name an existing row, unlike insertRow, which also takes rowCount().
    if (isReadOnly() || from < 0 || from >= m_rows.size() || to < 0 || to >= m_rows.size() ||
        from == to)
        return;
    m_rows.move(from, to);
    refreshVerdicts();
}

GameFileRow GameFile::rowAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).value : GameFileRow{};
}

void GameFile::replaceRow(int row, const GameFileRow &value)
{
    if (isReadOnly() || row < 0 || row >= m_rows.size())
        return;
    m_rows[row] = makeRow(value);
    refreshVerdicts();
}

void GameFile::insertRowValue(int row, const GameFileRow &value)
{
    if (isReadOnly() || row < 0 || row > m_rows.size())
        return;
    m_rows.insert(row, makeRow(value));
    refreshVerdicts();
}

QString GameFile::charactersThatDoNotFit() const
{
    if (m_format.encoding != TextEncoding::Windows1253)
        return QString();
    QString missing;
    for (const Row &row : m_rows) {
        // When the encoding stays, a row with raw bytes is written as those very bytes, so only
        // edited rows can hold a character that does not fit.
        if (row.value.raw)
            continue; // read from this very encoding
        for (const QChar c : notInWindows1253(row.value.line))
            if (!missing.contains(c))
                missing.append(c);
    }
    return missing;
}

QByteArray GameFile::toBytes(TextEncoding encoding) const
{
    return written(encoding, nullptr);
}

QByteArray GameFile::written(TextEncoding encoding, QList<RawLine> *lines) const
{
    QByteArray bytes;
    if (encoding == TextEncoding::Utf8WithBom)
        bytes = QByteArrayLiteral("\xEF\xBB\xBF");
    const QByteArray newEnd = lineEndBytes(m_format.lineEnd);
    const qsizetype last = m_rows.size() - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        const GameFileRow &value = m_rows.at(i).value;
        // Raw bytes are reused only in the file's own encoding; any other encoding re-encodes the
        // line.
        const bool keep = value.raw.has_value() && encoding == m_format.encoding;
        RawLine line{keep ? value.raw->bytes : encodeLine(value.line, encoding), {}};
        const bool hasOwnEnd = value.raw && !value.raw->end.isEmpty();
        // The last row gets a line end only if the file ended with one. Each row keeps its own end
        // where it had one. Example: "a" read with "\n", then a new "b", in a CR LF file with no
        // final end gives "a\nb".
        if (i < last || m_format.finalLineEnd)
            line.end = hasOwnEnd ? value.raw->end : newEnd;
        bytes += line.bytes;
        bytes += line.end;
        if (lines)
            lines->append(std::move(line));
    }
    return bytes;
}

bool GameFile::changedOnDisk() const
{
    const QFileInfo info(m_path);
    // A file that was not there at open counts as changed once anything appears at the path.
    if (!m_diskFileExisted)
        return info.exists() || info.isSymLink();
    if (!info.isFile())
        return true;
    const FileBytes now = readFileAt(m_path, m_game->file, MaxDataFileBytes, KitFileKind::DataFile);
    // A file that can no longer be read counts as changed.
    return !now.ok() || now.bytes != m_diskBytes;
}

GameFile::SaveResult GameFile::save(SaveOptions options)
{
    const auto failed = [](const QString &why) { return SaveResult{SaveStatus::Failed, why}; };
    if (!m_game || isReadOnly())
        return failed(QStringLiteral("είναι ανοιχτό μόνο για ανάγνωση."));
    // Every check before the writes leaves the disk untouched; the row is reported as line i + 1.
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (!m_rows.at(i).value.unwritten.isEmpty())
            return failed(QStringLiteral("η γραμμή %1 δεν μπορεί να γραφτεί: %2")
                              .arg(i + 1)
                              .arg(m_rows.at(i).value.unwritten));
    const QFileInfo info(m_path);
    if (info.isDir())
        return failed(QStringLiteral("στη θέση του υπάρχει τώρα ένας φάκελος."));
    if (info.exists() && !info.isFile())
        return failed(QStringLiteral("στη θέση του υπάρχει τώρα ειδικό αρχείο του συστήματος."));
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    const QFileInfo folderInfo(info.absolutePath());
    if (!folderInfo.exists())
        return failed(QStringLiteral("ο φάκελος «%1» δεν υπάρχει πια.").arg(folder));
    if (!folderInfo.isDir())
        return failed(QStringLiteral("το «%1» δεν είναι φάκελος.").arg(folder));
    const bool changed = changedOnDisk();
    // The file counts as deleted only when it existed when read and nothing, not even a link,
    // stands there now.
    if (changed && !options.overwriteChanged)
        return {m_diskFileExisted && !info.exists() && !info.isSymLink()
                    ? SaveStatus::DeletedOnDisk
                    : SaveStatus::ChangedOnDisk,
                {}};
    const TextEncoding encoding = options.toUtf8 ? TextEncoding::Utf8 : m_format.encoding;
    if (encoding == TextEncoding::Windows1253) {
        const QString missing = charactersThatDoNotFit();
        if (!missing.isEmpty())
            return {SaveStatus::NeedsUtf8, missing};
    }

    // The version being replaced is kept once per session, and again whenever it is another
    // program's; written as safely as the file itself, so that a failure leaves the earlier
    // .bak as it was. An empty file (emptied perhaps by a program that lost its write) never
    // takes the place of a .bak that holds something.
    if (info.exists() && (!m_backupWritten || changed)) {
        // The .bak takes the bytes now on disk, perhaps another program's, falling back to the
        // bytes last read.
        const FileBytes previous =
            readFileAt(m_path, m_game->file, MaxDataFileBytes, KitFileKind::DataFile);
        const QByteArray kept = previous.ok() ? previous.bytes : m_diskBytes;
        const QString backupPath = m_path + QStringLiteral(".bak");
        // A missing .bak has size 0, so an empty file is kept only where no .bak holds anything.
        if (!kept.isEmpty() || QFileInfo(backupPath).size() == 0) {
            const SafeWrite backup = writeFileSafely(backupPath, kept);
            if (!backup.ok())
                return failed(QStringLiteral("δεν γράφτηκε το αντίγραφο ασφαλείας %1, γιατί %2")
                                  .arg(QFileInfo(backupPath).fileName(), backup.why));
        }
    }

    QList<RawLine> lines;
    const QByteArray bytes = written(encoding, &lines);
    const SafeWrite write = writeFileSafely(m_path, bytes);
    if (!write.ok())
        return failed(write.why);

    // Later saves this session skip the .bak unless the file changed on disk.
    m_backupWritten = true;
    m_diskBytes = bytes;
    m_diskFileExisted = true;
    m_format.encoding = encoding;
    // written gave one RawLine per row, so every row is untouched again and isModified returns
    // false.
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        m_rows[i].value.raw = std::move(lines[i]);
    return {SaveStatus::Saved, {}};
}
