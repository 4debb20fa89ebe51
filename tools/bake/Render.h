#pragma once

#include "tools/bake/Image.h"

#include <pugixml.hpp>

namespace bake {

/// The whole page of a self-contained `<svg>`, `zoom` pixels to the unit.
Image renderPage(pugi::xml_node svg, double zoom = 1);

/// An image cut to its ink, and where its upper left corner lies, in pixels from the drawing's origin.
struct Cutout {
    Image image;
    int left;
    int top;
};

/// All that an `<svg>` draws round its origin, with one clear pixel on every side to keep the edges smooth when it is
/// turned. Sets the element's view box as it searches.
Cutout renderInk(pugi::xml_node svg, double zoom);

} // namespace bake
