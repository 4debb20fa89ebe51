/*
 * Keeps a monster's hit points, its burn and its death, working on the fields of the monster that
 * owns it. Damage, heals and burn ticks all end in setHp, which starts the death at zero. Death
 * has two steps: startDeath plays the animation at once, and leaveField, called from the monster's
 * update, clears the timers, leaves the registry and drops the loot.
 */
#include "enemies/MonsterHealth.h"

#include "battle/Coin.h"
#include "battle/Item.h"
#include "battle/ItemContainer.h"
#include "battle/MonsterContainer.h"
#include "enemies/BooldEffect.h"
#include "enemies/DamageNumber.h"
#include "enemies/FensuiEffect.h"
#include "enemies/Monster.h"
#include "platform/draw/ProgressBar.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Actions.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tilemap/TileMap.h"
#include "services/AnimationManager.h"
#include "services/Depths.h"
#include "services/GameData.h"
#include "services/Ids.h"
#include "services/NodeFactory.h"
#include "services/Numbers.h"
#include "services/SoundManager.h"

#include <algorithm>
#include <cstdlib>

using namespace platform;

namespace {

constexpr float kBurnTickSeconds = 0.5f;
// Ticks fall every 0.5 seconds, so an undisturbed burn gets nine in, the last at 4.5 seconds.
constexpr float kBurnSeconds = 4.7f;

constexpr float kFlashSeconds = 0.5f;
constexpr float kFlashRiseUnits = 100;

constexpr int kBigCoinValue = 10;
constexpr int kItemChancePercent = 5;
constexpr int kStrongItemChancePercent = 20;
constexpr int kPotionId = 30001;
constexpr int kAttackBoostId = 30002;

TileMap& tiledMap()
{
    return *GameData::getInstance()->getTiledMap();
}

} // namespace

void MonsterHealth::setHp(int hp)
{
    monster_.unitConf->hp = static_cast<float>(hp);
    if (hp <= 0) {
        startDeath();
    }
}

void MonsterHealth::lose(float damage)
{
    // Fractions are cut off: 10 hit points less 0.6 leave 9, and 1 less 1.5 leaves 0, which kills.
    setHp(truncateToInt(static_cast<float>(monster_.getCurrentHp()) - damage));
}

void MonsterHealth::take(float damage, bool critical)
{
    // The loss comes first, so showHurt sees the hit points left and does not bring up the bar for
    // a killing blow.
    lose(damage);
    showHurt(truncateToInt(damage), critical);
}

void MonsterHealth::showHurt(int amount, bool critical)
{
    // Damage below one whole point shows neither number nor blood, though the hit points may still
    // drop.
    if (amount < 1) {
        return;
    }
    const Vec2 position = monster_.getPosition();
    DamageNumber::show(position, amount, "common/num_3.png", "common/num_add_3.png", critical);
    if (monster_.hpBar_ && monster_.unitConf->hp > 0) {
        monster_.hpBar_->setVisible(true);
        monster_.hpBarBg_->setVisible(true);
    }
    tiledMap().addChild(BooldEffect::create(), position, depth::kEffect);
}

void MonsterHealth::heal(int amount)
{
    // A lethal hit in this frame stands: the dead stay dead.
    if (monster_.unitConf->hp > 0) {
        // The sum is capped at the maximum: 90 of 100 healed by 30 gives 100, while the number
        // still shows 30.
        setHp(std::min(monster_.getCurrentHp() + amount, monster_.getMaxHp()));
    }
    const Vec2 position = monster_.getPosition();
    auto flash = Sprite::create(image("common/addhpeffect.png"));
    flash->setOpacity(0);
    flash->run(act::sequence(act::spawn(act::moveBy(kFlashSeconds, {0, kFlashRiseUnits}), act::fadeIn(kFlashSeconds)),
                             act::removeSelf()));
    tiledMap().addChild(std::move(flash), position, depth::kOverField);
    DamageNumber::show(position, amount, "common/num_2.png", "common/num_add_2.png");
}

