/*
 * Ties one skill's hint to a stored flag: the constructor reads it once, show() and finish() do
 * nothing when it is clear, and finish() saves it as cleared.
 */
#include "interface/SkillTutorial.h"

#include "interface/HintBox.h"
#include "services/PlayerDateCenter.h"
#include "services/PointingHand.h"

using namespace platform;

namespace {

constexpr Vec2 kTextOffset{30, -10};
constexpr float kHandScale = 0.5f;

} // namespace

SkillTutorial::SkillTutorial(int id, Node& layer)
    : id_(id), layer_(layer), pending_(PlayerDateCenter::getInstance()->getTutorial(id))
{}

void SkillTutorial::show(Vec2 boxPosition, Vec2 handPosition, int z)
{
    if (!pending_) {
        return;
    }
    // The old pair must go first, since the two pointers that lead to it are overwritten below.
    takeDown();
    box_ = layer_.addChild(HintBox::createSmall(id_, kTextOffset), boxPosition, z);
    hand_ = layer_.addChild(PointingHand::create(kHandScale), handPosition, z);
}

void SkillTutorial::finish()
{
    if (!pending_) {
        return;
    }
    takeDown();
    pending_ = false;
    PlayerDateCenter::getInstance()->saveTutorial(id_, false);
}

void SkillTutorial::takeDown()
{
    dismiss(box_);
    dismiss(hand_);
}
