#pragma once

#include "core/randomsource.h"
#include "games/catalogue.h"

#include <QHash>

#include <algorithm>
#include <concepts>
#include <optional>
#include <type_traits>

// What a game's own entry (<game>/<game>entry.cpp) builds its catalogue row with: its model's
// reading of a line, its kit check, its reading of a whole file and its opening, from the
// model's functions.

namespace catalogue_detail {

template <class Game> CatalogueLine readLine(const QString &line)
{
    return std::visit(
        [](auto &&parsed) -> CatalogueLine {
            using Parsed = std::decay_t<decltype(parsed)>;
            if constexpr (std::is_same_v<Parsed, LeaveOut>)
                return {CatalogueLine::Kind::LeftOut, {}, parsed.why};
            else if constexpr (std::is_same_v<Parsed, SkipLine>)
                return {CatalogueLine::Kind::Comment, {}, {}};
            else
                return {CatalogueLine::Kind::Entry, Game::fields(parsed), {}};
        },
        Game::parseLine(line));
}

// The records of the game's file in kit, through the game's one reading of its lines: what its
// load reads, and the checker and the workshop with it.
template <class Game> auto openRecords(const Kit &kit, const PictureCheck &readable)
{
    return readRecords(kit, Game::fileName(),
                       [&](const QStringList &lines) { return Game::readLines(lines, readable); });
}

// The problems of the file as the game reads it, the pictures the game shows (those of its own
// and those its lines name) and the warnings of the whole file.
template <class Game> KitNeeds checkKit(const Kit &kit, const PictureCheck &readable)
{
    const auto records = openRecords<Game>(kit, readable);
    KitNeeds needs;
    needs.problems = problemsOf(records);
    if constexpr (requires { Game::pictures(records); })
        needs.pictures = Game::pictures(records);
    // A picture a line names, found as on Windows under another name, plays: worth a warning.
    for (const KitPicture &picture : needs.pictures)
        if (picture.line > 0)
            if (auto other = nameDiffersFromFile(kit, picture.file, picture.name))
                needs.warnings.append({picture.listedIn, picture.line, *other});
    if constexpr (requires { Game::kitWarnings(records); })
        needs.warnings += Game::kitWarnings(records);
    return needs;
}

template <class Game>
PlayedFile playedBy(Game &game, const Kit &kit, RandomSource &random, const PictureCheck &readable)
{
    PlayedFile played;
    played.problem = game.load(kit, random, readable);
    played.entries = game.entryCount();
    played.leftOut = game.leftOutLines();
    return played;
}

template <class Game>
PlayedFile play(const Kit &kit, RandomSource &random, const PictureCheck &readable)
{
    if constexpr (std::is_constructible_v<Game, RandomSource &>) {
        Game game(random);
        return playedBy(game, kit, random, readable);
    } else {
        Game game;
        return playedBy(game, kit, random, readable);
    }
}

// The entry's first field as its duplicates show it: a word or a question (not a picture, which
// two lines may share on purpose).
inline QString duplicateKey(const LineShape &shape, const QStringList &fields)
{
    if (shape.fields.isEmpty() || fields.isEmpty() || shape.fields[0].kind == FieldKind::Picture)
        return QString();
    return fields[0].simplified().toCaseFolded();
}

inline QString duplicateWarning(const LineShape &shape, const QString &field, int firstLine)
{
    if (shape.fields[0].kind == FieldKind::GameWord)
        return QStringLiteral("η λέξη %1 υπάρχει ήδη στη γραμμή %2.")
            .arg(quoted(field))
            .arg(firstLine);
    return QStringLiteral("η ίδια %1 υπάρχει ήδη στη γραμμή %2.")
        .arg(shape.fields[0].title.toLower())
        .arg(firstLine);
}

// Typed records as the catalogue gives them: each entry's fields, with the warnings that need no
// drawing in its line's outcome (the game's own, and the same entry twice).
template <class Game, class Typed> Records<QStringList> asFields(const Typed &read)
{
    Records<QStringList> records;
    records.lines = read.lines;
    records.lineNumbers = read.lineNumbers;
    records.leftOut = read.leftOut;
    records.problem = read.problem;
    records.notRead = read.notRead;
    records.entries.reserve(read.entries.size());
    QHash<QString, int> firstLine;
    for (qsizetype k = 0; k < read.entries.size(); ++k) {
        const int number = read.lineNumbers[k];
        QStringList &warnings = records.lines[number - 1].warnings;
        if constexpr (requires { Game::warnings(read.entries[k]); })
            warnings += Game::warnings(read.entries[k]);
        QStringList fields = Game::fields(read.entries[k]);
        const QString key = duplicateKey(Game::shape(), fields);
        if (!key.isEmpty()) {
            if (const auto seen = firstLine.constFind(key); seen != firstLine.cend())
                warnings.append(duplicateWarning(Game::shape(), fields[0], *seen));
            else
                firstLine.insert(key, number);
        }
        records.entries.append(std::move(fields));
    }
    return records;
}

template <class Game>
Records<QStringList> readFile(const QStringList &lines, const PictureCheck &readable)
{
    return asFields<Game>(Game::readLines(lines, readable));
}

template <class Game> Records<QStringList> openFile(const Kit &kit, const PictureCheck &readable)
{
    return asFields<Game>(openRecords<Game>(kit, readable));
}

} // namespace catalogue_detail

// The catalogue row of the game whose model is Game, its window (its key) called window, its
// title as its button says it.
template <class Game>
CatalogueRow catalogueRow(const char *window, const char *title, QSize pictureSize = QSize())
{
    using namespace catalogue_detail;
    static_assert(
        requires(Game & game, const Kit &kit, RandomSource &random, const PictureCheck &readable,
                 const QStringList &lines) {
            {
                game.load(kit, random, readable)
                } -> std::same_as<std::optional<DataProblem>>;
            Game::readLines(lines, readable).entries;
            {
                game.entryCount()
                } -> std::same_as<int>;
            game.leftOutLines().size();
        },
        "a game's model reads its lines with readLines(lines, readable), opens its data with "
        "load(kit, random, readable) and tells what it plays with entryCount() and "
        "leftOutLines(), as every game does");
    CatalogueRow row{QString::fromUtf8(window),
                     QString::fromUtf8(title),
                     Game::fileName(),
                     Game::rules(),
                     Game::shape(),
                     readLine<Game>,
                     checkKit<Game>,
                     pictureSize,
                     readFile<Game>,
                     openFile<Game>,
                     play<Game>};
    // A file whose lines name pictures is read with them: a line whose picture cannot be shown
    // is left out.
    const bool fileReadsPictures =
        std::any_of(row.shape.fields.cbegin(), row.shape.fields.cend(),
                    [](const LineField &field) { return field.kind == FieldKind::Picture; });
    row.fileReadsPictures = fileReadsPictures;
    return row;
}
