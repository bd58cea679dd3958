#pragma once

#include <cmath>
#include <cstdint>

// Whole numbers from fractions: the nearest integer, an exact half going to the even
// neighbour (62.5 -> 62, 63.5 -> 64).
inline std::int64_t roundHalfEven(double x)
{
    const double lower = std::floor(x);
    const double fraction = x - lower;
    auto whole = static_cast<std::int64_t>(lower);
    if (fraction > 0.5 || (fraction == 0.5 && (whole % 2 != 0)))
        ++whole;
    return whole;
}

// Remainder that is never negative for a positive count.
inline std::int64_t positiveMod(std::int64_t value, std::int64_t count)
{
    const std::int64_t m = value % count;
    return m < 0 ? m + count : m;
}

// The scaled draw of every random choice: round(r * scale + offset) mod count, with r a
// single-precision value in [0, 1). The product is formed in double precision, where
// r * scale is exact for every scale the program uses. Requires count >= 1.
inline std::int64_t scaledDraw(float r, double scale, std::int64_t count, double offset = 0.0)
{
    return positiveMod(roundHalfEven(double(r) * scale + offset), count);
}
