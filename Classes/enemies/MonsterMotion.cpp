/*
 * Moves a monster with one tagged action at a time: `walkOn` picks a waypoint from `moveAI`,
 * `step` runs there, and the end of the step calls `walkOn` again until the walker reports arrival
 * and `lastMove` takes over. Effects break into that loop by stopping the tagged action, and some
 * also set a bit in `stops_`. Most then leave `resumeAtCurrent_` behind, so that the next `walkOn`
 * returns to the interrupted waypoint. A bit that bars steps has to be cleared before the walk is
 * started again, or `mayStep` refuses it.
 */
#include "enemies/MonsterMotion.h"

#include "battle/FriendPlayer.h"
#include "battle/MapPath.h"
#include "battle/MonsterContainer.h"
#include "battle/MonsterMoveAI.h"
#include "enemies/Monster.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Actions.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "services/AnimationManager.h"
#include "services/Ids.h"
#include "services/NodeFactory.h"
#include "services/Numbers.h"
#include "services/UserDate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace platform;

namespace {

constexpr int kSpotScatterUnits = 10;
constexpr float kApproachSeconds = 0.1f;
constexpr float kIceCrackingSeconds = 2;
constexpr float kSlowSeconds = 5;
constexpr float kHoldSeconds = 0.5f;
constexpr float kJumpSeconds = 0.2f;
constexpr float kJumpHeightUnits = 50;

Vec2 heroPosition()
{
    return UserDate::getInstance()->getPlayerPos();
}

} // namespace

void MonsterMotion::set(Stop stop, bool on)
{
    // Each stop has its own bit, so ending one leaves the rest: frozen and held make 1 + 8 = 9,
    // and clearing frozen leaves 8.
    stops_ = on ? stops_ | stop : stops_ & ~stop;
}

bool MonsterMotion::mayStep() const
{
    return monster_.getActionState() != ACTION_DEAD && !is(kFrozen) && !is(kTeleporting) && !is(kBlocked);
}

bool MonsterMotion::moving() const
{
    // Both tests are needed: `moving_` stays true when a step is stopped from outside, and the tag
    // is also carried by a pause.
    return moving_ && monster_.hasAction(kStepTag);
}

void MonsterMotion::walkOn(Walk walk)
{
    MonsterMoveAI* walker = monster_.moveAI;
    if (!walker) {
        return;
    }
    if (walker->arrived) {
        if (monster_.getFanshangType()) {
            MonsterContainer::getInstance()->removeMonster(&monster_);
            monster_.removeFromParent();
        } else {
            monster_.lastMove(walker->getNextStepPos());
        }
        return;
    }
    // A step cut short, or one that is being replaced, heads on to the waypoint it was walking to.
    const bool resume = resumeAtCurrent_ || (monster_.hasAction(kStepTag) && !endingStep_);
    if (!mayStep()) {
        return;
    }
    // Cleared only once a step may start, so a monster refused here, say while frozen, still goes
    // back to its waypoint later.
    resumeAtCurrent_ = false;
    const Vec2 target = resume ? walker->getCurrentPos() : walker->getNextStepPos();
    if (walker->arrived && target == monster_.getPosition()) {
        // The path's last point is where it stands already: no step of no length, on to the last move.
        walkOn(walk);
        return;
    }
    // A target at x 100 seen from x 160 gives -60: it faces left, at the positive scale. A purely
    // vertical step gives 0 and counts as facing right.
    const bool facesLeft = target.x - monster_.getPosition().x < 0;
    monster_.setdirection(facesLeft);
    monster_.skeleton->setScaleX(facesLeft ? monster_.monsterScale_ : -monster_.monsterScale_);
    step(
        target, [this] { walkOn(); }, walk);
}

void MonsterMotion::step(Vec2 target, std::function<void()> then, Walk walk)
{
    step(target, stepSeconds(monster_.getPosition(), target), std::move(then), walk);
}

