/*
 * Runs one enemy from its configuration row to its removal. Set-up copies and grows the row,
 * builds the skeleton and starts the timers; from then on timers and the skeleton's listeners
 * drive it. A timer starts the attack animation, an event inside that animation deals the effect,
 * and the animation's end picks what follows. Walking, freezing and blocking are handed to
 * motion_, hit points and death to health_. extralInit has to come before setStrenth and createAI,
 * since it creates the unitConf and skeleton they use.
 */
#include "enemies/Monster.h"

#include "battle/CalculateDamage.h"
#include "battle/FriendPlayer.h"
#include "battle/MonsterContainer.h"
#include "battle/MonsterMoveAI.h"
#include "enemies/Bullet.h"
#include "enemies/Duqi.h"
#include "enemies/HitEffect.h"
#include "platform/draw/ProgressBar.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Stage.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tilemap/TileMap.h"
#include "services/AnimationManager.h"
#include "services/Depths.h"
#include "services/GameData.h"
#include "services/NodeFactory.h"
#include "services/SoundManager.h"
#include "services/UserDate.h"

#include <algorithm>

using namespace platform;

namespace {

constexpr int kHpBarBgTag = 20;

constexpr float kWerewolfSeconds = 2;
constexpr float kWerewolfSpeedFactor = 0.75f;
constexpr float kFirstAttackShare = 0.25f;
constexpr float kHitEffectOffsetUnits = 70;

constexpr float kFadedSeconds = 1.5f;
constexpr float kInvisibleCycleSeconds = 3;
constexpr std::uint8_t kFadedOpacity = 100;

constexpr float kIceBaseSeconds = 3;
constexpr float kIceSecondsPerLevel = 0.1f;
constexpr float kFadeOutSeconds = 2;

constexpr float kHpBarDropUnits = 10;

constexpr int kStrongScale = 2;
constexpr float kStrongSkeletonScale = 1.5f;

struct ModeGrowth {
    float hp;
    float attack;
    int coins;
};

ModeGrowth modeGrowth(int mode)
{
    switch (mode) {
    case MODE_DIFFICULT: return {1.2f, 1.5f, 1};
    case MODE_HELL: return {1.5f, 2.0f, 2};
    default: return {1.0f, 1.0f, 1};
    }
}

/// Small for the little ones, large for the elites and bosses.
float shadowScale(const Monster& monster)
{
    switch (monster.getMonsterId()) {
    case MONSTER_IMP:
    case MONSTER_ARCHER:
    case MONSTER_HEAL_CASTER:
    case MONSTER_BOMBER: return 0.7f;
    default: return monster.isEliteOrBoss() ? 1.25f : 1.0f;
    }
}

TileMap& tiledMap()
{
    return *GameData::getInstance()->getTiledMap();
}

Vec2 heroPosition()
{
    return UserDate::getInstance()->getPlayerPos();
}

} // namespace

std::shared_ptr<Monster> Monster::crateWinthConf(const MonsterUnitConf* conf)
{
    return makeNode<Monster>(conf);
}

// The order matters: monsterGrowth creates unitConf, which the type and id queries read, and
// createSkeleton fills the skeleton and body box that the listeners, bar and shadow need.
void Monster::extralInit(const MonsterUnitConf* conf)
{
    monsterGrowth(conf);
    createSkeleton(monsterScale_);
    installListeners();
    const float interval = unitConf->attackInterval;
    // It starts faded and invulnerable, and the cycle then switches both together.
    if (getYinShenType()) {
        invisibleSeconds_ = 0;
        skeleton->setOpacity(kFadedOpacity);
        wudi_ = true;
        eachFrame<&Monster::invisibilityCycle>();
    }
    // These attack on the timer from the start, wherever they are. The others wait for
    // lastMoveCallback to start theirs.
    if (getZhiliaoType() || getMonsterId() == MONSTER_TURRET || getFanshangType()) {
        every<&Monster::attackTimer>(interval);
    }
    if (getMonsterId() == MONSTER_WEREWOLF) {
        teshu();
        // While this is set, hitAnimation does nothing, so hits neither stop the werewolf nor
        // break its opening animation.
        langren_ = true;
        after<&Monster::werewolfChange>(kWerewolfSeconds);
    } else {
        // It walks once its first step starts.
        idle();
    }
    createHpBar();
    createShadow();
    startUpdate();
}

