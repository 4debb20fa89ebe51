/*
 * Throws one lava ball along an arc and leaves burning ground where it lands. Move picks the
 * landing point, stores it and starts the flight; MoveCallBack is the last step of that same
 * sequence, so the fire appears exactly where the arc ended.
 */
#include "enemies/DaYanqiu.h"

#include "battle/MapPath.h"
#include "battle/MonsterContainer.h"
#include "enemies/MapUnitMissile.h"
#include "enemies/YanjiangHuoYan.h"
#include "platform/scene/Actions.h"
#include "platform/tilemap/TileMap.h"
#include "services/Depths.h"
#include "services/GameData.h"
#include "services/NodeFactory.h"

using namespace platform;

namespace {

constexpr int kBallBulletId = 20008;
constexpr float kFlightSeconds = 0.8f;
constexpr float kArcHeight = 200;

} // namespace

std::shared_ptr<DaYanqiu> DaYanqiu::create()
{
    return makeNode<DaYanqiu>();
}

void DaYanqiu::extralInit()
{
    addBulletSprite(*this, kBallBulletId);
}

// The ball must already stand at its start, since both the choice of landing point and the arc
// begin from its current position.
void DaYanqiu::Move()
{
    const Vec2 start = getPosition();
    landingPoint_ = MapPath::getInstance()->getYanjingqiuPos(start);
    run(act::sequence(highArc(kFlightSeconds, start, landingPoint_, kArcHeight),
                      act::call([this] { MoveCallBack(); })));
}

void DaYanqiu::MoveCallBack()
{
    auto* ground =
        GameData::getInstance()->getTiledMap()->addChild(YanjiangHuoYan::create(), landingPoint_, depth::kGroundMark);
    MonsterContainer::getInstance()->addYanjiangHuoYan(ground);
    removeFromParent();
}