void MonsterHealth::shatter()
{
    // Losing the whole maximum kills even from full health, and the effect takes the place of the
    // hidden body.
    lose(static_cast<float>(monster_.getMaxHp()));
    tiledMap().addChild(FensuiEffect::create(), monster_.getPosition(), depth::kEffect);
    monster_.setVisible(false);
}

// The death

/// The rest of the death waits for the monster's own frame, so that nothing walking the registry now loses its place.
void MonsterHealth::startDeath()
{
    // Further hits on a dying monster still lower its hit points but must not start the death
    // again.
    if (dying_) {
        return;
    }
    dying_ = true;
    // A frozen monster dies visibly.
    monster_.skeleton->setTimeScale(1);
    monster_.dead();
}

void MonsterHealth::leaveField()
{
    // Effects and timers go first, so that no burn tick or attack reaches the dying monster. The
    // drop needs the parent and position, which it still has until its fade ends.
    monster_.motion_.removeOverlay();
    dismiss(burnSprite_);
    monster_.stopAllActions();
    monster_.cancelAllTimers();
    MonsterContainer::getInstance()->removeMonster(&monster_);
    dropItem();
    dismiss(monster_.hpBarBg_);
    const int sound = monster_.unitConf->dieSoundId;
    if (sound != 0) {
        SoundManager::getInstance()->playMonsterDieSoundById(sound);
    }
}

void MonsterHealth::dropItem()
{
    Node& ground = *monster_.getParent();
    const Vec2 position = monster_.getPosition();
    const int coins = monster_.unitConf->coinDrop;
    const bool big = coins >= kBigCoinValue;
    // A drop of 40 falls as four coins worth 10, a drop of 7 as seven worth 1.
    for (int i = 0; i < (big ? coins / kBigCoinValue : coins); ++i) {
        auto coin = Coin::createWithTag(big);
        coin->setCount(big ? kBigCoinValue : 1);
        ground.addChild(std::move(coin), position)->jump();
    }

    const int roll = std::rand() % 100;
    const int chance = monster_.getStrengthen() ? kStrongItemChancePercent : kItemChancePercent;
    // One roll from 0 to 99 decides both whether and what. At a chance of 5, rolls 0 to 5 give
    // kPotionId, 6 to 10 give kAttackBoostId and the rest nothing; a strengthened monster moves
    // these limits to 20 and 40.
    if (roll > 2 * chance) {
        return;
    }
    const int kind = roll <= chance ? kPotionId : kAttackBoostId;
    Item* item = ground.addChild(Item::createWithConfg(static_cast<__ITEMTYPE__>(kind)), position);
    item->jump();
    ItemContainer::getInstance()->addItem(item);
}

// The burn

void MonsterHealth::burn()
{
    // A second burn would add another overlay, so a burning monster is left as it is.
    if (burning_) {
        return;
    }
    auto overlay = Sprite::create(frame("90002_crit_1.png"));
    overlay->setTag(Monster::kOverlayTag);
    overlay->run(
        act::forever(act::animate(AnimationManager::getInstance()->getRoleCritEffectAnimationById(ROLE_LAVA))));
    burnSprite_ = monster_.addChild(std::move(overlay));
    monster_.burnTimer = 0;
    monster_.eachFrame<&Monster::burnClock>();
    // The clock measures the burn's length and this timer deals its damage, so setting burnTimer
    // back prolongs the burn without shifting the ticks.
    monster_.every<&Monster::burnTick>(kBurnTickSeconds);
    burning_ = true;
}

void MonsterHealth::burnTick()
{
    take(monster_.burnDamage, false);
}

void MonsterHealth::burnClock(float seconds)
{
    monster_.burnTimer += seconds;
    if (monster_.burnTimer >= kBurnSeconds) {
        endBurn();
    }
}

void MonsterHealth::endBurn()
{
    // Both timers have to stop together, and clearing the flag lets the monster be set alight
    // again.
    monster_.cancel<&Monster::burnTick>();
    monster_.cancel<&Monster::burnClock>();
    dismiss(burnSprite_);
    monster_.burnTimer = 0;
    burning_ = false;
}
