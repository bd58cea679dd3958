#pragma once

#include "games/catalogue.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class GameFile;

// The content of a kit in one file to carry to another computer or give to a colleague: a zip
// archive holding the games' data files and every picture their lines name, under files/ as in
// the kit, and a short description (diatrofi.json: the program's version, the date, the
// teacher's title). Read, such a file is taken as hostile until every entry has been checked:
// whatever is wrong refuses the whole file with a Greek reason before anything is written.

// Names in an archive and in the kit: "files/limata.txt"; a picture by its name as a line
// writes it ("frouta.bmp"), with "/" between folders.
inline constexpr const char *ContentDescriptionName = "diatrofi.json";
// What an archive may hold at most: beyond this it is refused unread.
inline constexpr int MaxArchiveEntries = 10000;
inline constexpr qint64 MaxArchiveBytes = 512LL * 1024 * 1024;

struct ContentExport
{
    bool ok = false;
    QString why;         // Greek, when not ok; no file is left at the path then
    int pictures = 0;    // pictures written
    QStringList missing; // pictures named by a line that the kit lacks (left out)
    qint64 bytes = 0;    // the archive's size
};
// Writes the content of the kit kitDir to the archive path (replacing it whole, or leaving it
// as it was on failure), with title in its description.
ContentExport exportContent(const QString &kitDir, const QString &path, const QString &title);

struct ContentArchive
{
    bool ok = false;
    QString why; // Greek, when not ok
    QString version;
    QDateTime date;
    QString title;
    QMap<QString, QByteArray> dataFiles; // "files/limata.txt": the catalogue's files it holds
    QMap<QString, QByteArray> pictures;  // "frouta.bmp": every other file under files/
};
// Reads and checks the whole archive at path, into memory; nothing is written.
ContentArchive readContentArchive(const QString &path);

// What an archive brings to a kit, game by game, before anything is written.
struct ImportGame
{
    const CatalogueRow *game = nullptr;
    QStringList lines;    // the archive's file as the game reads it, renamed pictures' lines
                          // written with the new names
    QStringList newLines; // its entries' lines that the kit's file lacks
    QStringList pictures; // the pictures its lines name, by their names in the kit
    int entries = 0;      // the entries the game would play of lines
};

struct ImportPicture
{
    QString name;    // in the archive
    QString kitName; // in the kit: name, or a new name where the kit has another picture so
    QByteArray bytes;
    bool present = false; // the kit has these very bytes under kitName already
};

struct ImportPlan
{
    QList<ImportGame> games; // those whose file the archive holds, in the catalogue's order
    QList<ImportPicture> pictures;
    // The plan for a game, or null.
    const ImportGame *game(const CatalogueRow &row) const;
    // A line for the teacher: "3 νέες γραμμές, 2 εικόνες".
    QString summary(const ImportGame &game) const;
};
ImportPlan planImport(const ContentArchive &archive, const QString &kitDir);

// Writes into kitDir/files the pictures that the given games' lines name and the kit lacks,
// under their names in the kit; a file there already is never replaced. Greek why on failure,
// with what was written so far removed again.
struct PicturesWritten
{
    bool ok = false;
    QString why;
    QStringList written;
};
PicturesWritten writeImportPictures(const ImportPlan &plan, const QList<const ImportGame *> &games,
                                    const QString &kitDir);

enum class ImportMode { Add, Replace };
// The edit of file that taking game in mode makes: its new lines added at the end, or every
// row replaced by the archive's lines (the workshop's tabs make the same edit as commands).
void applyImport(GameFile &file, const ImportGame &game, ImportMode mode);

// The game's data file as shipped, from the kit's files.orig/ (which a copy of the kit carries
// along): its lines as the game reads them, or nothing when the kit has no original of it.
struct ShippedFile
{
    bool ok = false;
    QString path;
    QStringList lines;
};
ShippedFile shippedOriginal(const QString &kitDir, const CatalogueRow &game);