void Monster::monsterGrowth(const MonsterUnitConf* conf)
{
    const ModeGrowth mode = modeGrowth(GameData::getInstance()->getGameMode());
    const int level = GameData::getInstance()->getCurrentLevel();
    // Each level past the first adds 40 percent, so level 3 gives 1.8. A row with 100 hit points
    // in difficult mode grows to 100 * 1.2 * 1.8 = 216.
    const float levelFactor = 1 + 0.4f * static_cast<float>(level - 1);

    // The monster changes its hit points, attack and speed as it lives, so it works on its own
    // copy and leaves the shared row as it was.
    unitConf = std::make_unique<MonsterUnitConf>(*conf);
    unitConf->attack = conf->attack * mode.attack * levelFactor;
    unitConf->hp = conf->hp * mode.hp * levelFactor;
    unitConf->coinDrop = conf->coinDrop * mode.coins;
    // The maximum is a whole number; any fraction stays in unitConf->hp until the next change of
    // hit points.
    maxHp_ = static_cast<int>(unitConf->hp);
    iceSeconds_ = kIceBaseSeconds + kIceSecondsPerLevel * static_cast<float>(level);
}

void Monster::createSkeleton(float skeletonScale)
{
    auto body = AnimationManager::getInstance()->getMonsterSkeletonAnimationById(getMonsterId());
    body->setScale(skeletonScale);
    skeleton = addChild(std::move(body));
    setRect();
    // The monster's position is its body's centre from the start.
    skeleton->setPosition({0, -bodyBox_.height / 2});
}

void Monster::setRect()
{
    bodyBox_ = skeleton->getSlotBox("Body_Box");
}

void Monster::installListeners()
{
    skeleton->setCompleteListener([this](const std::string& name) { onComplete(name); });
    skeleton->setEventListener([this](const std::string& name) { onEvent(name); });
}

void Monster::createShadow()
{
    auto shadow = Sprite::create(image("common/shadow.png"));
    shadow->setScale(shadowScale(*this));
    // The shadow and the bar are placed from the body box, so both must be created after the
    // skeleton.
    shadow_ = addChild(std::move(shadow), Vec2{0, -bodyBox_.maxY() / 2});
}

Vec2 Monster::barPlace() const
{
    return {0, bodyBox_.maxY() - kHpBarDropUnits};
}

void Monster::createHpBar()
{
    const Vec2 place = barPlace();
    auto background = Sprite::create(image("common/hpBg.png"));
    background->setTag(kHpBarBgTag);
    // The bar and its background stay hidden until health_ shows the first damage number the
    // monster survives.
    background->setVisible(false);
    hpBarBg_ = addChild(std::move(background), place);

    auto bar = ProgressBar::create(image("common/hp_bar.png"), Fill::Rightward);
    bar->setPercentage(100);
    bar->setVisible(false);
    hpBar_ = addChild(std::move(bar), place);
}

void Monster::startUpdate()
{
    eachFrame<&Monster::update>();
}

// Doubles the values monsterGrowth has already grown, so 216 hit points become 432. It must follow
// extralInit and be called once, as each further call would double them again.
void Monster::setStrenth()
{
    // Kept as well as applied, because faceFrom writes the x scale anew from this value at each
    // turn.
    monsterScale_ = kStrongSkeletonScale;
    skeleton->setScale(kStrongSkeletonScale);
    unitConf->hp *= kStrongScale;
    unitConf->attack *= kStrongScale;
    maxHp_ = static_cast<int>(unitConf->hp);
    strengthen_ = true;
}

void Monster::createAI(int pathId, int moveType)
{
    // The path has to exist before the first step is asked for, and the start position comes from
    // it.
    moveAI = addChild(MonsterMoveAI::createWithPath(pathId, moveType, getYuanChengType()));
    if (getFanshangType()) {
        moveAI->roundTrip = true;
    }
    setPosition(moveAI->getBorthPos());
    moveToNextPos();
}

bool Monster::getJinZhanType() const
{
    const int type = getMonsterType();
    return type == MTYPE_MELEE || type == MTYPE_INVISIBLE || type == MTYPE_BOSS_MELEE || type == MTYPE_HIGHBOSS_MELEE;
}

bool Monster::getYuanChengType() const
{
    return getWuYuanType() || getMoYuanType();
}

bool Monster::getWuYuanType() const
{
    return getMonsterType() == MTYPE_RANGED_PHYS || getMonsterType() == MTYPE_BOSS_RANGED_PHYS;
}

bool Monster::getMoYuanType() const
{
    return getMonsterType() == MTYPE_RANGED_MAGIC || getMonsterType() == MTYPE_BOSS_RANGED_MAGIC;
}

bool Monster::getZhiliaoType() const
{
    return getMonsterType() == MTYPE_HEALER;
}

bool Monster::getYinShenType() const
{
    return getMonsterType() == MTYPE_INVISIBLE;
}

bool Monster::getFanshangType() const
{
    return getMonsterType() == MTYPE_POISON;
}

Rect Monster::getBox() const
{
    // The size was measured once at creation, so the box follows the monster's position but not
    // the pose of the current animation.
    return Rect::around(getPosition(), bodyBox_.size());
}

// Walking

void Monster::moveToNextPos()
{
    motion_.walkOn();
}

