#pragma once

#include "tools/bake/Picture.h"

namespace bake {

/// The pictures that an SVG file marks with `data-picture`, their runs and variants included.
std::vector<Picture> drawnPictures(const Path& file);

} // namespace bake