void MonsterMotion::step(Vec2 target, float seconds, std::function<void()> then, Walk walk)
{
    // A refused step drops `then` for good; whoever lifts the stop has to start the walk again.
    if (!mayStep()) {
        return;
    }
    // During a step's end callback the finishing action still holds the tag; it is left to run out
    // instead of being stopped from inside itself.
    if (!endingStep_) {
        monster_.stopAction(kStepTag);
    }
    const __ACTIONSTATE__ playing = monster_.getActionState();
    if (walk == Walk::Take || playing == ACTION_IDLE || playing == ACTION_NONE) {
        monster_.walk();
    }
    moving_ = true;
    auto end = [this, then = std::move(then)] {
        endingStep_ = true;
        // Cleared before `then`, which may start the next step and set it to true again.
        moving_ = false;
        then();
        endingStep_ = false;
    };
    monster_.run(act::sequence(act::moveTo(seconds, target), act::call(std::move(end))), kStepTag);
}

// Runs under the step's tag, so `halt` and the effects stop it like a step, while `moving` stays
// false.
void MonsterMotion::pause(float seconds, std::function<void()> then)
{
    if (!endingStep_) {
        monster_.stopAction(kStepTag);
    }
    moving_ = false;
    rest();
    monster_.run(act::sequence(act::delay(seconds), act::call(std::move(then))), kStepTag);
}

void MonsterMotion::halt()
{
    monster_.stopAction(kStepTag);
    // Set even when no step was running, so repeated halts do no harm: the next `walkOn` still
    // asks for the current waypoint and skips none.
    resumeAtCurrent_ = true;
}

// A running step keeps the duration it was given at its start, so a new speed shows only once the
// rest of the way is begun as a new step.
void MonsterMotion::restart(Walk walk)
{
    halt();
    walkOn(walk);
}

void MonsterMotion::rest()
{
    // Touches the walk animation alone, so that a skill being cast plays on.
    if (monster_.getActionState() == ACTION_WALK) {
        monster_.idle();
    }
}

void MonsterMotion::walkOnIfStill()
{
    // A hurt or an attack sets the monster walking when it ends, and so does a hold.
    const __ACTIONSTATE__ state = monster_.getActionState();
    // The range test counts on the attack states lying next to each other in the enum.
    const bool willMoveOn = state == ACTION_HURT || (state >= ACTION_ATTACK && state <= ACTION_ATTACK4) || is(kHeld);
    if (!atSpot_ && !willMoveOn && !monster_.hasAction(kStepTag)) {
        walkOn();
    }
}

// Works on whole units: from (0, 0) to (30.7, 40.2) at speed 50 it takes 30 and 40, a distance of
// 50, hence 1 s. The speed counts as at least 1, which keeps a zero in the table from dividing by
// zero.
float MonsterMotion::stepSeconds(Vec2 from, Vec2 to) const
{
    const float dx = std::abs(std::trunc(to.x - from.x));
    const float dy = std::abs(std::trunc(to.y - from.y));
    const float speed = static_cast<float>(std::max(monster_.unitConf->moveSpeed, 1));
    return std::sqrt((dx * dx + dy * dy) / (speed * speed));
}

Vec2 MonsterMotion::scatter(Vec2 point)
{
    const float a = static_cast<float>(std::rand() % kSpotScatterUnits);
    const float b = static_cast<float>(std::rand() % kSpotScatterUnits);
    // One roll gives both axes the same sign: with a = 3 and b = 7, (100, 100) becomes (97, 93) or
    // (103, 107).
    return std::rand() % 2 != 0 ? point - Vec2{a, b} : point + Vec2{a, b};
}

void MonsterMotion::approach(Vec2 point, bool turnsDirectionFlag, Walk walk)
{
    const auto arrive = [this] { monster_.lastMoveCallback(); };
    if (!monster_.getJinZhanType()) {
        // The time here is fixed at 0.1 s, whatever the move speed.
        const Vec2 target = scatter(point);
        monster_.lookAt(target);
        step(target, kApproachSeconds, arrive, walk);
        return;
    }
    const bool rightOfHero = point.x - heroPosition().x >= 0;
    const float r = static_cast<float>(std::rand() % kSpotScatterUnits);
    MapPath& paths = *MapPath::getInstance();
    // The same 0 to 9 units go outwards and up on either side, so monsters sent to one position do
    // not all stand on the same point.
    const Vec2 target = rightOfHero ? paths.getRightLastPos() + Vec2{r, r} : paths.getLeftLastPos() + Vec2{-r, r};
    if (turnsDirectionFlag) {
        monster_.setdirection(rightOfHero);
    }
    monster_.skeleton->setScaleX(rightOfHero ? monster_.monsterScale_ : -monster_.monsterScale_);
    step(target, stepSeconds(point, target), arrive, walk);
}

