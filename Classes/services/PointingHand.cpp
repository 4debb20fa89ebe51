/*
 * Loads the hand's skeleton and atlas, applies the scale and sets `shou` playing on repeat.
 */
#include "services/PointingHand.h"

std::shared_ptr<PointingHand> PointingHand::create(float scale)
{
    return std::make_shared<PointingHand>(scale);
}

PointingHand::PointingHand(float scale) : SkeletonAnimation(load("tutorial/shou.json", "tutorial/shou.atlas"))
{
    setScale(scale);
    play("shou", true);
}
