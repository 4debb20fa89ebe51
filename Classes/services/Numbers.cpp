/*
 * Implements the saturating conversions by working in a wider type and clamping before the
 * narrowing cast.
 */
#include "services/Numbers.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

int clampToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

} // namespace

int clampedSum(int a, int b)
{
    // Widened before adding: INT_MAX + 1 gives INT_MAX instead of overflowing.
    return clampToInt(std::int64_t{a} + b);
}

int truncateToInt(double value)
{
    // NaN is caught first, since a clamp would let it through to an undefined cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

int parseInt(const char* text)
{
    return clampToInt(std::strtoll(text, nullptr, 10));
}

double parseReal(const char* text)
{
    const double value = std::strtod(text, nullptr);
    // Infinity becomes FLT_MAX, so the result still fits a float.
    return std::isnan(value) ? 0 : std::clamp<double>(value, -FLT_MAX, FLT_MAX);
}

int positive_negativeRandom()
{
    return std::rand() % 2 == 0 ? -1 : 1;
}
