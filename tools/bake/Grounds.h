#pragma once

#include "tools/bake/Picture.h"

namespace bake {

/// The ground of a level and its preview for the level select, both composed from the level's `map_N.tmx` and the
/// drawing of its land in art/grounds.
std::vector<Picture> groundPictures(const Path& map, const Folders& folders);

} // namespace bake
