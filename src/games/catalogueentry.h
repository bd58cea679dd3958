#pragma once

#include "core/randomsource.h"
#include "games/catalogue.h"

#include <QHash>

#include <concepts>
#include <optional>
#include <type_traits>

// What a game's own entry (<game>/<game>entry.cpp) builds its catalogue row with: its model's
// reading of a line, its kit check and its reading of a whole file, from the model's functions.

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

template <class Game> KitNeeds checkKit(const PictureCheck &readable)
{
    if constexpr (requires { Game::checkKit(readable); })
        return Game::checkKit(readable);
    else
        return Game::checkKit();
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

template <class Game>
Records<QStringList> readFile(const QStringList &lines, const PictureCheck &readable)
{
    const auto read = [&] {
        if constexpr (requires { Game::readLines(lines, readable); })
            return Game::readLines(lines, readable);
        else
            return parseRecords<
                std::variant_alternative_t<0, decltype(Game::parseLine(QString()))>>(
                lines, Game::rules(), Game::parseLine);
    }();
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

} // namespace catalogue_detail

// The catalogue row of the game whose model is Game, its window (its key) called window, its
// title as its button says it.
template <class Game>
CatalogueRow catalogueRow(const char *window, const char *title, QSize pictureSize = QSize())
{
    using namespace catalogue_detail;
    static_assert(
        requires(Game & game, RandomSource & random, const PictureCheck &readable) {
            {
                game.load(random, readable)
                } -> std::same_as<std::optional<DataProblem>>;
        },
        "a game's model opens its data with load(random, readable), as every game does");
    constexpr bool fileReadsPictures = requires(const PictureCheck &readable)
    {
        Game::checkKit(readable);
    };
    CatalogueRow row{QString::fromUtf8(window),
                     QString::fromUtf8(title),
                     Game::fileName(),
                     Game::rules(),
                     Game::shape(),
                     readLine<Game>,
                     checkKit<Game>,
                     pictureSize,
                     readFile<Game>};
    row.fileReadsPictures = fileReadsPictures;
    return row;
}
