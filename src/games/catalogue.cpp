#include "games/catalogue.h"

#include "games/differences/diffgame.h"
#include "games/hangman/hangmangame.h"
#include "games/puzzle/puzzlegame.h"
#include "games/quiz/quizgame.h"
#include "games/words/wordgame.h"

#include <type_traits>

namespace {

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
                return {CatalogueLine::Kind::Entry, Game::Fields(parsed), {}};
        },
        Game::ParseLine(line));
}

template <class Game> KitNeeds checkKit(const PictureCheck &readable)
{
    if constexpr (requires { Game::CheckKit(readable); })
        return Game::CheckKit(readable);
    else
        return Game::CheckKit();
}

template <class Game>
CatalogueRow row(const char *window, const char *title, QSize pictureSize = QSize())
{
    return {QString::fromUtf8(window),
            QString::fromUtf8(title),
            Game::FileName(),
            Game::Rules(),
            Game::Shape(),
            readLine<Game>,
            checkKit<Game>,
            pictureSize};
}

} // namespace

Records<QStringList> CatalogueRow::readLines(const QStringList &lines) const
{
    return parseRecords<QStringList>(lines, rules,
                                     [this](const QString &line) -> ParsedLine<QStringList> {
                                         CatalogueLine read = readLine(line);
                                         switch (read.kind) {
                                         case CatalogueLine::Kind::Entry:
                                             return std::move(read.fields);
                                         case CatalogueLine::Kind::LeftOut:
                                             return LeaveOut{read.why};
                                         case CatalogueLine::Kind::Comment:
                                             break;
                                         }
                                         return SkipLine{};
                                     });
}

const QList<CatalogueRow> &Catalogue()
{
    static const QList<CatalogueRow> games = {
        row<HangmanGame>("kremala", "Κρεμάλα"),
        row<QuizGame>("gnosis", "Γνώσεις"),
        row<WordGame>("lexis", "Λέξεις"),
        row<PuzzleGame>("Puzzle", "ΠΑΖΛ", PuzzleGame::DesignPictureSize),
        row<DiffGame>("Diff", "Διαφορές"),
    };
    return games;
}

const CatalogueRow *CatalogueGame(const QString &window)
{
    for (const CatalogueRow &game : Catalogue())
        if (game.window == window)
            return &game;
    return nullptr;
}
