/*
 * Shows a picture that swells and shrinks until it removes itself. extralInit starts two actions
 * side by side: an endless pulse, and a delay picked by the selected mode that ends in the
 * removal.
 */
#include "interface/WaveTip.h"

#include "platform/scene/Actions.h"
#include "services/NodeFactory.h"
#include "services/PlayerDateCenter.h"

#include <cmath>
#include <memory>

using namespace platform;

namespace {

constexpr float kPulseSeconds = 0.1f;
constexpr float kPulseScale = 1.2f;

/// Harder modes give less warning.
float lifetimeSeconds(int mode)
{
    switch (mode) {
    case MODE_DIFFICULT: return 2.0f;
    case MODE_HELL: return 1.5f;
    default: return 2.5f;
    }
}

/// Scales each axis to a size but keeps its sign, so a tip mirrored at the left or top edge stays mirrored.
class PulseTo : public IntervalAction {
public:
    PulseTo(float seconds, float scale) : IntervalAction(seconds), scale_(scale) {}

protected:
    // The scale is read at each start, so a pulse goes on from where the last one left the tip.
    void start(Node& tip) override { from_ = {tip.getScaleX(), tip.getScaleY()}; }

    void update(Node& tip, float progress) override
    {
        // A tip with an x scale of -1 heads for -1.2, not 1.2, and so never passes through zero.
        tip.setScale(std::lerp(from_.x, std::copysign(scale_, from_.x), progress),
                     std::lerp(from_.y, std::copysign(scale_, from_.y), progress));
    }

private:
    float scale_;
    Vec2 from_;
};

} // namespace

std::shared_ptr<WaveTip> WaveTip::create()
{
    return makeNode<WaveTip>();
}

void WaveTip::extralInit()
{
    const int mode = PlayerDateCenter::getInstance()->getCurrentSelectMode();
    const auto pulseTo = [](float scale) { return std::make_unique<PulseTo>(kPulseSeconds, scale); };

    setPicture(image("common/monster_tip.png"));
    run(act::forever(act::sequence(pulseTo(kPulseScale), pulseTo(1), pulseTo(kPulseScale))));
    run(act::sequence(act::delay(lifetimeSeconds(mode)), act::removeSelf()));
}
