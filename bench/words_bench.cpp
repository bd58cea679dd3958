// Building word-search boards: diatrofi_bench_words [RUNS]

#include "core/randomsource.h"
#include "games/words/wordgame.h"
#include "median.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    GeneratorRandom random;
    // A fixed seed, so every run of this benchmark builds the same boards.
    random.seed(12345.5f);
    WordGame game(random);

    // Ten copies of one nine-letter word, the crowded case.
    const QStringList nine(10, QStringLiteral("ΠΟΡΤΟΚΑΛΙ"));
    const QStringList two{"ΑΒ", "ΓΔ", "ΕΖ", "ΗΘ", "ΙΚ", "ΛΜ", "ΝΞ", "ΟΠ", "ΡΣ", "ΤΥ"};
    const QStringList shipped{"ΠΟΡΤΟΚΑΛΙ", "ΝΤΟΜΑΤΑ", "ΚΑΡΟΤΟ", "ΦΑΚΕΣ", "ΜΗΛΟ",
                              "ΓΑΛΑ",      "ΨΩΜΙ",    "ΤΥΡΙ",   "ΜΕΛΙ",  "ΡΥΖΙ"};

    Measure("BuildBoard: ten 2-letter words", runs, [&] { game.BuildBoard(two); });
    Measure("BuildBoard: the shipped ten words", runs, [&] { game.BuildBoard(shipped); });
    Measure("BuildBoard: ten 9-letter words", runs, [&] { game.BuildBoard(nine); });
    // unplaced() reports the last BuildBoard call, the nine-letter one.
    std::printf("  (ten 9-letter words: %lld of them found no room on the last board)\n",
                static_cast<long long>(game.unplaced().size()));
    // Every try collides: each word left out takes the full 2 x 1000 tries.
    Measure("BuildBoard: three words, two hit the retry bound", runs, [&] {
        // Every draw is 0.0, so each placement try lands the same way.
        class Zero final : public RandomSource
        {
        public:
            void seed(float) override {}
            float next() override { return 0.0f; }
        } zero;
        // A board of its own for each run, so game and random are left as they were.
        WordGame bounded(zero);
        bounded.BuildBoard(
            {QStringLiteral("ΜΗΛΟ"), QStringLiteral("ΨΩΜΙ"), QStringLiteral("ΜΕΛΙ")});
    });
    return 0;
}
