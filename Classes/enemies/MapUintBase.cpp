/*
 * Drives a unit round its cycle by letting the end of each animation start the next step: sleep, a
 * delay, grow, standby, then attack and effete back to sleep. Only the step from standby to attack
 * waits for a call from outside. Kinds join in through setUp() and change single steps by
 * overriding the callbacks. The tutorial hand runs beside the cycle: it is made hidden, shown when
 * a monster comes near, and taken from the whole kind after a strike.
 */
#include "enemies/MapUintBase.h"

#include "battle/MonsterContainer.h"
#include "enemies/Monster.h"
#include "services/AnimationManager.h"
#include "services/PlayerDateCenter.h"
#include "services/PointingHand.h"
#include "services/SoundManager.h"

#include <algorithm>

using namespace platform;

namespace {

constexpr float kFullSleepSeconds = 10;
constexpr Vec2 kHandOffset{0, 50};
constexpr float kHandScale = 0.5f;
constexpr float kHandReach = 100;

const char* animationName(__SACTIONSTATE__ state)
{
    switch (state) {
    case SACTION_ATTACK: return "attack";
    case SACTION_SLEEP: return "sleep";
    case SACTION_GROW: return "grow";
    case SACTION_EFFETE: return "effete";
    case SACTION_STANDBY: return "standby";
    }
    return "";
}

/// The three traps share the sound numbered 0.
int attackSoundId(_MAPUINTTYPE_ type)
{
    switch (type) {
    case MAPUINT_SHIRENHUA: return 20001;
    case MAPUINT_JINGLINGHUA: return 20003;
    case MAPUINT_GUANSHI: return 20005;
    case MAPUINT_DAYANJIANG: return 20008;
    case MAPUINT_XIAOYANJIANG: return 20007;
    default: return 0;
    }
}

} // namespace

bool MapUintBase::getPlayerTouchType()
{
    return getType() != MAPUINT_DAYANJIANG;
}

bool MapUintBase::changeState(__SACTIONSTATE__ state)
{
    // The state is empty before the first sleep(), so that first change always goes through.
    if (sActionState_ == state) {
        return false;
    }
    setSActionState(state);
    return true;
}

bool MapUintBase::enter(__SACTIONSTATE__ state)
{
    if (!changeState(state)) {
        return false;
    }
    // Only standby loops. The other animations must come to an end, since their completion moves
    // the cycle on.
    skeleton_->play(animationName(state), state == SACTION_STANDBY);
    return true;
}

void MapUintBase::attack()
{
    // The sound depends on the change of state, so a repeated call during an attack neither
    // restarts the animation nor plays it twice.
    if (enter(SACTION_ATTACK)) {
        SoundManager::getInstance()->playMapUintAttackSoundById(attackSoundId(type_));
    }
}

void MapUintBase::sleep()
{
    enter(SACTION_SLEEP);
}

void MapUintBase::grow()
{
    enter(SACTION_GROW);
}

void MapUintBase::effete()
{
    enter(SACTION_EFFETE);
}

void MapUintBase::standby()
{
    enter(SACTION_STANDBY);
    // Stays true through later cycles; it tells the tutorial check that the unit has grown at
    // least once.
    standbyReached_ = true;
}

void MapUintBase::attackCallBack()
{
    effete();
}

void MapUintBase::sleepCallBack()
{
    // The delay starts when the "sleep" animation ends, so the whole rest lasts the animation plus
    // this delay.
    after<&MapUintBase::updateSleep>(sleepDelay_);
}

void MapUintBase::updateSleep()
{
    grow();
}

void MapUintBase::growCallBack()
{
    standby();
    // standby() only plays the pose; arming happens here, so a kind that overrides this step must
    // arm itself.
    setStandbyState(true);
}

void MapUintBase::effeteCallBack()
{
    sleep();
}

void MapUintBase::sandyByCallBack() {}

float MapUintBase::upgradedSleepSeconds(int skillId)
{
    // A stored value of 3 gives 7 s. One above 10 gives a negative time, which setUp() raises to
    // 0.
    return kFullSleepSeconds - static_cast<float>(PlayerDateCenter::getInstance()->getSkillPurchaseById(skillId));
}

void MapUintBase::setUp(const Kind& kind)
{
    skeleton_ = addChild(AnimationManager::getInstance()->getMapUintSkeletonAnimationById(kind.skeletonId));
    setRect(kind.bodySlot);
    boxAnchor_ = kind.box;
    // The listeners are in place before the first sleep(), whose completion has to be heard for
    // the cycle to start.
    listen(kind.strikesMidAttack);
    sleepDelay_ = std::max(0.0f, kind.sleepSeconds);
    setType(kind.type);
    sleep();
    if (kind.tutorialId != 0) {
        showTutorialHand(kind.tutorialId);
    }
}

