#pragma once

#include "platform/draw/Label.h"

#include <chrono>

namespace platform {

/// The small figure in the lower-left corner that tells the frames per second.
class FrameRateMeter {
public:
    /// Counts the frame, and adds the figure on top of it.
    void draw(DrawList& list);

private:
    Label label_{"", {.size = 11, .color = {255, 255, 255, 150}, .outline = 1}};
    std::chrono::steady_clock::time_point countingSince_ = std::chrono::steady_clock::now();
    int frames_ = 0;
};

} // namespace platform
