/*
 * Packs a kit's game data files, and the pictures their entry lines name, into a zip archive whose
 * first entry is a JSON description. It also reads such an archive back, checking every entry's
 * name, kind and size before any byte is unpacked. An import runs in order: readContentArchive,
 * then planImport, then writeImportPictures for the chosen games, then applyImport for each game.
 * planImport rewrites lines to the pictures' kit names, so the pictures must be written under the
 * kitName the plan records. Each libzip handle sits in a Zip, which discards it unless it was
 * closed and released.
 */
#include "teacher/model/contentarchive.h"

#include "core/datafile.h"
#include "core/safewrite.h"
#include "teacher/model/gamefile.h"
#include "teacher/model/textformat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include <sys/stat.h>

namespace {

// The trailing slash matters: mid(Files.size()) takes the name below files/ with no leading slash.
const QString Files = QStringLiteral("files/");

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A picture's name as a line writes it, with "/" between folders.
QString pictureKey(const QString &name)
{
    // " fruit\apple.bmp " and "fruit/apple.bmp" give one key, so a picture named either way is
    // counted once.
    QString key = name.trimmed();
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return key;
}

// The size is checked before the file is opened, so an oversized file is never read. On a missing,
// non-regular, too large or unopenable file, ok is false and the result is empty.
QByteArray readFile(const QString &path, qint64 most, bool *ok)
{
    QFile file(path);
    *ok = QFileInfo(path).isFile() && QFileInfo(path).size() <= most &&
          file.open(QIODevice::ReadOnly);
    return *ok ? file.readAll() : QByteArray();
}

// The lines of a data file's bytes as the game reads them.
QStringList textLines(const QByteArray &bytes)
{
    // Each line is decoded with the encoding detected for the whole file.
    const SplitText split = splitTextBytes(bytes);
    QStringList lines;
    for (const RawLine &raw : split.lines)
        lines.append(decodeLine(raw.bytes, split.format.encoding));
    return lines;
}

// The indices of the game's Picture fields, in field order.
QList<int> pictureFields(const CatalogueRow &game)
{
    QList<int> fields;
    for (int i = 0; i < game.shape.fields.size(); ++i)
        if (game.shape.fields[i].kind == FieldKind::Picture)
            fields.append(i);
    return fields;
}

// The pictures the lines name, in order, each once.
QStringList namedPictures(const CatalogueRow &game, const QStringList &lines)
{
    // A game with no picture fields names nothing, and its lines are not read.
    const QList<int> fields = pictureFields(game);
    QStringList names;
    if (fields.isEmpty())
        return names;
    for (const QString &line : lines) {
        const CatalogueLine read = game.readLine(line);
        // Only entry lines name pictures; lines of other kinds are skipped.
        if (read.kind != CatalogueLine::Kind::Entry)
            continue;
        for (int field : fields) {
            const QString name = pictureKey(read.fields.value(field));
            if (!name.isEmpty() && !names.contains(name))
                names.append(name);
        }
    }
    return names;
}

// Whether an archive's entry name may be taken into a kit: relative, inside files/ (or the
// description), no empty, "." or ".." part.
bool safeName(const QString &name)
{
    // The description is accepted at the archive's top level, outside files/.
    if (name == QLatin1String(ContentDescriptionName))
        return true;
    // Backslashes, colons and NUL characters are refused outright, along with any name outside
    // files/.
    if (!name.startsWith(Files) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        return false;
    const QStringList parts = name.mid(Files.size()).split(QLatin1Char('/'));
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        // An empty part is allowed only last: "files/a/" (a folder entry) passes, while "files//a"
        // and "files/../x" are refused.
        if (part == QLatin1String(".") || part == QLatin1String("..") ||
            (part.isEmpty() && i + 1 < parts.size()))
            return false;
    }
    return true;
}

struct ZipCloser
{
    // Discarding closes the archive without writing pending changes. Success paths call zip_close
    // and then release, so discard is not called as well.
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using Zip = std::unique_ptr<zip_t, ZipCloser>;

// The listed libzip codes map to Greek reasons; any other code gets the damaged-file reason.
QString zipReason(int code)
{
    switch (code) {
    case ZIP_ER_NOZIP:
        return QStringLiteral("δεν είναι αρχείο zip ή είναι κομμένο.");
    case ZIP_ER_INCONS:
    case ZIP_ER_CRC:
    case ZIP_ER_COMPNOTSUPP:
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
    case ZIP_ER_EOF:
        return QStringLiteral("το αρχείο είναι κομμένο ή χαλασμένο.");
    case ZIP_ER_NOENT:
    case ZIP_ER_OPEN:
        return QStringLiteral("το αρχείο δεν βρέθηκε ή δεν ανοίγει.");
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
        return QStringLiteral("έχει κωδικό πρόσβασης.");
    case ZIP_ER_MEMORY:
        return QStringLiteral("δεν χωράει στη μνήμη.");
    default:
        break;
    }
    return QStringLiteral("το αρχείο είναι κομμένο ή χαλασμένο.");
}

// A name for a picture that the kit (and the names taken already) lacks: "frouta-2.bmp".
QString freeName(const QString &name, const QDir &files, const QSet<QString> &taken)
{
    // The dot counts as the extension only when it lies after the last slash. "frouta.bmp" gives
    // "frouta-2.bmp", then "frouta-3.bmp", while "dir.v2/apple" gives "dir.v2/apple-2". The loop
    // ends at the first candidate that is neither taken nor on disk.
    const int slash = int(name.lastIndexOf(QLatin1Char('/')));
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    const int cut = dot > slash ? dot : int(name.size());
    for (int n = 2;; ++n) {
        const QString candidate = name.left(cut) + QStringLiteral("-%1").arg(n) + name.mid(cut);
        if (!taken.contains(candidate) && !QFileInfo::exists(files.filePath(candidate)))
            return candidate;
    }
}

} // namespace

ContentExport exportContent(const QString &kitDir, const QString &path, const QString &title)
{
    ContentExport result;
    // Returns a copy of result with why set, so ok stays false.
    const auto refuse = [&](const QString &why) {
        result.why =
            QStringLiteral("Το υλικό δεν εξάχθηκε στο αρχείο «%1»: %2").arg(shown(path), why);
        return result;
    };
    const QDir kit(kitDir);
    // Kept alive until the archive is closed: libzip reads the buffers then.
    QList<QByteArray> contents;
    // names runs parallel to contents: index i of each describes one archive entry.
    QList<QString> names;
    QStringList pictures;
    // A game whose file is absent is skipped. A file that is present but unreadable or too large
    // stops the whole export.
    for (const CatalogueRow &game : catalogue()) {
        const QString file = kit.filePath(game.file);
        if (!QFileInfo::exists(file))
            continue;
        bool ok = false;
        const QByteArray bytes = readFile(file, MaxDataFileBytes, &ok);
        if (!ok)
            return refuse(QStringLiteral("το «%1» δεν διαβάζεται.").arg(game.file));
        contents.append(bytes);
        names.append(game.file);
        for (const QString &picture : namedPictures(game, textLines(bytes)))
            if (!pictures.contains(picture))
                pictures.append(picture);
    }
    // At least one game file is needed; pictures alone make no archive.
    if (names.isEmpty())
        return refuse(QStringLiteral("ο φάκελος δεν έχει κανένα αρχείο παιχνιδιού."));
    // Each picture is read once, even when several games name it. One that is unreadable, too
    // large or unsafely named is listed in missing and left out, without stopping the export.
    for (const QString &picture : pictures) {
        bool ok = false;
        const QByteArray bytes = readFile(kit.filePath(Files + picture), MaxPictureFileBytes, &ok);
        if (!ok || !safeName(Files + picture)) {
            result.missing.append(picture);
            continue;
        }
        contents.append(bytes);
        names.append(Files + picture);
        ++result.pictures;
    }
    QJsonObject description;
    description.insert(QStringLiteral("program"), QStringLiteral("diatrofi"));
    description.insert(QStringLiteral("version"), QStringLiteral(DIATROFI_VERSION));
    description.insert(QStringLiteral("date"), QDateTime::currentDateTime().toString(Qt::ISODate));
    description.insert(QStringLiteral("title"), title);
    // Prepended to both lists, so the description becomes the archive's first entry and the two
    // lists stay aligned.
    contents.prepend(QJsonDocument(description).toJson());
    names.prepend(QString::fromLatin1(ContentDescriptionName));

    int code = 0;
    // ZIP_TRUNCATE makes the export replace whatever archive is already at path.
    Zip archive(zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive)
        return refuse(code == ZIP_ER_OPEN || code == ZIP_ER_TMPOPEN
                          ? QStringLiteral("δεν επιτρέπεται η εγγραφή εκεί.")
                          : zipReason(code));
    for (int i = 0; i < names.size(); ++i) {
        // With freep 0, libzip does not free the buffer: contents owns it, which is why it must
        // outlive zip_close.
        zip_source_t *source = zip_source_buffer(archive.get(), contents[i].constData(),
                                                 zip_uint64_t(contents[i].size()), 0);
        const zip_int64_t index = source
                                      ? zip_file_add(archive.get(), names[i].toUtf8().constData(),
                                                     source, ZIP_FL_ENC_UTF_8)
                                      : -1;
        // On success the archive owns the source, so the source is freed only when adding failed.
        if (index < 0) {
            zip_source_free(source);
            return refuse(QStringLiteral("το «%1» δεν μπήκε στο αρχείο.").arg(names[i]));
        }
        // The Unix mode goes in the upper 16 bits of the external attributes, so the entry unpacks
        // as a regular rw-r--r-- file.
        zip_file_set_external_attributes(archive.get(), zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                         zip_uint32_t(S_IFREG | 0644) << 16);
    }
    // The archive is written to a temporary file beside path and renamed over it when whole.
    if (zip_close(archive.get()) != 0) {
        // The system error from the failed close is turned into a reason about the destination
        // folder.
        const int system = zip_error_code_system(zip_get_error(archive.get()));
        return refuse(
            writeFailureReason(system, QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
    }
    // zip_close has already freed the archive on success. Releasing keeps ZipCloser from
    // discarding it a second time.
    archive.release();
    // libzip writes through a buffer whose flush it may not check: the file on disk is read
    // back whole, so that an archive cut short by a full disk is never reported written.
    Zip written(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    // The reopened archive must pass the consistency check and hold exactly as many entries as
    // were added. Otherwise the file is removed.
    if (!written || zip_get_num_entries(written.get(), 0) != zip_int64_t(names.size())) {
        written.reset();
        QFile::remove(path);
        return refuse(QStringLiteral("το αρχείο δεν γράφτηκε ολόκληρο στον δίσκο (ίσως δεν "
                                     "υπάρχει χώρος στον δίσκο)."));
    }
    result.ok = true;
    // The reported size is the archive's size as it now sits on disk.
    result.bytes = QFileInfo(path).size();
    return result;
}

ContentArchive readContentArchive(const QString &path)
{
    ContentArchive result;
    // A fresh result is returned on refusal, so nothing read before the failure leaks out.
    const auto refuse = [&](const QString &why) {
        ContentArchive refused;
        refused.why = QStringLiteral("Το αρχείο «%1» δεν εισάγεται: %2").arg(shown(path), why);
        return refused;
    };
    const QFileInfo info(path);
    // A missing path and an existing non-regular path get different reasons.
    if (!info.isFile())
        return refuse(info.exists() ? QStringLiteral("δεν είναι κανονικό αρχείο.")
                                    : QStringLiteral("δεν βρέθηκε."));
    int code = 0;
    Zip archive(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive)
        return refuse(zipReason(code));
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    // A negative count means libzip failed to count the entries.
    if (count < 0 || count > MaxArchiveEntries)
        return refuse(QStringLiteral("έχει %1 αρχεία, περισσότερα από τα %2 που δέχεται το "
                                     "πρόγραμμα.")
                          .arg(count)
                          .arg(MaxArchiveEntries));
    // Every entry's name, kind and size first, before a byte is unpacked.
    qint64 total = 0;
    QSet<QString> seen;
    // The first pass reads only metadata, so a bad entry anywhere refuses the archive before
    // anything is unpacked.
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE))
            return refuse(zipReason(ZIP_ER_INCONS));
        const QString name = QString::fromUtf8(stat.name);
        if (!safeName(name))
            return refuse(QStringLiteral("το «%1» θα έγραφε έξω από τον φάκελο files.").arg(name));
        // A duplicate name is refused, so no entry can overwrite another during the import.
        if (seen.contains(name))
            return refuse(QStringLiteral("έχει το «%1» δύο φορές.").arg(name));
        seen.insert(name);
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // File types are checked only when the entry records Unix attributes. A mode of 0 (no
        // type) is let through, while links and anything neither regular nor a folder are refused.
        if (zip_file_get_external_attributes(archive.get(), zip_uint64_t(i), 0, &system,
                                             &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX) {
            const mode_t mode = mode_t(attributes >> 16);
            if (S_ISLNK(mode))
                return refuse(QStringLiteral("το «%1» είναι σύνδεσμος σε άλλο αρχείο.").arg(name));
            if (mode != 0 && !S_ISREG(mode) && !S_ISDIR(mode))
                return refuse(QStringLiteral("το «%1» δεν είναι κανονικό αρχείο.").arg(name));
        }
        // An encrypted entry is refused with the password reason.
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
            return refuse(zipReason(ZIP_ER_NOPASSWD));
        // An entry is a data file exactly when its name equals a catalogue game's file; every
        // other entry is held to the picture limit.
        const bool data = std::any_of(catalogue().begin(), catalogue().end(),
                                      [&](const CatalogueRow &g) { return g.file == name; });
        const qint64 most = data ? MaxDataFileBytes : MaxPictureFileBytes;
        if (stat.size > zip_uint64_t(most))
            return refuse(QStringLiteral("το «%1» είναι μεγαλύτερο από τα %2 MB που διαβάζει το "
                                         "πρόγραμμα.")
                              .arg(name)
                              .arg(most / (1024 * 1024)));
        // The declared uncompressed sizes are summed, so the total unpacked size is capped before
        // anything is unpacked.
        total += qint64(stat.size);
        if (total > MaxArchiveBytes)
            return refuse(QStringLiteral("ανοιγμένο θα έπιανε περισσότερα από %1 MB.")
                              .arg(MaxArchiveBytes / (1024 * 1024)));
    }
    // The second pass trusts zip_stat_index, because the first pass already checked every entry.
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_index(archive.get(), zip_uint64_t(i), 0, &stat);
        const QString name = QString::fromUtf8(stat.name);
        // Folder entries carry no bytes and are skipped.
        if (name.endsWith(QLatin1Char('/')))
            continue; // a folder
        zip_file_t *file = zip_fopen_index(archive.get(), zip_uint64_t(i), 0);
        if (!file)
            return refuse(zipReason(zip_error_code_zip(zip_get_error(archive.get()))));
        QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
        const zip_int64_t got = zip_fread(file, bytes.data(), zip_uint64_t(bytes.size()));
        char extra = 0;
        // Past its size, a well-made entry has nothing more, and its CRC is checked at its end.
        const zip_int64_t more = got == zip_int64_t(bytes.size()) ? zip_fread(file, &extra, 1) : -1;
        const int closed = zip_fclose(file);
        if (got != zip_int64_t(bytes.size()) || more != 0 || closed != 0)
            return refuse(QStringLiteral("το «%1» είναι κομμένο ή χαλασμένο.").arg(name));
        // The description is read loosely: missing or malformed JSON leaves version and title
        // empty and the date invalid. The description is kept out of the files.
        if (name == QLatin1String(ContentDescriptionName)) {
            const QJsonObject description = QJsonDocument::fromJson(bytes).object();
            result.version = description.value(QStringLiteral("version")).toString();
            result.title = description.value(QStringLiteral("title")).toString();
            result.date = QDateTime::fromString(
                description.value(QStringLiteral("date")).toString(), Qt::ISODate);
            continue;
        }
        const bool data = std::any_of(catalogue().begin(), catalogue().end(),
                                      [&](const CatalogueRow &g) { return g.file == name; });
        if (data) {
            // A UTF-16 data file is refused, and that refuses the whole archive.
            if (looksLikeUtf16(bytes))
                return refuse(QStringLiteral("το «%1» είναι γραμμένο σε UTF-16, που το πρόγραμμα "
                                             "δεν διαβάζει.")
                                  .arg(name));
            result.dataFiles.insert(name, bytes);
        } else {
            // Pictures are keyed without the files/ prefix, as the lines name them.
            result.pictures.insert(name.mid(Files.size()), bytes);
        }
    }
    // An archive that passes every check but has no game file is still refused.
    if (result.dataFiles.isEmpty())
        return refuse(QStringLiteral("δεν έχει κανένα αρχείο παιχνιδιού."));
    result.ok = true;
    return result;
}

const ImportGame *ImportPlan::game(const CatalogueRow &row) const
{
    // Games are matched by file name; the result is null when the game is not in the plan.
    for (const ImportGame &g : games)
        if (g.game->file == row.file)
            return &g;
    return nullptr;
}

QString ImportPlan::summary(const ImportGame &g) const
{
    // Only pictures this game names that are not already present count as added. Of those, each
    // whose kit name differs from its archive name counts as renamed.
    int renamed = 0;
    int added = 0;
    for (const ImportPicture &picture : pictures)
        if (g.pictures.contains(picture.kitName) && !picture.present) {
            ++added;
            renamed += picture.kitName != picture.name;
        }
    QString text = QStringLiteral("%1 γραμμές (%2 καταχωρίσεις), %3 νέες")
                       .arg(g.lines.size())
                       .arg(g.entries)
                       .arg(g.newLines.size());
    if (!g.pictures.isEmpty())
        text += QStringLiteral("; %1 εικόνες, %2 νέες").arg(g.pictures.size()).arg(added);
    if (renamed > 0)
        text += QStringLiteral(" (%1 με νέο όνομα, γιατί το όνομά τους το έχει άλλη εικόνα)")
                    .arg(renamed);
    return text;
}

ImportPlan planImport(const ContentArchive &archive, const QString &kitDir)
{
    ImportPlan plan;
    const QDir files(QDir(kitDir).filePath(QStringLiteral("files")));
    QSet<QString> taken;
    QMap<QString, QString> renamed; // archive name -> kit name
    // Each archive picture is decided once; renamed also serves as the record of pictures already
    // decided.
    const auto place = [&](const QString &name) {
        if (renamed.contains(name))
            return;
        const QByteArray bytes = archive.pictures.value(name);
        ImportPicture picture{name, name, bytes, false};
        bool ok = false;
        const QString there = files.filePath(name);
        // isSymLink catches a dangling link, which exists() reports as absent. Identical bytes
        // mark the picture present, so nothing is written. Different or unreadable bytes give the
        // picture a free name.
        if (QFileInfo::exists(there) || QFileInfo(there).isSymLink()) {
            const QByteArray own = readFile(there, MaxPictureFileBytes, &ok);
            if (ok && own == bytes)
                picture.present = true;
            else
                picture.kitName = freeName(name, files, taken);
        } else if (taken.contains(name)) {
            picture.kitName = freeName(name, files, taken);
        }
        taken.insert(picture.kitName);
        renamed.insert(name, picture.kitName);
        plan.pictures.append(picture);
    };
    for (const CatalogueRow &game : catalogue()) {
        if (!archive.dataFiles.contains(game.file))
            continue;
        ImportGame g;
        g.game = &game;
        const QStringList lines = textLines(archive.dataFiles.value(game.file));
        for (const QString &name : namedPictures(game, lines))
            if (archive.pictures.contains(name))
                place(name);
        const QList<int> fields = pictureFields(game);
        for (const QString &line : lines) {
            CatalogueLine read = game.readLine(line);
            QString kept = line;
            if (read.kind == CatalogueLine::Kind::Entry) {
                bool changed = false;
                for (int field : fields) {
                    const QString key = pictureKey(read.fields.value(field));
                    // renamed.value(key, key) returns key itself for a name that was not renamed
                    // or not placed, so only renamed pictures change the line.
                    if (renamed.value(key, key) != key) {
                        read.fields[field] = renamed.value(key);
                        changed = true;
                    }
                }
                if (changed) {
                    // When the rewritten line cannot be written, the original line is kept.
                    const FormattedLine written = game.writeLine(read.fields);
                    if (written.ok())
                        kept = written.line;
                }
            }
            g.lines.append(kept);
        }
        // The count of entries comes from the rewritten lines, as the game will read them.
        g.entries = int(game.readLines(g.lines).entries.size());
        // Lines are compared after renaming, so a line whose picture was renamed counts as new.
        // Repeats within the archive are added only once.
        const GameFile current = GameFile::open(kitDir, game);
        QSet<QString> own;
        for (int row = 0; row < current.rowCount(); ++row)
            own.insert(current.line(row));
        for (const QString &line : g.lines)
            if (game.readLine(line).kind == CatalogueLine::Kind::Entry && !own.contains(line) &&
                !g.newLines.contains(line))
                g.newLines.append(line);
        // Kit names are matched against the rewritten lines, so a game lists each picture under
        // the name it will have in the kit.
        for (const QString &name : namedPictures(game, g.lines))
            if (std::any_of(plan.pictures.begin(), plan.pictures.end(),
                            [&](const ImportPicture &p) { return p.kitName == name; }))
                g.pictures.append(name);
        plan.games.append(g);
    }
    return plan;
}

PicturesWritten writeImportPictures(const ImportPlan &plan, const QList<const ImportGame *> &games,
                                    const QString &kitDir)
{
    PicturesWritten result;
    const QDir files(QDir(kitDir).filePath(QStringLiteral("files")));
    // Removes only the pictures this call wrote, then reports failure with an empty written list.
    const auto undo = [&](const QString &why) {
        for (const QString &name : std::as_const(result.written))
            QFile::remove(files.filePath(name));
        return PicturesWritten{false, why, {}};
    };
    struct stat folder
    {
    };
    for (const ImportPicture &picture : plan.pictures) {
        // A picture that is already present, or that no chosen game names, is not written.
        if (picture.present || std::none_of(games.begin(), games.end(), [&](const ImportGame *g) {
                return g->pictures.contains(picture.kitName);
            }))
            continue;
        const QString path = files.filePath(picture.kitName);
        // The result of mkpath is not checked: a folder that cannot be made leaves the open below
        // to fail.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // NewOnly: a file that appeared meanwhile is left alone.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            file.write(picture.bytes) != picture.bytes.size() || !file.flush()) {
            // The error text is taken before close and remove, which could replace it.
            const QString why = file.errorString();
            if (file.isOpen()) {
                file.close();
                file.remove();
            }
            return undo(QStringLiteral("Η εικόνα «%1» δεν γράφτηκε: %2").arg(picture.kitName, why));
        }
        file.close();
        // Closing flushes as well, so the error is checked once more after close.
        if (file.error() != QFileDevice::NoError) {
            file.remove();
            return undo(QStringLiteral("Η εικόνα «%1» δεν γράφτηκε: %2")
                            .arg(picture.kitName, file.errorString()));
        }
        // In the school's content (a folder of the group diatrofi, setgid) a picture is the
        // group's to change, as its other files are.
        if (::stat(QFile::encodeName(files.path()).constData(), &folder) == 0 &&
            (folder.st_mode & S_ISGID) && (folder.st_mode & S_IWGRP))
            file.setPermissions(file.permissions() | QFileDevice::ReadGroup |
                                QFileDevice::WriteGroup);
        // Recorded only when fully written, so undo removes whole pictures written by this call.
        result.written.append(picture.kitName);
    }
    result.ok = true;
    return result;
}

void applyImport(GameFile &file, const ImportGame &game, ImportMode mode)
{
    // Replace empties the file from its last row, then adds every line of the archive. Otherwise
    // only the new lines are added after the existing rows.
    if (mode == ImportMode::Replace) {
        while (file.rowCount() > 0)
            file.removeRow(file.rowCount() - 1);
    }
    const QStringList &lines = mode == ImportMode::Replace ? game.lines : game.newLines;
    for (const QString &line : lines) {
        // Each line is inserted at the end and then set, so the lines keep their order.
        const int row = file.rowCount();
        file.insertRow(row);
        file.setLine(row, line);
    }
}

ShippedFile shippedOriginal(const QString &kitDir, const CatalogueRow &game)
{
    ShippedFile shipped;
    // The shipped original sits under files.orig/ with the data file's base name.
    shipped.path =
        QDir(kitDir).filePath(QStringLiteral("files.orig/") + QFileInfo(game.file).fileName());
    bool ok = false;
    const QByteArray bytes = readFile(shipped.path, MaxDataFileBytes, &ok);
    // When the original cannot be read, ok stays false and lines stays empty; path is set either
    // way.
    if (ok) {
        shipped.ok = true;
        shipped.lines = textLines(bytes);
    }
    return shipped;
}
