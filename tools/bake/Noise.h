#pragma once

namespace bake {

/// A number from 0 to 1 that looks random, but is always the same for the same arguments.
float chance(int x, int y, int seed);

/// Smooth hills and hollows from -1 to 1, about one unit across.
float noise(float x, float y, int seed);

} // namespace bake
