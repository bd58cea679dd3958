#pragma once

#include <QRandomGenerator>

// Where every random choice of the program comes from. One generator serves the whole run:
// the main window seeds it once, every game and start page draws the next value from it.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void seed(float secondsSinceMidnight) = 0;
    // The next value, uniform in [0, 1) in single precision.
    virtual float next() = 0;
};

// The production generator: 24 random bits divided by 2^24, so a value can never round up to 1.
class GeneratorRandom final : public RandomSource
{
public:
    void seed(float secondsSinceMidnight) override;
    float next() override;

private:
    QRandomGenerator m_generator;
};

// The process's one generator.
RandomSource &sharedRandom();

// The time of day as seconds since midnight, fractions included.
float secondsSinceMidnight();
