#pragma once

#include "platform/core/Geometry.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Texture;

/// A named rectangle of a texture, which it keeps alive.
struct SpriteFrame {
    std::string name;
    Size size = {};
    std::shared_ptr<Texture> texture = {}; ///< None for a picture that is missing.
    Rect region = {};                      ///< In fractions of the texture, from its upper left.
};

using Picture = std::shared_ptr<const SpriteFrame>;

/// A whole image file. Never null: one that is missing is logged, has no size and shows nothing.
Picture image(std::string_view path);

/// A frame of a loaded sheet. Never null, likewise.
Picture frame(std::string_view name);

} // namespace platform
