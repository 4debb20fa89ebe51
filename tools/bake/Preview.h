#pragma once

#include "tools/bake/Image.h"

namespace bake {

/// A contact sheet of a drawing's pictures or of a rig's animations, `zoom` times their size in the game.
Image preview(const std::filesystem::path& source, double zoom);

} // namespace bake