// The teleport

void MonsterMotion::teleport()
{
    if (!monster_.moveAI || is(kTeleporting)) {
        return;
    }
    // The step stops before the flag goes up; from then on `mayStep` refuses new ones until
    // `reappear` or a dropped teleport clears it.
    monster_.stopAction(kStepTag);
    set(kTeleporting, true);
    rest();
    showPortal(monster_.getPosition(), [](Monster& monster) { monster.motion_.leaveThroughPortal(); });
}

void MonsterMotion::showPortal(Vec2 place, std::function<void(Monster&)> then)
{
    auto portal = Sprite::create(frame("10053_effect3_1.png"));
    // The portal belongs to the monster's parent and runs on its own, so the callback holds a
    // reference that keeps the monster alive until the animation ends.
    auto self = retain(&monster_);
    portal->run(act::sequence(act::animate(AnimationManager::getInstance()->getTransferEffectAnimation()),
                              act::call([self, then = std::move(then)] {
                                  if (self->motion_.teleportDropped()) {
                                      self->motion_.set(kTeleporting, false);
                                  } else {
                                      then(*self);
                                  }
                              }),
                              act::removeSelf()));
    monster_.getParent()->addChild(std::move(portal), place);
}

bool MonsterMotion::teleportDropped() const
{
    // Asked at the end of each portal: a monster that died or left the scene meanwhile must not be
    // moved or shown again.
    return monster_.getActionState() == ACTION_DEAD || monster_.unitConf->hp <= 0 || !monster_.getParent();
}

void MonsterMotion::leaveThroughPortal()
{
    monster_.setVisible(false);
    // Asked for once and handed on, so that the second portal and the monster appear at the same
    // point.
    const Vec2 point = monster_.moveAI->getLastPosByTransfer();
    showPortal(point, [point](Monster& monster) { monster.motion_.reappear(point); });
}

void MonsterMotion::reappear(Vec2 point)
{
    set(kTeleporting, false);
    // Placed while still hidden, so it is not seen at its old position. The teleport flag is
    // already down, or a step begun from `lastMove` would be refused.
    monster_.setPosition(point);
    monster_.setVisible(true);
    monster_.lastMove(point);
}

// Blocking by an ally

void MonsterMotion::meetBlocker()
{
    // A pause between steps counts as walking here, since it carries the same tag.
    const bool walking = !atSpot_ && monster_.hasAction(kStepTag);
    if (walking) {
        halt();
    }
    if (monster_.isEliteOrBoss()) {
        // Only its walk is held; a skill that it is casting plays on.
        if (walking) {
            rest();
        }
        return;
    }
    monster_.faceFrom(monster_.getPosition(), monster_.getTarget()->getPosition());
    monster_.idle();
    monster_.every<&Monster::attackTimer>(monster_.unitConf->attackInterval);
}

// `kBlocked` is not touched here: the caller has to clear it first, or `walkOn` starts no step.
void MonsterMotion::leaveBlocker()
{
    if (monster_.isEliteOrBoss()) {
        // Held on its path, it walks on; anywhere else it goes on with what it was doing.
        if (monster_.moveAI && !atSpot_) {
            monster_.walkOnWhenLetGo();
        }
        return;
    }
    // At its spot the monster turns back to the hero, and the attack timer is left running.
    if (atSpot_) {
        monster_.faceFrom(monster_.getPosition(), heroPosition());
        monster_.idle();
        return;
    }
    walkOn(Walk::Take);
    monster_.cancel<&Monster::attackTimer>();
}

// The effects that stop the walk or change its pace

void MonsterMotion::freeze()
{
    if (monster_.isEliteOrBoss()) {
        slow();
        return;
    }
    // A corpse is not frozen: its death plays on to its end.
    if (is(kFrozen) || monster_.getActionState() == ACTION_DEAD) {
        return;
    }
    // Stops the skeleton in its current pose; the step is a separate action and needs its own
    // halt.
    monster_.skeleton->setTimeScale(0);
    halt();
    auto overlay = Sprite::create(frame("90003_crit_1.png"));
    overlay->setTag(Monster::kOverlayTag);
    iceSprite_ = monster_.addChild(std::move(overlay));
    monster_.eachFrame<&Monster::updateIce>();
    set(kFrozen, true);
}

