/*
 * Flies a ball along a high arc to a landing point fixed at the throw, then swaps it for a burst
 * at that point. The ball must be placed, and its target set, before Move, which reads both once.
 */
#include "enemies/Xiaoyanqiu.h"

#include "enemies/MapUnitMissile.h"
#include "enemies/Monster.h"
#include "enemies/XiaoyanqiuExplode.h"
#include "platform/scene/Actions.h"
#include "services/Depths.h"
#include "services/NodeFactory.h"

#include <cstdlib>

using namespace platform;

namespace {

constexpr int kBallBulletId = 20007;
constexpr float kFlightSeconds = 0.6f;
constexpr float kArcHeight = 200;
/// With no target the ball falls this far beside the pool, plus up to `kMissSpread` - 1 more.
constexpr int kMissGap = 30;
constexpr int kMissSpread = 100;

/// Left or right of the pool, at its height.
Vec2 missPoint(Vec2 start)
{
    const float side = std::rand() % 2 == 0 ? -1.0f : 1.0f;
    // The remainder runs from 0 to 99, so the gap is 30 to 129: from x = 500 the ball lands at 371
    // to 470 or at 530 to 629.
    const int gap = kMissGap + std::rand() % kMissSpread;
    return {start.x + side * static_cast<float>(gap), start.y};
}

} // namespace

std::shared_ptr<Xiaoyanqiu> Xiaoyanqiu::create()
{
    return makeNode<Xiaoyanqiu>();
}

void Xiaoyanqiu::extralInit()
{
    addBulletSprite(*this, kBallBulletId);
}

void Xiaoyanqiu::setMonster(Monster* target)
{
    target_ = retain(target);
}

void Xiaoyanqiu::Move()
{
    const Vec2 start = getPosition();
    const Vec2 landingPoint = target_ ? target_->getPosition() : missPoint(start);
    run(act::sequence(highArc(kFlightSeconds, start, landingPoint, kArcHeight), act::call([this] { MoveCallBack(); })));
}

void Xiaoyanqiu::MoveCallBack()
{
    const Vec2 point = getPosition();
    // The burst joins the ball's own parent, so the point needs no conversion.
    getParent()->addChild(XiaoyanqiuExplode::createWithPos(point), point, depth::kGroundFire);
    removeFromParent();
}
