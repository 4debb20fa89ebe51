/*
 * Counts frames and, once at least a second has passed, turns the count into a rate on its label.
 */
#include "platform/sdl/FrameRateMeter.h"

#include "platform/core/Format.h"

namespace platform {
namespace {

constexpr float kRefreshSeconds = 1;
constexpr Vec2 kCornerMargin{3, 1};

} // namespace

void FrameRateMeter::draw(DrawList& list)
{
    ++frames_;
    const auto now = std::chrono::steady_clock::now();
    if (const float seconds = std::chrono::duration<float>(now - countingSince_).count(); seconds >= kRefreshSeconds) {
        // The rate uses the time really passed: 63 frames in 1.05 seconds read 60 fps.
        label_.setText(format("%.0f fps", static_cast<float>(frames_) / seconds));
        label_.setPosition(kCornerMargin + label_.getContentSize().center());
        countingSince_ = now;
        frames_ = 0;
    }
    label_.visit(list, {}, 1);
}

} // namespace platform
