/*
 * Describes the thorns to the shared unit cycle, keeping the base strike, which only wilts, and a
 * regrowth time that no upgrade shortens.
 */
#include "enemies/Jingji.h"

#include "services/NodeFactory.h"

namespace {

constexpr float kSleepSeconds = 10;

} // namespace

std::shared_ptr<Jingji> Jingji::create()
{
    return makeNode<Jingji>();
}

void Jingji::extralInit()
{
    setUp({.type = MAPUINT_JINGJI,
           .skeletonId = 20004,
           .bodySlot = "images/Body_Box",
           .box = BoxAnchor::Centred,
           .sleepSeconds = kSleepSeconds});
}
