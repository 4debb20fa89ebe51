/*
 * Carries one seed from throw to hit: it picks and marks a monster, flies a fixed arc, then checks
 * the distance again before it strikes. The flower pointer serves here only as the mark that tells
 * one flower's seeds from another's.
 */
#include "enemies/JinglinghuaBullet.h"

#include "battle/MonsterContainer.h"
#include "enemies/MapUnitMissile.h"
#include "enemies/MaxHpDamage.h"
#include "enemies/Monster.h"
#include "platform/scene/Actions.h"
#include "services/NodeFactory.h"

#include <array>
#include <cmath>

using namespace platform;

namespace {

constexpr int kSeedBulletId = 20003;
constexpr float kFlightSeconds = 0.5f;
constexpr float kReach = 200;
/// Targets are looked for round a point under the seed, at the flower's body.
constexpr Vec2 kSearchOffset{0, -50};
constexpr Vec2 kFallDrop{0, -80};
constexpr std::array<Vec2, 4> kFallbackOffsets{{{50, 20}, {65, -20}, {-50, 20}, {-65, -20}}};

float arcHeight(int index)
{
    return index % 2 == 0 ? 300 : 260;
}

} // namespace

std::shared_ptr<JinglinghuaBullet> JinglinghuaBullet::create()
{
    return makeNode<JinglinghuaBullet>();
}

void JinglinghuaBullet::extralInit()
{
    addBulletSprite(*this, kSeedBulletId);
}

Monster* JinglinghuaBullet::findTagert()
{
    // The seed starts 87 above the flower, so the search circle is centred 37 above it.
    const Vec2 searchPoint = getPosition() + kSearchOffset;
    for (Monster* monster : MonsterContainer::getInstance()->getAllMonsterVec()) {
        if (!monster || distance(monster->getPosition(), searchPoint) > kReach) {
            continue;
        }
        // Only this flower's own mark rules a monster out; one marked by another flower is taken
        // over. With two monsters in reach, seeds 0 and 1 take them and seeds 2 and 3 find none.
        if (monster->getSign() && monster->getMJinglingHua() == parentNode_) {
            continue;
        }
        monster->setSign(true);
        monster->setMJinglingHua(parentNode_);
        return monster;
    }
    return nullptr;
}

void JinglinghuaBullet::MoveUp()
{
    target_ = retain(findTagert());
    const Vec2 start = getPosition();
    // The aim is fixed at the throw and does not follow the monster. Without a target, seed 2
    // lands 50 left of and 60 below its start: (-50, 20) + (0, -80).
    const Vec2 end = target_ ? target_->getPosition() : start + kFallbackOffsets.at(index_) + kFallDrop;
    run(act::sequence(highArc(kFlightSeconds, start, end, arcHeight(index_)), act::call([this] { dropCallBack(); })));
}

void JinglinghuaBullet::dropCallBack()
{
    if (target_) {
        const Vec2 gap = target_->getPosition() - getPosition();
        // The gap loses its fractions before it is measured, so (120.9, 160.9) counts as (120,
        // 160), length 200, and still hits.
        if (Vec2{std::trunc(gap.x), std::trunc(gap.y)}.length() <= kReach) {
            target_->setSign(false);
            target_->hurtTip(maxHpDamage(*target_, MaxHpStrike::Seed));
            strikeByMaxHp(*target_, MaxHpStrike::Seed);
        }
    }
    removeFromParent();
}
