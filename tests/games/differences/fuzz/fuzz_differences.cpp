// Spot the difference from any file: at most ten pairs from the first ten lines, each with
// both names as written, a Count of 1 to 5, at least one attempt and its first Count
// differences where a press on the 300 x 300 pictures reaches, the other lines left out with
// their numbers; and a game of any pair ends, won once a press has found every difference (from
// the pictures' nearest pixel) and lost once the attempts are used up, however the player
// presses.

#include "core/datafile.h"
#include "core/randomsource.h"
#include "fuzzcheck.h"
#include "games/differences/diffgame.h"

namespace {

constexpr float TwipsPerPixel = DiffGame::DesignTwipsPerPixel;
constexpr int PastReach = DiffGame::PictureSize + DiffGame::HitReach;

// The pixel of the pictures nearest to a place.
float nearestPixel(int place)
{
    return float(qBound(0, place, DiffGame::PictureSize - 1)) * TwipsPerPixel;
}

void checkRecords(const QStringList &lines, const Records<DiffRecord> &records)
{
    const qsizetype read = qMin(lines.size(), qsizetype(DiffGame::MaxLines));
    FUZZ_REQUIRE(records.entries.size() == records.lineNumbers.size());
    FUZZ_REQUIRE(records.entries.size() + records.leftOut.size() == read);
    FUZZ_REQUIRE(records.problem.has_value() == records.entries.isEmpty());
    QList<int> seen(read, 0);
    for (qsizetype k = 0; k < records.entries.size(); ++k) {
        const int line = records.lineNumbers.at(k);
        FUZZ_REQUIRE(line >= 1 && line <= read);
        ++seen[line - 1];
        const DiffRecord &pair = records.entries.at(k);
        FUZZ_REQUIRE(lines.at(line - 1).startsWith(pair.RightPicture + QLatin1Char('|') +
                                                   pair.LeftPicture + QLatin1Char('|')));
        FUZZ_REQUIRE(pair.Count >= 1 && pair.Count <= DiffRecord::MaxDifferences);
        FUZZ_REQUIRE(pair.Attempts >= 1);
        for (int i = 0; i < pair.Count; ++i) {
            FUZZ_REQUIRE(pair.DiffX[i] >= 1 && pair.DiffX[i] < PastReach);
            FUZZ_REQUIRE(pair.DiffY[i] >= -DiffGame::HitReach && pair.DiffY[i] < PastReach);
        }
    }
    for (const DataProblem &p : records.leftOut) {
        FUZZ_REQUIRE(p.file == DiffGame::fileName() && !p.what.isEmpty());
        FUZZ_REQUIRE(p.line >= 1 && p.line <= read);
        ++seen[p.line - 1];
    }
    FUZZ_REQUIRE(seen.count(1) == read);
}

// One press, checked against the rules; returns whether the game goes on.
bool press(DiffGame &game, float x, float y)
{
    const int foundBefore = game.Found();
    const int attemptsBefore = game.AttemptsLeft();
    const ClickOutcome outcome = game.ClickPicture(x, y, TwipsPerPixel, TwipsPerPixel);
    int previous = 0;
    for (const FoundDifference &found : outcome.found) {
        FUZZ_REQUIRE(found.number > previous && found.number <= game.pair().Count);
        FUZZ_REQUIRE(game.pair().DiffX[found.number - 1] == -1);
        previous = found.number;
    }
    FUZZ_REQUIRE(game.Found() == foundBefore + outcome.found.size());
    FUZZ_REQUIRE(game.AttemptsLeft() == attemptsBefore - (outcome.found.isEmpty() ? 1 : 0));
    FUZZ_REQUIRE(outcome.won == (game.Found() == game.pair().Count));
    FUZZ_REQUIRE(outcome.lost == (game.AttemptsLeft() == 0));
    FUZZ_REQUIRE(game.ended() == outcome.ended());
    FUZZ_REQUIRE(outcome.messages().size() == int(outcome.won) + int(outcome.lost));
    return !game.ended();
}

// Presses the input steers anywhere over the pictures and beyond, then on each difference
// left: the game must end by then.
void playToTheEnd(const DiffRecord &pair, fuzz::Choices &choices)
{
    DiffGame game;
    game.start(pair);
    FUZZ_REQUIRE(game.Found() == 0 && game.AttemptsLeft() == pair.Attempts && !game.ended());
    bool goesOn = true;
    for (int n = 0; n < 16 && goesOn; ++n) {
        const float x = float(choices.next(5000) - 250);
        const float y = float(choices.next(5000) - 250);
        goesOn = press(game, x, y);
    }
    for (int i = 0; i < pair.Count && goesOn; ++i)
        if (game.pair().DiffX[i] > 0)
            goesOn =
                press(game, nearestPixel(game.pair().DiffX[i]), nearestPixel(game.pair().DiffY[i]));
    FUZZ_REQUIRE(game.ended());
    const DiffRecord after = game.pair();
    const ClickOutcome late = game.ClickPicture(0, 0, TwipsPerPixel, TwipsPerPixel);
    FUZZ_REQUIRE(late.found.isEmpty() && !late.ended() && game.pair() == after);
}

// Presses that all miss: the game is lost after exactly Attempts of them.
void missToTheEnd(const DiffRecord &pair)
{
    DiffGame game;
    game.start(pair);
    int presses = 0;
    while (press(game, -10000, -10000))
        FUZZ_REQUIRE(++presses < pair.Attempts);
    FUZZ_REQUIRE(game.AttemptsLeft() == 0 && game.Found() == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QStringList lines = decodeTextLines(bytes);
    const Records<DiffRecord> records = parseDiffRecords(lines);
    checkRecords(lines, records);
    if (records.entries.isEmpty())
        return 0;
    GeneratorRandom random;
    random.seed(fuzz::seedOf(bytes));
    const int chosen = ChooseDiffRecord(random, int(records.entries.size()));
    FUZZ_REQUIRE(chosen >= 1 && chosen <= records.entries.size());
    fuzz::Choices choices(bytes);
    for (const DiffRecord &pair : records.entries)
        playToTheEnd(pair, choices);
    missToTheEnd(records.entries.at(chosen - 1));
    return 0;
}
