#pragma once

#include "core/randomsource.h"

#include <QList>

// Draws scripted by a test: values are handed out in order. Running past the script hands out
// 0 and is counted, so a test can tell that the code drew more than it expected.
class ScriptedRandom final : public RandomSource
{
public:
    explicit ScriptedRandom(QList<float> values = {}) : m_values(std::move(values)) {}

    void seed(float secondsSinceMidnight) override { m_seeds.append(secondsSinceMidnight); }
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
