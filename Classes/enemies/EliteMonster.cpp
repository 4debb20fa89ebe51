/*
 * Holds the frame that elites build on: setup connects the skeleton's events and completions to
 * virtual handlers, and a timer calls a virtual castSkill. Subclasses change behaviour by
 * overriding these hooks. The timer starts at the attack spot by default, though a subclass may
 * start it at birth.
 */
#include "enemies/EliteMonster.h"

#include "enemies/BossHudun.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <array>
#include <cstdlib>

namespace {

constexpr int kCommonSkillCount = 3;

} // namespace

void EliteMonster::setUpElite(const MonsterUnitConf* conf, float skeletonScale)
{
    monsterGrowth(conf);
    createSkeleton(skeletonScale);
    // Both listeners are set before the opening animation starts, so that none of its events is
    // missed. They call virtual methods, so a subclass's override runs.
    skeleton->setCompleteListener([this](const std::string& name) { onAnimationComplete(name); });
    skeleton->setEventListener([this](const std::string& name) { onAnimationEvent(name); });
    openingAnimation();
    createShadow();
    startUpdate();
}

void EliteMonster::startSkillTimer()
{
    // The interval is read once, here; a later change to it does not reach a running timer.
    every<&EliteMonster::castSkill>(unitConf->attackInterval);
}

void EliteMonster::lastMoveCallback()
{
    startSkillTimer();
    settleAtAttackSpot();
}

void EliteMonster::castSkill()
{
    // Gives 0 to 2, so the fourth attack comes only from a subclass that asks for skill 3.
    playSkill(std::rand() % kCommonSkillCount);
}

void EliteMonster::playSkill(int skill)
{
    constexpr std::array kSkills{&MonsterBase::attack, &MonsterBase::attack2, &MonsterBase::attack3,
                                 &MonsterBase::attack4};
    (this->*kSkills.at(skill))();
}

void EliteMonster::raiseShield(platform::Node* parent, int z)
{
    setWudiState(true);
    auto shield = BossHudun::create();
    shield->setMonster(this);
    parent->addChild(std::move(shield), getPosition(), z);
}

void EliteMonster::onAnimationEvent(const std::string& name)
{
    if (name == "att_ev") {
        attackAnimationComplete();
    }
}

void EliteMonster::onAnimationComplete(const std::string& name)
{
    if (name == "hurt") {
        hurtComplete();
    } else if (name == "dead") {
        // The prefix test covers all the numbered attacks, such as "attack3"; names that match no
        // branch, such as "walk", are ignored.
        deadComplete();
    } else if (name == "born" || name.starts_with("attack")) {
        idle();
    }
}