void Monster::faceFrom(Vec2 from, Vec2 point)
{
    // The sign of the x scale mirrors the skeleton. Equal x values count as the positive side, so
    // the scale is never zero.
    skeleton->setScaleX(from.x - point.x >= 0 ? monsterScale_ : -monsterScale_);
}

void Monster::lookAt(Vec2 point)
{
    faceFrom(point, heroPosition());
}

void Monster::lastMove(Vec2 point)
{
    motion_.approach(point, true, MonsterMotion::Walk::Take);
}

void Monster::lastMoveCallback()
{
    // From here on the invisible monster stays in sight and can be hit. Without the cancel, the
    // cycle would fade it again.
    if (getYinShenType()) {
        skeleton->setOpacity(kOpaque);
        wudi_ = false;
        cancel<&Monster::invisibilityCycle>();
    }
    // The healer's timer has been running since extralInit.
    if (!getZhiliaoType()) {
        every<&Monster::attackTimer>(unitConf->attackInterval);
    }
    settleAtAttackSpot();
}

void Monster::settleAtAttackSpot()
{
    idle();
    // This must be asked before reachSpot below, which marks the spot as reached. With an interval
    // of 2 seconds the first attack comes after 0.5 seconds, and later arrivals add no extra one.
    if (!motion_.atSpot()) {
        after<&Monster::attackAndplaySound>(kFirstAttackShare * unitConf->attackInterval);
    }
    motion_.reachSpot();
}

void Monster::attackAndplaySound()
{
    attack();
}

void Monster::attackTimer()
{
    // A faded monster shows itself before it attacks, and gives up its invulnerability with it.
    if (skeleton->getOpacity() != kOpaque) {
        wudi_ = false;
        skeleton->setOpacity(kOpaque);
    }
    attack();
    // The bomber is not halted, so starting its attack does not stop its walk.
    if (getMonsterId() != MONSTER_BOMBER) {
        motion_.halt();
    }
}

void Monster::werewolfChange()
{
    // Its walk from now on is the ordinary one; one held where it stands stays at rest.
    if (motion_.moving()) {
        walk();
    } else if (getActionState() == ACTION_TESHU) {
        idle();
    }
    langren_ = false;
    // The speed is a whole number, so the product is cut down: 50 becomes 37.
    unitConf->moveSpeed = static_cast<int>(static_cast<float>(unitConf->moveSpeed) * kWerewolfSpeedFactor);
}

// One round lasts 3 seconds: faded and invulnerable for the first 1.5, then visible and open to
// hits until the clock returns to zero. The opacity and wudi_ change together, so what the player
// sees matches what can be hit.
void Monster::invisibilityCycle(float seconds)
{
    invisibleSeconds_ += seconds;
    if (invisibleSeconds_ >= kFadedSeconds) {
        skeleton->setOpacity(kOpaque);
        wudi_ = false;
    }
    if (invisibleSeconds_ >= kInvisibleCycleSeconds && skeleton->getOpacity() == kOpaque) {
        skeleton->setOpacity(kFadedOpacity);
        wudi_ = true;
        invisibleSeconds_ = 0;
    }
}

// The skeleton's listeners

void Monster::onComplete(const std::string& name)
{
    // The attack animation loops, so going idle here is what keeps it to one swing per timer beat.
    // It also lets the next attack start, since asking for the current state does nothing.
    if (name == "attack") {
        // The healer and the poisoner walk on between their attacks; at the attack spot a melee monster shifts.
        idle();
        motion_.walkOn();
    } else if (name == "hurt") {
        hurtComplete();
    } else if (name == "dead") {
        deadComplete();
    }
}

void Monster::onEvent(const std::string& name)
{
    // The effect lands at this moment of the animation, so an attack cut short before it does
    // nothing. A sound id of 0 means a silent attack.
    if (name == "att_ev") {
        attackAnimationComplete();
    } else if (name == "att_sound" && unitConf->attackSoundId != 0) {
        SoundManager::getInstance()->playMonsterAttackSoundById(unitConf->attackSoundId);
    }
}

void Monster::hurtComplete()
{
    idle();
    // At the attack spot it stays idle until the attack timer fires again.
    if (!motion_.atSpot()) {
        motion_.walkOn();
    }
}

