/*
 * Turns one animation event into a timed volley: the event resets the counters and starts a frame
 * step, which launches arrows from the ranger's position and lists each with the battle's
 * container.
 */
#include "enemies/YouxiaMonster.h"

#include "battle/MonsterContainer.h"
#include "enemies/YouxiaBullet.h"
#include "platform/tilemap/TileMap.h"
#include "services/Depths.h"
#include "services/GameData.h"
#include "services/NodeFactory.h"

namespace {

constexpr int kVolleyArrows = 6;
constexpr float kArrowIntervalSeconds = 0.15f;

} // namespace

std::shared_ptr<YouxiaMonster> YouxiaMonster::createWithConf(const MonsterUnitConf* conf)
{
    return makeNode<YouxiaMonster>(conf);
}

void YouxiaMonster::extralInit(const MonsterUnitConf* conf)
{
    setUpElite(conf);
}

void YouxiaMonster::onAnimationEvent(const std::string& name)
{
    if (name == "att_ev2") {
        startVolley();
    } else {
        EliteMonster::onAnimationEvent(name);
    }
}

/// A new volley takes over from one still under way.
void YouxiaMonster::startVolley()
{
    // With the clock at zero, the first arrow also waits a full interval.
    arrowsFired_ = 0;
    volleySeconds_ = 0;
    eachFrame<&YouxiaMonster::volleyStep>();
}

/// One arrow a frame at most, so a long frame never skips one.
void YouxiaMonster::volleyStep(float seconds)
{
    volleySeconds_ += seconds;
    if (arrowsFired_ >= kVolleyArrows) {
        // The step ends itself on the frame after the sixth arrow.
        cancel<&YouxiaMonster::volleyStep>();
        return;
    }
    // The slack absorbs rounding: nine frames of 1/60 second may sum to a hair under 0.15 and
    // still count.
    if (volleySeconds_ + platform::kTimeSlackSeconds < kArrowIntervalSeconds) {
        return;
    }
    auto arrow = YouxiaBullet::createWithId(this, arrowsFired_);
    YouxiaBullet* flying =
        GameData::getInstance()->getTiledMap()->addChild(std::move(arrow), getPosition(), depth::kMissile);
    flying->fire();
    MonsterContainer::getInstance()->addYouxiaBullet(flying);
    ++arrowsFired_;
    // Surplus time is dropped, so after a frame of 0.5 seconds the next arrow still waits its full
    // 0.15.
    volleySeconds_ = 0;
}
