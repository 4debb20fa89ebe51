/*
 * Moves a ball in two legs, a short rise and then a straight flight, and adds the hit points on
 * arrival. Each leg starts the next from its closing callback, and the target is retained
 * throughout.
 */
#include "enemies/XueQiu.h"

#include "enemies/Monster.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Actions.h"
#include "services/NodeFactory.h"

#include <cmath>

using namespace platform;

namespace {

constexpr float kRiseSeconds = 0.5f;
constexpr float kRiseUnits = 60;
constexpr float kUnitsPerSecond = 800;

} // namespace

std::shared_ptr<XueQiu> XueQiu::createWith(Monster* target, Vec2 start, float amount)
{
    return makeNode<XueQiu>(target, start, amount);
}

void XueQiu::extralInit(Monster* target, Vec2 start, float amount)
{
    target_ = retain(target);
    start_ = start;
    amount_ = amount;
    addChild(Sprite::create(image("bullet/xueqiu.png")));
    run(act::sequence(act::moveTo(kRiseSeconds, start + Vec2{0, kRiseUnits}), act::call([this] { flyToTarget(); })));
}

void XueQiu::flyToTarget()
{
    // The ball goes where its monster stands now, and does not follow it.
    const Vec2 goal = target_ ? target_->getPosition() : getPosition();
    const float dx = std::trunc(goal.x - start_.x);
    const float dy = std::trunc(goal.y - start_.y);
    // The length is measured from the start, not from the top of the rise: offsets of 300 and 400
    // give 500 units, so 0.625 seconds. Without a target the ball waits about 0.075 seconds and
    // goes, healing nobody.
    const float seconds = std::sqrt(dx * dx + dy * dy) / kUnitsPerSecond;
    run(act::sequence(act::moveTo(seconds, goal), act::call([this] { arrive(); })));
}

void XueQiu::arrive()
{
    if (target_) {
        target_->addHp(static_cast<int>(amount_));
    }
    removeFromParent();
}
