/*
 * Supplies the process's single random generator, seeded from the time of day and yielding floats
 * in [0, 1).
 */
#include "core/randomsource.h"

#include <QTime>

#include <bit>

void GeneratorRandom::seed(float secondsSinceMidnight)
{
    // Seeds from the float's bits, not its rounded value.
    m_generator.seed(std::bit_cast<quint32>(secondsSinceMidnight));
}

float GeneratorRandom::next()
{
    const quint32 bits = m_generator.generate() >> 8; // 24 bits
    return float(bits) / float(1u << 24);
}

RandomSource &sharedRandom()
{
    static GeneratorRandom generator;
    return generator;
}

float secondsSinceMidnight()
{
    return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}
