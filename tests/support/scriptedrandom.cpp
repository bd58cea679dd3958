/*
 * Hands out the scripted draws in order, and counts each draw past the end.
 */
#include "scriptedrandom.h"

float ScriptedRandom::next()
{
    const int index = m_draws++;
    if (index < m_values.size())
        return m_values.at(index);
    ++m_overruns;
    return 0.0f;
}
