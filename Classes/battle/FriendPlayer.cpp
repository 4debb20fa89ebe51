/*
 * Drives a summoned ally from update(), which each frame ages it, checks its target, looks for a
 * new one if it has none, and sets its drawing order. A monster found in one frame is approached
 * in the next; arrival starts a repeating attack, and each blow lands when the attack animation
 * completes. Losing the target sends the ally towards originPos_. engaged_ keeps the approach from
 * starting again every frame, and canSearch_ keeps an ally that has engaged from searching until
 * it is home.
 */
#include "battle/FriendPlayer.h"

#include "battle/MonsterContainer.h"
#include "enemies/Monster.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Stage.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "services/AnimationManager.h"
#include "services/NodeFactory.h"
#include "services/UserDate.h"

#include <algorithm>
#include <cstdlib>

using namespace platform;

namespace {

constexpr float kSearchReach = 200;
constexpr float kStopShortOfTarget = 25;
constexpr float kStandBeside = 50;
constexpr int kPlacementSpread = 20;
constexpr float kWalkSpeed = 161; ///< Units a second.
constexpr float kAttackIntervalSeconds = 2;
constexpr float kHomeReach = 20;
constexpr int kDepthLift = 50;

/// The approach or the walk home.
constexpr int kMoveTag = 1;

} // namespace

std::shared_ptr<FriendPlayer> FriendPlayer::createWithCongfg(const FriendPlayerUintConf* conf)
{
    return makeNode<FriendPlayer>(conf);
}

void FriendPlayer::extralInit(const FriendPlayerUintConf* conf)
{
    growth(conf);
    skeleton = addChild(AnimationManager::getInstance()->getMonsterSkeletonAnimationById(conf_.id));
    skeleton->setCompleteListener([this](const std::string& name) { animationComplete(name); });
    aliveTime_ = 0;
    idle();
    eachFrame<&FriendPlayer::update>();
}

void FriendPlayer::growth(const FriendPlayerUintConf* conf)
{
    // The configuration is copied so that its attack can be replaced for this ally alone. The
    // value is taken once, at creation, so later changes in UserDate do not reach it.
    conf_ = *conf;
    conf_.attack = UserDate::getInstance()->getFirstPlayerAttack();
}

void FriendPlayer::update(float seconds)
{
    aliveTime_ += seconds;
    if (aliveTime_ > conf_.lifeTime) {
        cancelAllTimers();
        // The monster is told to resume before dropTarget(), which clears target_.
        if (target_) {
            target_->resumeBefMeet();
            dropTarget();
        }
        removeFromParent();
        // Nothing below may run for an ally that has just been removed.
        return;
    }

    if (target_) {
        // This falls through to the search below, so an ally that is already close to home can
        // take a new monster in the same frame.
        if (!keepsTarget()) {
            idle();
            dropTarget();
            backOriginPos();
        } else if (!engaged_) {
            engaged_ = true;
            canSearch_ = false;
            nearByTarget();
        }
    }
    if (!target_) {
        engaged_ = false;
        if (canSearch_) {
            if (Monster* found = findTarget()) {
                // Shared ownership keeps the monster's object valid after it leaves the field,
                // which is why keepsTarget() can still question it.
                target_ = retain(found);
                found->setTarget(this);
                found->meetWithResistance();
            }
        }
        idle();
    }
    // The lower an ally stands, the higher its order, so it is drawn in front of those behind: in
    // a view 640 high, y 200 gives 490 and y 300 gives 390.
    setZOrder(static_cast<int>(visibleSize().height - getPosition().y + kDepthLift));
}

/// A monster that died, or that left the field alive, is let go alike.
bool FriendPlayer::keepsTarget() const
{
    return target_->getCurrentHp() > 0 && MonsterContainer::getInstance()->hasMonster(target_.get());
}

void FriendPlayer::dropTarget()
{
    // Two allies can choose the same monster, so the link is cleared only if it still points to
    // this one.
    if (target_->getTarget() == this) {
        target_->setTarget(nullptr);
    }
    target_.reset();
}

Monster* FriendPlayer::findTarget() const
{
    // The first match in list order wins, not the nearest.
    for (Monster* monster : MonsterContainer::getInstance()->getAllMonsterVec()) {
        if (monster && !monster->getWudiState() && distance(monster->getPosition(), getPosition()) <= kSearchReach) {
            return monster;
        }
    }
    return nullptr;
}

void FriendPlayer::nearByTarget()
{
    const Vec2 targetPosition = target_->getPosition();
    // The length sets only the duration, not where the walk ends: a monster 186 units away gives
    // 161, which is one second. The floor of 0 keeps the duration from going negative.
    const float length = std::max(0.0f, distance(getPosition(), targetPosition) - kStopShortOfTarget);
    const int side = std::rand() % 2 == 1 ? -1 : 1;
    // From -19 to 19. Added to the 50 units beside the monster, it leaves the ally 31 to 69 units
    // to one side, so it does not end up across the monster.
    const auto spread = static_cast<float>((std::rand() * side) % kPlacementSpread);

    const bool fromRight = getPosition().x >= targetPosition.x;
    const float beside = fromRight ? kStandBeside : -kStandBeside;
    skeleton->setScaleX(fromRight ? -1 : 1);
    walkTo(targetPosition + Vec2{beside + spread, spread}, length, [this] { nearbyEndCallBack(); });
}

void FriendPlayer::walkTo(Vec2 destination, float length, std::function<void()> arrival)
{
    walk();
    stopAction(kMoveTag);
    run(act::sequence(act::moveTo(length / kWalkSpeed, destination), act::call(std::move(arrival))), kMoveTag);
}

void FriendPlayer::nearbyEndCallBack()
{
    if (!target_) {
        return;
    }
    canSearch_ = false;
    // The first blow starts on arrival; the timer below brings the later ones.
    attack();
    // Elites and bosses are not told to strike back here.
    if (!target_->isEliteOrBoss()) {
        target_->attack();
    }
    every<&FriendPlayer::updateAttack>(kAttackIntervalSeconds);
}

void FriendPlayer::updateAttack()
{
    if (target_) {
        attack();
    } else {
        cancel<&FriendPlayer::updateAttack>();
    }
}

void FriendPlayer::animationComplete(const std::string& name)
{
    if (name == "attack") {
        attackAnimationComplete();
    }
}

void FriendPlayer::attackAnimationComplete()
{
    idle();
    // The target may be lost while the attack animation is still playing.
    if (!target_) {
        return;
    }
    // Invincible or not, the blocked monster takes the blow.
    target_->takeDamage(conf_.attack);
}

void FriendPlayer::backOriginPos()
{
    const float length = distance(getPosition(), originPos_);
    if (length <= kHomeReach) {
        // Close enough to home: it stays where it is, even when it was on its way to the target it lost.
        stopAction(kMoveTag);
        canSearch_ = true;
        return;
    }
    // The skeleton is mirrored when it has to walk left.
    skeleton->setScaleX(getPosition().x >= originPos_.x ? -1 : 1);
    walkTo(originPos_, length, [this] { backCallback(); });
}

void FriendPlayer::backCallback()
{
    idle();
    canSearch_ = true;
}
