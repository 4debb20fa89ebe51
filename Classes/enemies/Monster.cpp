#include "enemies/Monster.h"

#include "battle/CalculateDamage.h"
#include "battle/Coin.h"
#include "battle/FriendPlayer.h"
#include "battle/Item.h"
#include "battle/MapPath.h"
#include "battle/MonsterContainer.h"
#include "battle/MonsterMoveAI.h"
#include "enemies/BooldEffect.h"
#include "enemies/Bullet.h"
#include "enemies/Duqi.h"
#include "enemies/FensuiEffect.h"
#include "enemies/HitEffect.h"
#include "platform/draw/DigitLabel.h"
#include "platform/draw/ProgressBar.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Stage.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tilemap/TileMap.h"
#include "services/AnimationManager.h"
#include "services/Depths.h"
#include "services/GameData.h"
#include "services/ItemContainer.h"
#include "services/NodeFactory.h"
#include "services/Numbers.h"
#include "services/SoundManager.h"
#include "services/UserDate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

using namespace platform;

namespace {

constexpr int kHpBarBgTag = 20;
constexpr int kOverlayTag = 101;

constexpr float kWerewolfSeconds = 2;
constexpr float kWerewolfSpeedFactor = 0.75f;
constexpr float kFirstAttackShare = 0.25f;
constexpr float kApproachSeconds = 0.1f;
constexpr int kSpotScatterUnits = 10;
constexpr float kHitEffectOffsetUnits = 70;

constexpr float kFadedSeconds = 1.5f;
constexpr float kInvisibleCycleSeconds = 3;
constexpr std::uint8_t kFadedOpacity = 100;

constexpr float kIceBaseSeconds = 3;
constexpr float kIceSecondsPerLevel = 0.1f;
constexpr float kIceCrackingSeconds = 2;
constexpr float kBurnTickSeconds = 0.5f;
constexpr float kBurnSeconds = 4.7f;
constexpr float kSlowSeconds = 5;
constexpr float kHoldSeconds = 0.5f;
constexpr float kJumpSeconds = 0.2f;
constexpr float kJumpHeightUnits = 50;
constexpr float kFadeOutSeconds = 2;

constexpr float kNumberRiseSeconds = 0.8f;
constexpr float kNumberRiseUnits = 80;
constexpr float kNumberFadeSeconds = 0.35f;
// A number yields to a newer one that starts over it: it drops to a small size at once and shrinks away, whole and
// unfaded, so that a crowd reads one number at a spot and the leaving one never looks buried under the bars round it.
constexpr float kNumberYieldSeconds = 0.1f;
constexpr float kNumberYieldShrink = 0.6f;
// A number's outline reaches a little past its box.
constexpr float kNumberMarginUnits = 3;
constexpr int kNumberFadeTag = 102;
constexpr std::string_view kNumberName = "number";
constexpr std::string_view kLeavingNumberName = "leaving number";
constexpr Size kDigitCell{14, 20};
constexpr Vec2 kSignOffset{-5, 10};
constexpr float kCriticalNumberScale = 1.6f;
constexpr Color kCriticalNumberTint{255, 186, 56};
constexpr float kFlashSeconds = 0.5f;
constexpr float kFlashRiseUnits = 100;
constexpr float kHpBarDropUnits = 10;

constexpr int kBigCoinValue = 10;
constexpr int kItemChancePercent = 5;
constexpr int kStrongItemChancePercent = 20;
constexpr int kPotionId = 30001;
constexpr int kAttackBoostId = 30002;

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
float shadowScale(int id)
{
    switch (id) {
    case MONSTER_IMP:
    case MONSTER_ARCHER:
    case MONSTER_HEAL_CASTER:
    case MONSTER_BOMBER: return 0.7f;
    default: return isEliteOrBossId(id) ? 1.25f : 1.0f;
    }
}

bool isOddDraw()
{
    return std::rand() % 2 != 0;
}

TileMap& tiledMap()
{
    return *GameData::getInstance()->getTiledMap();
}

/// The box of a number on the map, its sign included.
Rect numberBox(const Node& number)
{
    Rect box = number.getBoundingBox();
    for (const auto& part : number.getChildren()) {
        const Rect partBox = number.toParent().bounds(part->getBoundingBox());
        const float left = std::min(box.x, partBox.x);
        const float bottom = std::min(box.y, partBox.y);
        box = {left, bottom, std::max(box.maxX(), partBox.maxX()) - left,
               std::max(box.maxY(), partBox.maxY()) - bottom};
    }
    return box;
}

void yieldNumbersUnder(const Node& number)
{
    // All numbers rise alike, so two that start apart stay apart: only the start needs a look.
    const Rect box = numberBox(number);
    for (const auto& child : tiledMap().getChildren()) {
        if (child->getName() != kNumberName || child->getOpacity() == 0) {
            continue;
        }
        const Rect other = numberBox(*child);
        if (box.x - kNumberMarginUnits < other.maxX() && other.x < box.maxX() + kNumberMarginUnits &&
            box.y - kNumberMarginUnits < other.maxY() && other.y < box.maxY() + kNumberMarginUnits) {
            child->stopAction(kNumberFadeTag);
            child->setName(kLeavingNumberName);
            child->setScale(child->getScaleX() * kNumberYieldShrink);
            child->run(act::sequence(act::scaleTo(kNumberYieldSeconds, 0), act::removeSelf()), kNumberFadeTag);
        }
    }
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

void Monster::extralInit(const MonsterUnitConf* conf)
{
    monsterGrowth(conf);
    createSkeleton(monsterScale_);
    installListeners();
    const float interval = unitConf->attackInterval;
    if (getYinShenType()) {
        invisibleSeconds_ = 0;
        skeleton->setOpacity(kFadedOpacity);
        wudi_ = true;
        eachFrame<&Monster::invisibilityCycle>();
    }
    if (getZhiliaoType() || getMonsterId() == MONSTER_TURRET || getFanshangType()) {
        every<&Monster::attackTimer>(interval);
    }
    if (getMonsterId() == MONSTER_WEREWOLF) {
        teshu();
        langren_ = true;
        after<&Monster::werewolfChange>(kWerewolfSeconds);
    } else {
        walk();
    }
    createHpBar();
    createShadow();
    startUpdate();
}

void Monster::monsterGrowth(const MonsterUnitConf* conf)
{
    const ModeGrowth mode = modeGrowth(GameData::getInstance()->getGameMode());
    const int level = GameData::getInstance()->getCurrentLevel();
    const float levelFactor = 1 + 0.4f * static_cast<float>(level - 1);

    unitConf = std::make_unique<MonsterUnitConf>(*conf);
    unitConf->attack = conf->attack * mode.attack * levelFactor;
    unitConf->hp = conf->hp * mode.hp * levelFactor;
    unitConf->coinDrop = conf->coinDrop * mode.coins;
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
    shadow->setScale(shadowScale(getMonsterId()));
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

void Monster::setStrenth()
{
    monsterScale_ = kStrongSkeletonScale;
    skeleton->setScale(kStrongSkeletonScale);
    unitConf->hp *= kStrongScale;
    unitConf->attack *= kStrongScale;
    maxHp_ = static_cast<int>(unitConf->hp);
    strengthen_ = true;
}

void Monster::createAI(int pathId, int moveType)
{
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
    return Rect::around(getPosition(), bodyBox_.size());
}

// Walking

void Monster::moveToNextPos()
{
    if (!moveAI) {
        return;
    }
    if (moveAI->arrived) {
        if (getFanshangType()) {
            MonsterContainer::getInstance()->removeMonster(this);
            removeFromParent();
        } else {
            lastMove(moveAI->getNextStepPos());
        }
        return;
    }
    // A step cut short, or one that is being replaced, heads on to the waypoint it was walking to.
    const bool resume = resumeAtCurrent_ || (hasAction(kStepTag) && !endingStep_);
    if (!mayStep()) {
        return;
    }
    resumeAtCurrent_ = false;
    const Vec2 target = resume ? moveAI->getCurrentPos() : moveAI->getNextStepPos();
    const bool facesLeft = target.x - getPosition().x < 0;
    setdirection(facesLeft);
    skeleton->setScaleX(facesLeft ? monsterScale_ : -monsterScale_);
    startStep(target, stepSeconds(target), [this] { moveToNextPos(); });
}

bool Monster::mayStep() const
{
    return getActionState() != ACTION_DEAD && !frozen_ && !transferring_ && !blocker_;
}

void Monster::startStep(Vec2 target, float seconds, std::function<void()> then)
{
    if (!mayStep()) {
        return;
    }
    // The step that is ending calls this from its own end, and goes by itself.
    if (!endingStep_) {
        stopAction(kStepTag);
    }
    auto end = [this, then = std::move(then)] {
        endingStep_ = true;
        then();
        endingStep_ = false;
    };
    run(act::sequence(act::moveTo(seconds, target), act::call(std::move(end))), kStepTag);
}

float Monster::stepSeconds(Vec2 from, Vec2 to) const
{
    const float dx = std::abs(std::trunc(to.x - from.x));
    const float dy = std::abs(std::trunc(to.y - from.y));
    const float speed = static_cast<float>(std::max(unitConf->moveSpeed, 1));
    return std::sqrt((dx * dx + dy * dy) / (speed * speed));
}

void Monster::faceFrom(Vec2 from, Vec2 point)
{
    skeleton->setScaleX(from.x - point.x >= 0 ? monsterScale_ : -monsterScale_);
}

void Monster::lookAt(Vec2 point)
{
    faceFrom(point, heroPosition());
}

void Monster::lastMove(Vec2 point)
{
    walk();
    approach(point, true);
}

void Monster::approach(Vec2 point, bool turnsDirectionFlag)
{
    const Vec2 hero = heroPosition();
    if (!getJinZhanType()) {
        const Vec2 target = scatter(point);
        lookAt(target);
        startStep(target, kApproachSeconds, [this] { lastMoveCallback(); });
        return;
    }
    const bool rightOfHero = point.x - hero.x >= 0;
    const float r = static_cast<float>(std::rand() % kSpotScatterUnits);
    MapPath& paths = *MapPath::getInstance();
    const Vec2 target = rightOfHero ? paths.getRightLastPos() + Vec2{r, r} : paths.getLeftLastPos() + Vec2{-r, r};
    if (turnsDirectionFlag) {
        setdirection(rightOfHero);
    }
    skeleton->setScaleX(rightOfHero ? monsterScale_ : -monsterScale_);
    startStep(target, stepSeconds(point, target), [this] { lastMoveCallback(); });
}

Vec2 Monster::scatter(Vec2 point)
{
    const float a = static_cast<float>(std::rand() % kSpotScatterUnits);
    const float b = static_cast<float>(std::rand() % kSpotScatterUnits);
    return isOddDraw() ? point - Vec2{a, b} : point + Vec2{a, b};
}

void Monster::lastMoveCallback()
{
    if (getYinShenType()) {
        skeleton->setOpacity(kOpaque);
        wudi_ = false;
        cancel<&Monster::invisibilityCycle>();
    }
    if (!getZhiliaoType()) {
        every<&Monster::attackTimer>(unitConf->attackInterval);
    }
    settleAtAttackSpot();
}

void Monster::settleAtAttackSpot()
{
    idle();
    if (!pathEnd_) {
        after<&Monster::attackAndplaySound>(kFirstAttackShare * unitConf->attackInterval);
    }
    pathEnd_ = true;
}

void Monster::attackAndplaySound()
{
    attack();
}

void Monster::attackTimer()
{
    if (skeleton->getOpacity() != kOpaque) {
        wudi_ = false;
        skeleton->setOpacity(kOpaque);
    }
    attack();
    if (getMonsterId() != MONSTER_BOMBER) {
        stopAction(kStepTag);
        resumeAtCurrent_ = true;
    }
}

void Monster::werewolfChange()
{
    // An ally that holds it keeps it standing; it walks when let go.
    if (!blocker_) {
        walk();
    }
    langren_ = false;
    unitConf->moveSpeed = static_cast<int>(static_cast<float>(unitConf->moveSpeed) * kWerewolfSpeedFactor);
}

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
    if (name == "attack") {
        const int id = getMonsterId();
        if ((id == MONSTER_HEALER || id == MONSTER_POISONER) && !pathEnd_ && !blocker_) {
            walk();
        } else {
            idle();
        }
        if (!blocker_) {
            moveToNextPos();
        }
    } else if (name == "hurt") {
        hurtComplete();
    } else if (name == "dead") {
        deadComplete();
    }
}

void Monster::onEvent(const std::string& name)
{
    if (name == "att_ev") {
        attackAnimationComplete();
    } else if (name == "att_sound" && unitConf->attackSoundId != 0) {
        SoundManager::getInstance()->playMonsterAttackSoundById(unitConf->attackSoundId);
    }
}

void Monster::hurtComplete()
{
    // A blocked monster cannot walk on, so walking would only tread the spot until its next attack.
    if (pathEnd_ || blocker_) {
        idle();
        return;
    }
    walk();
    moveToNextPos();
}

void Monster::attackAnimationComplete()
{
    const Vec2 position = getPosition();
    if (getYuanChengType()) {
        auto bullet = Bullet::createWithId(this);
        if (blocker_) {
            bullet->setTarget(blocker_);
        }
        tiledMap().addChild(std::move(bullet), position, depth::kMissile)->fire();
    }
    const int id = getMonsterId();
    if (getJinZhanType() && id != MONSTER_BOMBER) {
        UserDate::getInstance()->reducePlayerHp(CalculateDamage::getPlayerHurt(this));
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

void Monster::explode()
{
    MonsterContainer::getInstance()->removeMonster(this);
    if (pathEnd_) {
        UserDate::getInstance()->reducePlayerHp(getAttackH());
    }
    if (unitConf->hp < 1) {
        const Rect blast = Rect::around(getPosition(), skeleton->getBoundingBox().size());
        MonsterContainer::getInstance()->underBombAttack(blast, static_cast<int>(getAttackH()));
    }
    removeFromParent();
}

void Monster::deadComplete()
{
    if (getMonsterId() == MONSTER_BOMBER) {
        explode();
        return;
    }
    shadow_->setVisible(false);
    skeleton->run(act::sequence(act::fadeOut(kFadeOutSeconds), act::call([this] { removeFromParent(); })));
}

// Every frame

void Monster::update(float /*seconds*/)
{
    if (isdie()) {
        die();
    }
    const float visibleHeight = visibleSize().height;
    setZOrder(static_cast<int>(visibleHeight - getPosition().y + bodyBox_.height / 2));
    if (hpBar_ && hpBar_->isVisible()) {
        const int percent = static_cast<int>(unitConf->hp / static_cast<float>(maxHp_) * 100);
        hpBar_->setPercentage(static_cast<float>(std::clamp(percent, 0, 100)));
    }
}

bool Monster::isdie()
{
    if (unitConf->hp > 0) {
        return false;
    }
    skeleton->setTimeScale(1);
    dead();
    return true;
}

void Monster::die()
{
    removeOverlays();
    stopAllActions();
    cancelAllTimers();
    MonsterContainer::getInstance()->removeMonster(this);
    dropItem();
    dismiss(hpBarBg_);
    if (unitConf->dieSoundId != 0) {
        SoundManager::getInstance()->playMonsterDieSoundById(unitConf->dieSoundId);
    }
}

void Monster::removeOverlays()
{
    dismiss(iceSprite_);
    dismiss(burnSprite_);
}

void Monster::dropItem()
{
    const Vec2 position = getPosition();
    const int coins = unitConf->coinDrop;
    const bool big = coins >= kBigCoinValue;
    for (int i = 0; i < (big ? coins / kBigCoinValue : coins); ++i) {
        auto coin = Coin::createWithTag(big);
        coin->setCount(big ? kBigCoinValue : 1);
        getParent()->addChild(std::move(coin), position)->jump();
    }

    const int roll = std::rand() % 100;
    const int chance = strengthen_ ? kStrongItemChancePercent : kItemChancePercent;
    if (roll > 2 * chance) {
        return;
    }
    const int kind = roll <= chance ? kPotionId : kAttackBoostId;
    Item* item = getParent()->addChild(Item::createWithConfg(static_cast<__ITEMTYPE__>(kind)), position);
    item->jump();
    ItemContainer::getInstance()->addItem(item);
}

// Hits and heals

void Monster::showNumber(int amount, const char* strip, const char* sign, bool critical)
{
    auto number = DigitLabel::create(std::to_string(amount), image(strip), kDigitCell);
    Sprite* signSprite = number->addChild(Sprite::create(image(sign)), kSignOffset);
    if (critical) {
        // The strips are light, so a tint warms them and leaves their dark outline dark.
        number->setScale(kCriticalNumberScale);
        number->setColor(kCriticalNumberTint);
        signSprite->setColor(kCriticalNumberTint);
    }
    const Vec2 position = getPosition();
    number->setPosition(position);
    number->setName(kNumberName);
    yieldNumbersUnder(*number);
    number->run(
        act::sequence(act::moveTo(kNumberRiseSeconds, position + Vec2{0, kNumberRiseUnits}), act::removeSelf()));
    // Near the top of its rise a number fades, unless a newer one has put it out before.
    number->run(act::sequence(act::delay(kNumberRiseSeconds - kNumberFadeSeconds), act::fadeOut(kNumberFadeSeconds)),
                kNumberFadeTag);
    tiledMap().addChild(std::move(number), position, depth::kEffect);
}

void Monster::hurtTip(int amount, bool critical)
{
    if (amount < 1) {
        return;
    }
    showNumber(amount, "common/num_3.png", "common/num_add_3.png", critical);
    if (hpBar_ && !isdie()) {
        hpBar_->setVisible(true);
        hpBarBg_->setVisible(true);
    }
    tiledMap().addChild(BooldEffect::create(), getPosition(), depth::kEffect);
}

void Monster::hitAnimation()
{
    if (langren_) {
        return;
    }
    stopAction(kStepTag);
    hurtAction();
    resumeAtCurrent_ = true;
}

void Monster::addHp(int amount)
{
    // A lethal hit in this frame stands: the dead stay dead.
    if (unitConf->hp > 0) {
        setCurrentHp(std::min(getCurrentHp() + amount, maxHp_));
    }
    auto flash = Sprite::create(image("common/addhpeffect.png"));
    flash->setOpacity(0);
    flash->run(act::sequence(act::spawn(act::moveBy(kFlashSeconds, {0, kFlashRiseUnits}), act::fadeIn(kFlashSeconds)),
                             act::removeSelf()));
    tiledMap().addChild(std::move(flash), getPosition(), depth::kOverField);
    showNumber(amount, "common/num_2.png", "common/num_add_2.png");
}

float Monster::getLightningSkillHurt() const
{
    return static_cast<float>(maxHp_) * unitConf->lightningHurtRatio;
}

// Status effects

void Monster::ice()
{
    if (isEliteOrBossId(getMonsterId())) {
        downSpeed();
        return;
    }
    // A corpse is not frozen: its death plays on to its end.
    if (frozen_ || getActionState() == ACTION_DEAD) {
        return;
    }
    skeleton->setTimeScale(0);
    stopAction(kStepTag);
    auto overlay = Sprite::create(frame("90003_crit_1.png"));
    overlay->setTag(kOverlayTag);
    iceSprite_ = addChild(std::move(overlay));
    eachFrame<&Monster::updateIce>();
    frozen_ = true;
}

void Monster::updateIce(float seconds)
{
    iceTimer += seconds;
    if (iceTimer >= iceSeconds_ - kIceCrackingSeconds) {
        if (!iceCracking_) {
            iceSprite_->stopAllActions();
            iceSprite_->run(act::forever(
                act::animate(AnimationManager::getInstance()->getRoleCritEffectAnimationById(ROLE_FROST))));
            iceCracking_ = true;
            iceStill_ = false;
        }
    } else if (!iceStill_) {
        iceSprite_->stopAllActions();
        iceSprite_->setPicture(frame("90003_crit_1.png"));
        iceStill_ = true;
        iceCracking_ = false;
    }
    if (iceTimer >= iceSeconds_) {
        thaw();
    }
}

void Monster::thaw()
{
    cancel<&Monster::updateIce>();
    frozen_ = false;
    iceCracking_ = false;
    iceStill_ = false;
    iceTimer = 0;
    resumeAtCurrent_ = true;
    dismiss(iceSprite_);
    skeleton->setTimeScale(1);
    walkOnIfStill();
}

void Monster::walkOnIfStill()
{
    // A hurt or an attack sets the monster walking when it ends, and so does a hold.
    const __ACTIONSTATE__ state = getActionState();
    const bool willMoveOn = state == ACTION_HURT || (state >= ACTION_ATTACK && state <= ACTION_ATTACK4) || held_;
    if (!pathEnd_ && !willMoveOn && !hasAction(kStepTag)) {
        moveToNextPos();
    }
}

void Monster::burn()
{
    if (burning_) {
        return;
    }
    auto overlay = Sprite::create(frame("90002_crit_1.png"));
    overlay->setTag(kOverlayTag);
    overlay->run(
        act::forever(act::animate(AnimationManager::getInstance()->getRoleCritEffectAnimationById(ROLE_LAVA))));
    burnSprite_ = addChild(std::move(overlay));
    burnTimer = 0;
    eachFrame<&Monster::burnClock>();
    every<&Monster::burnTick>(kBurnTickSeconds);
    burning_ = true;
}

void Monster::burnTick()
{
    setCurrentHp(truncateToInt(unitConf->hp - burnDamage));
    hurtTip(truncateToInt(burnDamage));
}

void Monster::burnClock(float seconds)
{
    burnTimer += seconds;
    if (burnTimer >= kBurnSeconds) {
        endBurn();
    }
}

void Monster::endBurn()
{
    cancel<&Monster::burnTick>();
    cancel<&Monster::burnClock>();
    dismiss(burnSprite_);
    burnTimer = 0;
    burning_ = false;
}

void Monster::restartStep()
{
    stopAction(kStepTag);
    resumeAtCurrent_ = true;
    moveToNextPos();
}

void Monster::downSpeed()
{
    if (pathEnd_ || slowed_) {
        return;
    }
    unitConf->moveSpeed = static_cast<int>(static_cast<float>(unitConf->moveSpeed) * 0.5f);
    restartStep();
    slowed_ = true;
    auto overlay = Sprite::create(frame("90003_jiansu_1.png"));
    overlay->run(act::forever(act::animate(AnimationManager::getInstance()->getSpeedDownEffectAnimation())));
    slowSprite_ = addChild(std::move(overlay));
    after<&Monster::endSlow>(kSlowSeconds);
}

void Monster::endSlow()
{
    if (pathEnd_) {
        return;
    }
    unitConf->moveSpeed *= 2;
    restartStep();
    slowed_ = false;
    dismiss(slowSprite_);
}

void Monster::holdOn()
{
    // A hold stops a walk; one that walks no path, as a boss that stands and casts, has none to stop.
    if (pathEnd_ || !moveAI) {
        return;
    }
    idle();
    stopAction(kStepTag);
    resumeAtCurrent_ = true;
    held_ = true;
    after<&Monster::endHold>(kHoldSeconds);
}

void Monster::endHold()
{
    if (pathEnd_) {
        return;
    }
    held_ = false;
    // The ally holding it keeps it standing.
    if (blocker_) {
        return;
    }
    restartStep();
    walk();
}

void Monster::speedUp()
{
    speedUp_ = true;
    unitConf->moveSpeed *= 2;
    restartStep();
}

void Monster::fensui()
{
    setCurrentHp(getCurrentHp() - maxHp_);
    tiledMap().addChild(FensuiEffect::create(), getPosition(), depth::kEffect);
    setVisible(false);
}

void Monster::jump()
{
    if (jumping_) {
        return;
    }
    stopAllActions();
    jumping_ = true;
    run(act::sequence(act::jumpInPlace(kJumpSeconds, kJumpHeightUnits), act::call([this] { jumping_ = false; })));
}

// The teleport

void Monster::transfer()
{
    if (!moveAI || transferring_) {
        return;
    }
    stopAction(kStepTag);
    transferring_ = true;
    showPortal(getPosition(), [](Monster& monster) { monster.leaveThroughPortal(); });
}

void Monster::showPortal(Vec2 place, std::function<void(Monster&)> then)
{
    auto portal = Sprite::create(frame("10053_effect3_1.png"));
    auto self = retain(this);
    portal->run(act::sequence(act::animate(AnimationManager::getInstance()->getTransferEffectAnimation()),
                              act::call([self, then = std::move(then)] {
                                  if (self->teleportDropped()) {
                                      self->transferring_ = false;
                                  } else {
                                      then(*self);
                                  }
                              }),
                              act::removeSelf()));
    getParent()->addChild(std::move(portal), place);
}

bool Monster::teleportDropped() const
{
    return getActionState() == ACTION_DEAD || unitConf->hp <= 0 || !getParent();
}

void Monster::leaveThroughPortal()
{
    setVisible(false);
    const Vec2 point = moveAI->getLastPosByTransfer();
    showPortal(point, [point](Monster& monster) { monster.reappear(point); });
}

void Monster::reappear(Vec2 point)
{
    transferring_ = false;
    setPosition(point);
    setVisible(true);
    lastMove(point);
}

// Blocking by an ally

void Monster::meetWithResistance()
{
    const bool walking = !pathEnd_ && hasAction(kStepTag);
    if (walking) {
        resumeAtCurrent_ = true;
        stopAction(kStepTag);
    }
    if (!fightsBlocker()) {
        // Only its walk is held; a skill that it is casting plays on.
        if (walking && getActionState() == ACTION_WALK) {
            idle();
        }
        return;
    }
    faceFrom(getPosition(), blocker_->getPosition());
    idle();
    every<&Monster::attackTimer>(unitConf->attackInterval);
}

void Monster::resumeBefMeet()
{
    blocker_ = nullptr;
    if (!fightsBlocker()) {
        // Held on its path, it walks on; anywhere else it goes on with what it was doing.
        if (moveAI && !pathEnd_) {
            walkOnWhenLetGo();
            if (!moveAI->arrived && getActionState() == ACTION_IDLE) {
                walk();
            }
        }
        return;
    }
    if (pathEnd_) {
        faceFrom(getPosition(), heroPosition());
        idle();
        return;
    }
    moveToNextPos();
    walk();
    cancel<&Monster::attackTimer>();
}
