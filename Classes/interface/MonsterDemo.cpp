/*
 * Plays a monster's skeleton in a cycle: a repeating timer starts the attack, and the completion
 * listener returns to the looping idle when the attack has run through.
 */
#include "interface/MonsterDemo.h"

#include "services/AnimationManager.h"
#include "services/NodeFactory.h"

namespace {

constexpr float kScale = 2;

} // namespace

std::shared_ptr<MonsterDemo> MonsterDemo::create(int monsterId, float secondsBetweenAttacks)
{
    return makeNode<MonsterDemo>(monsterId, secondsBetweenAttacks);
}

void MonsterDemo::extralInit(int monsterId, float secondsBetweenAttacks)
{
    skeleton_ = addChild(AnimationManager::getInstance()->getMonsterSkeletonAnimationById(monsterId));
    skeleton_->setScale(kScale);
    // The name check keeps any other animation's completion from restarting idle.
    skeleton_->setCompleteListener([this](const std::string& name) {
        if (name == "attack") {
            skeleton_->play("idle", true);
        }
    });
    attack();
    every<&MonsterDemo::attack>(secondsBetweenAttacks);
}

void MonsterDemo::attack()
{
    skeleton_->play("attack", false);
}
