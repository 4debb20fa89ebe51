#include "interface/WaveTip.h"

#include "platform/scene/Actions.h"
#include "services/NodeFactory.h"
#include "services/PlayerDateCenter.h"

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

} // namespace

std::shared_ptr<WaveTip> WaveTip::create()
{
    return makeNode<WaveTip>();
}

void WaveTip::extralInit()
{
    const int mode = PlayerDateCenter::getInstance()->getCurrentSelectMode();
    const auto pulseTo = [](float scale) { return act::scaleTo(kPulseSeconds, scale); };

    setPicture(image("common/monster_tip.png"));
    run(act::forever(act::sequence(pulseTo(kPulseScale), pulseTo(1), pulseTo(kPulseScale))));
    run(act::sequence(act::delay(lifetimeSeconds(mode)), act::removeSelf()));
}
