/*
 * Gives missiles their shared flight curve and looping picture; the picture is a child, so it
 * animates on its own while the missile moves.
 */
#include "enemies/MapUnitMissile.h"

#include "platform/core/Format.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Actions.h"
#include "services/AnimationManager.h"

using namespace platform;

IntervalPtr highArc(float seconds, Vec2 from, Vec2 to, float height)
{
    // From (0, 0) to (100, 40) with height 300 the bend is (50, 320). It is a control point that
    // pulls the curve, so the flight peaks below it.
    const Vec2 bend = lerp(from, to, 0.5f) + Vec2{0, height};
    return act::bezierTo(seconds, from, bend, to);
}

void addBulletSprite(Node& missile, int bulletId)
{
    auto* sprite = missile.addChild(Sprite::create(frame(format("bullet_%d_0.png", bulletId))));
    sprite->run(act::forever(act::animate(AnimationManager::getInstance()->getBulletAnimation(bulletId))));
}