Rect MapUintBase::slotRect(std::string_view slot) const
{
    return skeleton_->getSlotBox(slot);
}

void MapUintBase::setRect(std::string_view bodySlot)
{
    bodyRect_ = slotRect(bodySlot);
}

void MapUintBase::updateBox()
{
    // Both anchors use the unit's current position, so the box must be worked out again after a
    // move. Take a body box with its corner at (-20, 0), 40 wide, and a unit at (100, 200):
    // BodyOffset puts the corner at (80, 200), while Centred keeps only the size and spreads it
    // evenly round (100, 200).
    switch (boxAnchor_) {
    case BoxAnchor::BodyOffset: setBox(bodyRect_.movedBy(getPosition())); break;
    case BoxAnchor::Centred: setBox(Rect::around(getPosition(), bodyRect_.size())); break;
    }
}

void MapUintBase::listen(bool strikesMidAttack)
{
    skeleton_->setCompleteListener([this, strikesMidAttack](const std::string& name) {
        if (name == "attack") {
            // A kind that strikes in mid-attack has already had its attackCallBack() from
            // "att_ev", so the end only wilts it. For the others the strike happens now, and the
            // callback must itself lead on to effete().
            strikesMidAttack ? effete() : attackCallBack();
        } else if (name == "sleep") {
            sleepCallBack();
        } else if (name == "grow") {
            growCallBack();
        } else if (name == "effete") {
            effeteCallBack();
        } else if (name == "standby") {
            sandyByCallBack();
        }
    });
    if (strikesMidAttack) {
        skeleton_->setEventListener([this](const std::string& name) {
            if (name == "att_ev") {
                attackCallBack();
            }
        });
    }
}

void MapUintBase::showTutorialHand(int tutorialId)
{
    tutorialId_ = tutorialId;
    // A true value means the tutorial is still to be shown; endTutorial() stores false.
    if (!PlayerDateCenter::getInstance()->getTutorial(tutorialId)) {
        return;
    }
    tutorialHand_ = addChild(PointingHand::create(kHandScale), kHandOffset);
    tutorialPending_ = true;
    tutorialHand_->setVisible(false);
    eachFrame<&MapUintBase::checkMonsterInRang>();
}

void MapUintBase::checkMonsterInRang(float /*seconds*/)
{
    if (!standbyReached_) {
        return;
    }
    if (firstMonsterWithin(kHandReach)) {
        // One hand of a kind at a time: a unit whose kind already shows one stays without.
        if (tutorialPending_ && std::ranges::none_of(kindMates(), &MapUintBase::showsTutorialHand)) {
            tutorialHand_->setVisible(true);
        }
        // The check stops at the first monster in reach, whether or not the hand was shown, so
        // each unit gets one chance.
        cancel<&MapUintBase::checkMonsterInRang>();
    }
}

std::vector<MapUintBase*> MapUintBase::kindMates() const
{
    return MonsterContainer::getInstance()->getMapUintVecByType(getType());
}

bool MapUintBase::showsTutorialHand() const
{
    return tutorialHand_ && tutorialHand_->isVisible();
}

Monster* MapUintBase::firstMonsterWithin(float reach) const
{
    const auto monsters = MonsterContainer::getInstance()->getAllMonsterVec();
    // Returns the first match in registry order, not the nearest monster. Empty entries are
    // skipped, and a distance equal to the reach counts.
    const auto found = std::ranges::find_if(monsters, [this, reach](const Monster* monster) {
        return monster && distance(monster->getPosition(), getPosition()) <= reach;
    });
    return found == monsters.end() ? nullptr : *found;
}

void MapUintBase::endTutorial()
{
    // Noted before the loop, which can reach this unit too and take its hand away. A unit that
    // never had a hand saves nothing.
    const bool hadHand = tutorialHand_ != nullptr;
    // The tutorial is the kind's, so the other units of the kind take their hands away too.
    for (MapUintBase* unit : kindMates()) {
        unit->takeTutorialHandAway();
    }
    takeTutorialHandAway();
    if (hadHand) {
        PlayerDateCenter::getInstance()->saveTutorial(tutorialId_, false);
    }
}

void MapUintBase::takeTutorialHandAway()
{
    // Cleared even without a visible hand, so that a check still running on this unit cannot show
    // it later.
    tutorialPending_ = false;
    if (tutorialHand_) {
        dismiss(tutorialHand_);
    }
}
