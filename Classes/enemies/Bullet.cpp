/*
 * Carries a monster's shot along an arc and settles its effect on landing. fire picks the aim and
 * the arc's height, and arrive runs at the end of the flight to deal damage, show sparks and, for
 * MONSTER_HEAL_CASTER, send out a healing ball. The owner's type decides most of this, so the
 * bullet holds on to its owner for the whole flight.
 */
#include "enemies/Bullet.h"

#include "battle/CalculateDamage.h"
#include "battle/MonsterContainer.h"
#include "enemies/HitEffect.h"
#include "enemies/MissileArc.h"
#include "enemies/Monster.h"
#include "enemies/XueQiu.h"
#include "platform/core/Format.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Actions.h"
#include "platform/tilemap/TileMap.h"
#include "services/AnimationManager.h"
#include "services/Depths.h"
#include "services/GameData.h"
#include "services/Ids.h"
#include "services/NodeFactory.h"
#include "services/SoundManager.h"
#include "services/UserDate.h"

using namespace platform;

namespace {

constexpr float kPhysicalArcUnits = 200;
constexpr float kBossArcUnits = 600;
constexpr int kHitSound = 3;
constexpr int kMagicSpark = 1;
constexpr int kPhysicalSpark = 2;

/// The monster furthest below its maximum, the later of equals; the owner when every one is whole.
Monster* weakestMonster(Monster* owner)
{
    Monster* weakest = owner;
    float bestRatio = 1;
    for (Monster* monster : MonsterContainer::getInstance()->getAllMonsterVec()) {
        // Also keeps the division below from dividing by zero.
        if (!monster || monster->getMaxHp() <= 0) {
            continue;
        }
        const float ratio = static_cast<float>(monster->getCurrentHp()) / static_cast<float>(monster->getMaxHp());
        // Equal counts as better, so with 30/100, 50/100 and 60/200 the third wins over the first,
        // both being 0.3. Whole monsters match the starting 1 as well, which is why the return
        // checks for it.
        if (ratio <= bestRatio) {
            bestRatio = ratio;
            weakest = monster;
        }
    }
    return bestRatio == 1 ? owner : weakest;
}

} // namespace

std::shared_ptr<Bullet> Bullet::createWithId(Monster* owner)
{
    return makeNode<Bullet>(owner);
}

void Bullet::extralInit(Monster* owner)
{
    owner_ = retain(owner);
    const int id = owner->getMonsterId();
    auto sprite = Sprite::create(frame(format("bullet_%d_0.png", id)));
    sprite->run(act::forever(act::animate(AnimationManager::getInstance()->getBulletAnimation(id))));
    addChild(std::move(sprite));
}

void Bullet::setTarget(Node* target)
{
    target_ = retain(target);
}

void Bullet::fire()
{
    // Read once at launch: a target that moves afterwards is not followed. Without a target the
    // shot goes to the player.
    const Vec2 aim = target_ ? target_->getPosition() : UserDate::getInstance()->getPlayerPos();
    float height = 0;
    // The physical type is tested first, so a physical owner gets the 200 arc even if it is the
    // portal boss; an owner that is neither keeps height 0.
    if (owner_->getWuYuanType()) {
        height = kPhysicalArcUnits;
    } else if (owner_->getMonsterId() == MONSTER_PORTAL_BOSS) {
        height = kBossArcUnits;
    }
    run(aimedArc(*this, aim, height, speed_, [this] { arrive(); }));
}

void Bullet::arrive()
{
    const float damage = CalculateDamage::getPlayerHurt(owner_.get());
    // Only a shot without a target costs the player health; one with a target just shows its
    // effects here.
    if (!target_) {
        UserDate::getInstance()->reducePlayerHp(damage);
    }
    TileMap& map = *GameData::getInstance()->getTiledMap();
    const Vec2 position = getPosition();
    const auto spark = [&](int id) {
        SoundManager::getInstance()->playHitSoundById(kHitSound);
        map.addChild(HitEffect::createWithId(id), position, depth::kEffect);
    };
    // Two separate tests, so an owner of both types gives both sparks, each with its sound.
    if (owner_->getMoYuanType()) {
        spark(kMagicSpark);
    }
    if (owner_->getWuYuanType()) {
        spark(kPhysicalSpark);
    }
    if (owner_->getMonsterId() == MONSTER_HEAL_CASTER) {
        Monster* patient = weakestMonster(owner_.get());
        // The ball starts where the bullet landed and carries the owner's attack value to the
        // weakest monster, which may be the owner itself.
        map.addChild(XueQiu::createWith(patient, position, owner_->getAttackH()), position, depth::kHealBall);
    }
    // Comes last, because removal can destroy the bullet and the steps above still use its
    // members.
    removeFromParent();
}
