/*
 * Sets up a trap from a table of settings, with a fixed sleep of five seconds and no tutorial.
 */
#include "enemies/dici.h"

#include "services/NodeFactory.h"

namespace {

constexpr float kSleepSeconds = 5;

} // namespace

std::shared_ptr<dici> dici::create()
{
    return makeNode<dici>();
}

void dici::extralInit()
{
    setUp({.type = MAPUINT_DICI,
           .skeletonId = 20002,
           .bodySlot = "images/Body_Box",
           .box = BoxAnchor::Centred,
           .sleepSeconds = kSleepSeconds});
}