// The checks are by type and id and do not exclude one another by design of the flow, so each one
// stands alone. The bomber comes last because explode takes it out of the scene.
void Monster::attackAnimationComplete()
{
    const Vec2 position = getPosition();
    if (getYuanChengType()) {
        auto bullet = Bullet::createWithId(this);
        // The target has to be set before fire sends the bullet off. Without a blocker the bullet
        // keeps the target it was created with.
        if (blocker_) {
            bullet->setTarget(blocker_);
        }
        tiledMap().addChild(std::move(bullet), position, depth::kMissile)->fire();
    }
    const int id = getMonsterId();
    // The bomber is left out here because explode deals its damage, and it would otherwise hurt
    // the hero twice.
    if (getJinZhanType() && id != MONSTER_BOMBER) {
        UserDate::getInstance()->reducePlayerHp(CalculateDamage::getPlayerHurt(this));
        // The effect appears 70 units ahead of the monster, on the side it faces.
        const float offset = getdirection() ? -kHitEffectOffsetUnits : kHitEffectOffsetUnits;
        tiledMap().addChild(HitEffect::createWithId(2), position + Vec2{offset, 0}, depth::kEffect);
    }
    if (getZhiliaoType()) {
        MonsterContainer::getInstance()->addMonsterHpByZhiliaoMonster(this);
    }
    if (getFanshangType()) {
        auto cloud = Duqi::create();
        cloud->setAttackH(static_cast<int>(getAttackH()));
        MonsterContainer::getInstance()->addDuqi(getParent()->addChild(std::move(cloud), position, depth::kOverField));
    }
    if (id == MONSTER_BOMBER) {
        explode();
    }
}

// Serves both the bomber's own attack and its death. At the attack spot it hurts the hero; with
// less than 1 hit point it hurts the monsters around it; a bomber killed at the spot does both.
void Monster::explode()
{
    MonsterContainer::getInstance()->removeMonster(this);
    if (motion_.atSpot()) {
        UserDate::getInstance()->reducePlayerHp(getAttackH());
    }
    if (unitConf->hp < 1) {
        const Rect blast = Rect::around(getPosition(), skeleton->getBoundingBox().size());
        MonsterContainer::getInstance()->underBombAttack(blast, static_cast<int>(getAttackH()));
    }
    // This comes last, as the monster may be destroyed once its parent lets go of it.
    removeFromParent();
}

void Monster::deadComplete()
{
    if (getMonsterId() == MONSTER_BOMBER) {
        // Nothing may touch the monster after this call, hence the return.
        explode();
        return;
    }
    shadow_->setVisible(false);
    // The fade runs on the skeleton, and the monster leaves the scene only when it ends.
    skeleton->run(act::sequence(act::fadeOut(kFadeOutSeconds), act::call([this] { removeFromParent(); })));
}

// Every frame

void Monster::update(float /*seconds*/)
{
    // A death begun by a hit is finished here, in the monster's own frame, when removing it from
    // the registry disturbs no loop over it.
    if (health_.dying()) {
        health_.leaveField();
    }
    const float visibleHeight = visibleSize().height;
    // Monsters lower on the screen are drawn in front. With a visible height of 640 and a body 80
    // high, y = 200 gives 480 and y = 300 gives 380.
    setZOrder(static_cast<int>(visibleHeight - getPosition().y + bodyBox_.height / 2));
    if (hpBar_ && hpBar_->isVisible()) {
        const int percent = static_cast<int>(unitConf->hp / static_cast<float>(maxHp_) * 100);
        // Hit points can lie below zero after a heavy hit, so the percentage is held between 0 and
        // 100.
        hpBar_->setPercentage(static_cast<float>(std::clamp(percent, 0, 100)));
    }
}

// Hits and heals

void Monster::hitAnimation()
{
    if (langren_) {
        return;
    }
    // The walk stops before the flinch, and hurtComplete sets it going again.
    motion_.halt();
    hurtAction();
}

float Monster::getLightningSkillHurt() const
{
    // The share is of the maximum, so the damage does not shrink as the monster weakens.
    return static_cast<float>(maxHp_) * unitConf->lightningHurtRatio;
}

// Status effects

void Monster::ice()
{
    motion_.freeze();
}

void Monster::updateIce(float seconds)
{
    motion_.updateFreeze(seconds);
}

void Monster::downSpeed()
{
    motion_.slow();
}

void Monster::endSlow()
{
    motion_.endSlow();
}

void Monster::holdOn()
{
    motion_.hold();
}

void Monster::endHold()
{
    motion_.endHold();
}

void Monster::speedUp()
{
    speedUp_ = true;
    motion_.quicken();
}

void Monster::jump()
{
    motion_.knockUp();
}

// The teleport and the blocking, which the motion keeps

void Monster::transfer()
{
    motion_.teleport();
}

// Keeps the pointer and the blocked flag in step, so the ally should be changed through here
// alone. Null clears both.
void Monster::setTarget(FriendPlayer* ally)
{
    blocker_ = ally;
    motion_.set(MonsterMotion::kBlocked, ally != nullptr);
}

void Monster::meetWithResistance()
{
    motion_.meetBlocker();
}

void Monster::resumeBefMeet()
{
    // The ally is cleared first, so that the monster is no longer marked as blocked when motion_
    // lets it go on.
    setTarget(nullptr);
    motion_.leaveBlocker();
}
