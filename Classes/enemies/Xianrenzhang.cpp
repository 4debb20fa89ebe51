/*
 * Configures a map unit through `setUp` alone, with a centred box and a fixed sleep of 10 s;
 * settings not named keep their defaults.
 */
#include "enemies/Xianrenzhang.h"

#include "services/NodeFactory.h"

namespace {

constexpr float kSleepSeconds = 10;

} // namespace

std::shared_ptr<Xianrenzhang> Xianrenzhang::create()
{
    return makeNode<Xianrenzhang>();
}

void Xianrenzhang::extralInit()
{
    setUp({.type = MAPUINT_XIANRENZHANG,
           .skeletonId = 20006,
           .bodySlot = "images/Body_Box",
           .box = BoxAnchor::Centred,
           .sleepSeconds = kSleepSeconds});
}
