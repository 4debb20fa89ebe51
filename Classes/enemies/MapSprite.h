#pragma once

#include "enemies/MapSpriteBase.h"

namespace platform {
class ProgressBar;
class Sprite;
} // namespace platform

struct MapSpriteConf;

/// A critter that idles on the battle map and walks a few steps now and then. A tappable one gives a coin for each
/// tap while it walks; one that dies of taps gives ten coins at its death instead. It never hurts anything.
class MapSprite : public MapSpriteBase {
public:
    /// The one kind that also paces to and fro.
    static constexpr int kPacingId = 30003;

    static std::shared_ptr<MapSprite> createWithConf(MapSpriteConf conf);
    void extralInit(const MapSpriteConf& conf);

    /// The body box, in the skeleton's space.
    virtual platform::Rect getBox() const { return box_; }
    virtual void setBox(platform::Rect box) { box_ = box; }

    /// Walking: a tap now drops coins.
    virtual bool getDropCoinState() const { return dropCoinState_; }
    virtual void setDropCoinState(bool walking) { dropCoinState_ = walking; }

    /// The tap box, in tile-map space.
    platform::Rect getRect() const;

    /// One tap on a critter that dies of taps.
    void hurt();

    /// Drops the critter's coins round it.
    void dropIcon();

private:
    void update(float seconds);
    void updateTime();
    void sheep_logic();
    void buildHpBar();
    void listen();

    platform::Rect box_;
    bool dropCoinState_ = false;
    int id_ = 0;
    int coinCount_ = 1;
    bool direction_ = true;
    bool touch_ = false;
    bool touchDie_ = false;
    bool walkingLeft_ = true;
    float walkOffset_ = 0;
    float walkTimer_ = 0;
    float walkInterval_ = 0;
    platform::Sprite* hpBg_ = nullptr;
    platform::ProgressBar* hpBar_ = nullptr;
    float hp_ = 100;
    float maxHp_ = 100;
};