void MonsterMotion::updateFreeze(float seconds)
{
    float& frozenFor = monster_.iceTimer;
    frozenFor += seconds;
    // With 5 s of ice the still picture lasts until 3 s, the cracks until 5 s. Ice of 2 s or less
    // cracks from the first update. `iceLook_` lets each look be set only on a change, or the
    // animation would begin anew every frame.
    if (frozenFor >= monster_.iceSeconds_ - kIceCrackingSeconds) {
        if (iceLook_ != IceLook::Cracking) {
            iceSprite_->stopAllActions();
            iceSprite_->run(act::forever(
                act::animate(AnimationManager::getInstance()->getRoleCritEffectAnimationById(ROLE_FROST))));
            iceLook_ = IceLook::Cracking;
        }
    } else if (iceLook_ != IceLook::Still) {
        iceSprite_->stopAllActions();
        iceSprite_->setPicture(frame("90003_crit_1.png"));
        iceLook_ = IceLook::Still;
    }
    if (frozenFor >= monster_.iceSeconds_) {
        thaw();
    }
}

// The frozen bit falls before `walkOnIfStill`, whose step would otherwise be refused, and `halt`
// makes that step head for the old waypoint.
void MonsterMotion::thaw()
{
    monster_.cancel<&Monster::updateIce>();
    set(kFrozen, false);
    iceLook_ = IceLook::None;
    monster_.iceTimer = 0;
    halt();
    dismiss(iceSprite_);
    monster_.skeleton->setTimeScale(1);
    walkOnIfStill();
}

void MonsterMotion::removeOverlay()
{
    dismiss(iceSprite_);
}

void MonsterMotion::slow()
{
    // A second slow during the first is ignored, so the speed is never halved twice by it.
    if (atSpot_ || slowed_) {
        return;
    }
    // Changes the value in `unitConf` itself, which `stepSeconds` reads for each new step: 80
    // becomes 40, and `endSlow` doubles it back.
    int& speed = monster_.unitConf->moveSpeed;
    speed = static_cast<int>(static_cast<float>(speed) * 0.5f);
    restart();
    slowed_ = true;
    auto overlay = Sprite::create(frame("90003_jiansu_1.png"));
    overlay->run(act::forever(act::animate(AnimationManager::getInstance()->getSpeedDownEffectAnimation())));
    slowSprite_ = monster_.addChild(std::move(overlay));
    monster_.after<&Monster::endSlow>(kSlowSeconds);
}

void MonsterMotion::doubleSpeed()
{
    // An edited table may give a speed near it.
    int& speed = monster_.unitConf->moveSpeed;
    speed = clampedSum(speed, speed);
}

void MonsterMotion::endSlow()
{
    if (atSpot_) {
        return;
    }
    doubleSpeed();
    restart();
    slowed_ = false;
    dismiss(slowSprite_);
}

void MonsterMotion::hold()
{
    // A hold stops a walk; one that walks no path, as a boss that stands and casts, has none to stop.
    if (atSpot_ || !monster_.moveAI) {
        return;
    }
    monster_.idle();
    halt();
    set(kHeld, true);
    // `kHeld` bars no step; it tells `walkOnIfStill` that a thaw during the hold can leave the
    // walking to `endHold`.
    monster_.after<&Monster::endHold>(kHoldSeconds);
}

void MonsterMotion::endHold()
{
    if (atSpot_) {
        return;
    }
    set(kHeld, false);
    // If the monster is frozen at this moment the step is refused, but the held bit is gone, so
    // the thaw sets it walking.
    restart(Walk::Take);
}

// Doubling mixes with a slow in either order: 80 slowed to 40, quickened to 80, ends at 160 when
// the slow runs out.
void MonsterMotion::quicken()
{
    doubleSpeed();
    restart();
}

void MonsterMotion::knockUp()
{
    // A second knock-up in the air would stop the first jump halfway, leaving the monster above
    // its ground and the callback that clears the bit unrun.
    if (is(kJumping)) {
        return;
    }
    monster_.stopAllActions();
    set(kJumping, true);
    monster_.run(
        act::sequence(act::jumpInPlace(kJumpSeconds, kJumpHeightUnits), act::call([this] { set(kJumping, false); })));
}
