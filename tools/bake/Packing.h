#pragma once

#include "tools/bake/Image.h"

namespace bake {

/// Many images on one, and the area of each in the order given.
struct Page {
    Image image;
    std::vector<Area> areas;
};

/// Packs images as tightly as it can, each padded with its own edge so that filtering never reaches a neighbour.
Page pack(const std::vector<Image>& images);

} // namespace bake
