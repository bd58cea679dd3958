#pragma once

#include <QList>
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
RandomSource &SharedRandom();

// The time of day as seconds since midnight, fractions included.
float SecondsSinceMidnight();

// Draws scripted by a test: values are handed out in order. Running past the script hands out
// 0 and is counted, so a test can tell that the code drew more than it expected.
class ScriptedRandom final : public RandomSource
{
public:
    explicit ScriptedRandom(QList<float> values = {}) : m_values(std::move(values)) {}

    void seed(float secondsSinceMidnight) override;
    float next() override;

    void append(float value) { m_values.append(value); }
    int draws() const { return m_draws; }
    int overruns() const { return m_overruns; }
    int seeds() const { return m_seeds.size(); }
    float lastSeed() const { return m_seeds.isEmpty() ? -1.0f : m_seeds.last(); }

private:
    QList<float> m_values;
    QList<float> m_seeds;
    int m_draws = 0;
    int m_overruns = 0;
};
