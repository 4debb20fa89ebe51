/*
 * Plays a blast and takes its damage from the hero when the "effect" animation completes, then
 * removes itself. The damage is copied at the start, so later changes to the monster do not alter
 * it.
 */
#include "enemies/MonsterSkillEffect.h"

#include "enemies/Monster.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "services/AnimationManager.h"
#include "services/NodeFactory.h"
#include "services/UserDate.h"

using namespace platform;

namespace {

constexpr int kBlastSkeletonId = 100531;

} // namespace

std::shared_ptr<MonsterSkillEffect> MonsterSkillEffect::createWith(Monster* monster)
{
    return makeNode<MonsterSkillEffect>(monster);
}

void MonsterSkillEffect::extralInit(Monster* monster)
{
    damage_ = monster->getAttackH();
    SkeletonAnimation* blast =
        addChild(AnimationManager::getInstance()->getEffectSkeletonAnimationById(kBlastSkeletonId));
    blast->setCompleteListener([this](const std::string& name) {
        if (name == "effect") {
            UserDate::getInstance()->reducePlayerHp(damage_);
            // Comes last, since leaving the parent may destroy this node.
            removeFromParent();
        }
    });
    blast->play("effect", false);
}
