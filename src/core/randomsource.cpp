#include "core/randomsource.h"

#include <QTime>

#include <bit>

void GeneratorRandom::seed(float secondsSinceMidnight)
{
    m_generator.seed(std::bit_cast<quint32>(secondsSinceMidnight));
}

float GeneratorRandom::next()
{
    const quint32 bits = m_generator.generate() >> 8; // 24 bits
    return float(bits) / float(1u << 24);
}

RandomSource &SharedRandom()
{
    static GeneratorRandom generator;
    return generator;
}

float SecondsSinceMidnight()
{
    return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

void ScriptedRandom::seed(float secondsSinceMidnight)
{
    m_seeds.append(secondsSinceMidnight);
}

float ScriptedRandom::next()
{
    const int index = m_draws++;
    if (index < m_values.size())
        return m_values.at(index);
    ++m_overruns;
    return 0.0f;
}
