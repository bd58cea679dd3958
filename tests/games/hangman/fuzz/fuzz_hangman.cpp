// The hangman's word list from any file: at most 1000 words, each 1 to 25 of the 24 capital
// letters with its hint; every line read is a word, a comment or a line left out with its
// number; and a game drawn from the list always ends once every letter has been guessed.

#include "core/alphabet.h"
#include "core/datafile.h"
#include "core/randomsource.h"
#include "fuzzcheck.h"
#include "games/hangman/hangmangame.h"

#include <algorithm>
#include <numeric>

namespace {

qsizetype commentsIn(const QStringList &lines, qsizetype first)
{
    return std::count_if(lines.begin(), lines.begin() + first,
                         [](const QString &line) { return line.startsWith(QLatin1Char('#')); });
}

void checkList(const QStringList &lines, const WordList &list)
{
    const qsizetype words = list.Counter();
    FUZZ_REQUIRE(words <= WordList::MaxEntries);
    FUZZ_REQUIRE(list.helps.size() == words);
    FUZZ_REQUIRE(list.problem.has_value() == (words == 0));
    for (const QString &word : list.words) {
        FUZZ_REQUIRE(!word.isEmpty() && word.size() <= WordList::MaxWordLength);
        FUZZ_REQUIRE(
            std::all_of(word.begin(), word.end(), [](QChar c) { return alphabetIndex(c) >= 0; }));
    }
    int previous = 0;
    for (const DataProblem &problem : list.leftOut) {
        FUZZ_REQUIRE(problem.file == HangmanGame::fileName() && !problem.what.isEmpty());
        FUZZ_REQUIRE(problem.line > previous && problem.line <= lines.size());
        previous = problem.line;
    }
    // Reading goes to the end of the file, or stops at the line beyond the 1000th word (the
    // last one left out); up to there every line is counted once.
    const qsizetype leftOut = list.leftOut.size();
    const bool toTheEnd = words + leftOut + commentsIn(lines, lines.size()) == lines.size();
    const bool stopped = words == WordList::MaxEntries && leftOut > 0 &&
                         words + leftOut + commentsIn(lines, previous) == previous;
    FUZZ_REQUIRE(toTheEnd || stopped);
}

void play(const WordList &list, const QByteArray &bytes)
{
    GeneratorRandom random;
    random.seed(fuzz::seedOf(bytes));
    HangmanGame game(random);
    game.Load(list);
    fuzz::Choices choices(bytes);
    for (int round = 0; round < 2; ++round) {
        game.PrepareGame();
        FUZZ_REQUIRE(list.words.contains(game.GameWord()));
        FUZZ_REQUIRE(game.NoOfGameChars() == game.GameWord().size());
        FUZZ_REQUIRE(game.GameStatus() == HangmanGame::FirstPicture);
        // Each letter once, in an order the input steers.
        QList<int> letters(AlphabetSize);
        std::iota(letters.begin(), letters.end(), 0);
        HangmanGame::Outcome last = HangmanGame::Outcome::Ignored;
        int guesses = 0;
        while (!letters.isEmpty() && last != HangmanGame::Outcome::Won &&
               last != HangmanGame::Outcome::Lost) {
            const int j = letters.takeAt(choices.next(int(letters.size())));
            last = game.guessLetter(j);
            ++guesses;
            FUZZ_REQUIRE(last != HangmanGame::Outcome::Ignored && game.used(j));
            const bool inWord = game.GameWord().contains(alphabetLetter(j));
            FUZZ_REQUIRE(inWord ==
                         (last == HangmanGame::Outcome::Hit || last == HangmanGame::Outcome::Won));
            FUZZ_REQUIRE(game.GameStatus() >= HangmanGame::FirstPicture &&
                         game.GameStatus() <= HangmanGame::LastPicture);
        }
        FUZZ_REQUIRE(guesses <= AlphabetSize);
        FUZZ_REQUIRE(last == HangmanGame::Outcome::Won || last == HangmanGame::Outcome::Lost);
        bool allRevealed = true;
        for (int box = 0; box < game.NoOfGameChars(); ++box)
            allRevealed = allRevealed && game.revealed(box);
        FUZZ_REQUIRE(allRevealed == (last == HangmanGame::Outcome::Won));
        FUZZ_REQUIRE((game.GameStatus() == HangmanGame::LastPicture) ==
                     (last == HangmanGame::Outcome::Lost));
        for (int j = -1; j <= AlphabetSize; ++j)
            FUZZ_REQUIRE(game.guessLetter(j) == HangmanGame::Outcome::Ignored);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QStringList lines = decodeTextLines(bytes);
    const WordList list = parseWordList(lines);
    checkList(lines, list);
    if (list.Counter() > 0)
        play(list, bytes);
    return 0;
}
