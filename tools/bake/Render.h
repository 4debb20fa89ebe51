#pragma once

#include "tools/bake/Image.h"

#include <pugixml.hpp>

namespace bake {

/// The whole page of a self-contained `<svg>`, `zoom` pixels to the unit.
Image renderPage(pugi::xml_node svg, double zoom = 1);

} // namespace bake
