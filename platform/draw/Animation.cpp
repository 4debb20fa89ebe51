#include "platform/draw/Animation.h"

#include "platform/draw/Sprite.h"

#include <algorithm>

namespace platform::act {
namespace {

/// A frame that is due at the very end of a step must not be put off by a rounding error.
constexpr float kFrameSlack = 1e-3f;

class Animate final : public IntervalAction {
public:
    explicit Animate(Animation animation)
        : IntervalAction(animation.delay * static_cast<float>(animation.frames.size())),
          frames_(std::move(animation.frames))
    {}

private:
    void update(Node& target, float progress) override
    {
        if (!frames_.empty()) {
            const auto due = static_cast<std::size_t>(progress * static_cast<float>(frames_.size()) + kFrameSlack);
            dynamic_cast<Sprite&>(target).setPicture(frames_[std::min(due, frames_.size() - 1)]);
        }
    }

    std::vector<Picture> frames_;
};

} // namespace

IntervalPtr animate(Animation animation)
{
    return std::make_unique<Animate>(std::move(animation));
}

} // namespace platform::act
