/*
 * Makes repeatable noise without stored state: chance hashes a lattice point and a seed to a fixed
 * number, and noise blends the four points around a position.
 */
#include "tools/bake/Noise.h"

#include <cmath>
#include <cstdint>

namespace bake {
namespace {

float mix(float from, float to, float t)
{
    // The weight is flat at both ends, so neighbouring cells meet without a crease; t of 0.25
    // weighs 0.15625.
    return from + (to - from) * t * t * (3 - 2 * t);
}

} // namespace

float chance(int x, int y, int seed)
{
    // Unsigned, so that negative coordinates and overflow wrap in a defined way.
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9e3779b1U ^ static_cast<std::uint32_t>(y) * 0x85ebca77U ^
                         static_cast<std::uint32_t>(seed) * 0xc2b2ae3dU;
    bits = (bits ^ (bits >> 16)) * 0x7feb352dU;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bU;
    // A float holds 24 bits exactly, so the result stays below 1.
    return static_cast<float>(bits >> 8) / (1 << 24);
}

float noise(float x, float y, int seed)
{
    // Turned off the axes, or the lattice would show as rows and columns.
    const float u = 0.8f * x + 0.6f * y;
    const float v = 0.8f * y - 0.6f * x;
    // floor, not a bare cast, which would round -0.3 to 0 and leave a negative remainder; this way
    // it is cell -1 and 0.7 across.
    const int column = static_cast<int>(std::floor(u));
    const int row = static_cast<int>(std::floor(v));
    const float across = u - static_cast<float>(column);
    const float upper = mix(chance(column, row, seed), chance(column + 1, row, seed), across);
    const float lower = mix(chance(column, row + 1, seed), chance(column + 1, row + 1, seed), across);
    return 2 * mix(upper, lower, v - static_cast<float>(row)) - 1;
}

} // namespace bake
