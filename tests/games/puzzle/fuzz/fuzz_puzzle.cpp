// The puzzle's picture list from any file: at most ten names from the first ten lines, each a
// whole line as written and never empty, the other lines left out with their numbers; a chosen
// picture is one of them; a deal is a permutation of the sixteen cells; and only a piece
// dropped on its own place is taken, the sixteenth solving the puzzle.

#include "core/datafile.h"
#include "core/randomsource.h"
#include "fuzzcheck.h"
#include "games/puzzle/puzzlegame.h"

namespace {

void checkNames(const QStringList &lines, const PuzzleGame &puzzle,
                const std::optional<DataProblem> &problem)
{
    const qsizetype read = qMin(lines.size(), qsizetype(PuzzleGame::MaxNames));
    const int count = puzzle.pictureCount();
    FUZZ_REQUIRE(count <= PuzzleGame::MaxNames);
    FUZZ_REQUIRE(count + puzzle.leftOutLines().size() == read);
    FUZZ_REQUIRE(problem.has_value() == (count == 0));
    const QList<bool> leftOut =
        fuzz::leftOutLines(puzzle.leftOutLines(), PuzzleGame::fileName(), read);
    int n = 0;
    for (qsizetype i = 0; i < read; ++i) {
        if (leftOut[i])
            continue;
        const QString &name = puzzle.PictureNames().at(n++);
        FUZZ_REQUIRE(!name.isEmpty() && name == lines.at(i));
    }
    FUZZ_REQUIRE(n == count);
}

void play(PuzzleGame &game, const QByteArray &bytes)
{
    const int chosen = game.ChoosePicture();
    FUZZ_REQUIRE(chosen >= 1 && chosen <= game.pictureCount() && game.ChosenPicture() == chosen);
    FUZZ_REQUIRE(game.chosenPictureFile() ==
                 QStringLiteral("files\\") + game.PictureNames().at(chosen - 1));

    game.DealPieces();
    QList<bool> dealt(PuzzleGame::Pieces, false);
    for (int k = 0; k < PuzzleGame::Pieces; ++k) {
        const int cell = game.PieceCell(k);
        FUZZ_REQUIRE(cell >= 0 && cell < PuzzleGame::Pieces && !dealt[cell]);
        dealt[cell] = true;
        FUZZ_REQUIRE(game.InTray(k) && !game.Placed(k));
    }
    FUZZ_REQUIRE(game.piecesInTray() == PuzzleGame::Pieces);

    int placed = 0;
    // Piece k (-1 to 16, so out of range too) released over board place i (the same).
    const auto drop = [&](int i, int k) {
        const bool takes = game.PickUpPiece(k) && i == game.PieceCell(k);
        const PuzzleGame::Drop result = game.DropPiece(i, k);
        if (!takes) {
            FUZZ_REQUIRE(result == PuzzleGame::Drop::Refused);
            return;
        }
        ++placed;
        FUZZ_REQUIRE(result == (placed == PuzzleGame::Pieces ? PuzzleGame::Drop::Solved
                                                             : PuzzleGame::Drop::Placed));
        FUZZ_REQUIRE(!game.InTray(k) && game.Placed(i) && !game.PickUpPiece(k));
        FUZZ_REQUIRE(game.piecesInTray() == PuzzleGame::Pieces - placed);
    };
    // Drops the input steers, right and wrong; then the pieces left, each on its place.
    fuzz::Choices choices(bytes);
    for (int n = 0; n < 4 * PuzzleGame::Pieces && placed < PuzzleGame::Pieces; ++n) {
        const int k = choices.next(PuzzleGame::Pieces + 2) - 1;
        const bool aim = choices.next(2) == 0 && k >= 0 && k < PuzzleGame::Pieces;
        drop(aim ? game.PieceCell(k) : choices.next(PuzzleGame::Pieces + 2) - 1, k);
    }
    for (int k = 0; k < PuzzleGame::Pieces; ++k)
        if (game.InTray(k))
            drop(game.PieceCell(k), k);
    FUZZ_REQUIRE(placed == PuzzleGame::Pieces && game.piecesInTray() == 0);
    for (int k = 0; k < PuzzleGame::Pieces; ++k)
        FUZZ_REQUIRE(game.DropPiece(game.PieceCell(k), k) == PuzzleGame::Drop::Refused);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QStringList lines = decodeTextLines(bytes);
    GeneratorRandom random;
    random.seed(fuzz::seedOf(bytes));
    PuzzleGame puzzle(random);
    const std::optional<DataProblem> problem = puzzle.Load(lines);
    checkNames(lines, puzzle, problem);
    if (puzzle.pictureCount() > 0)
        play(puzzle, bytes);
    return 0;
}
