#pragma once

#include "platform/scene/Node.h"

#include <optional>

namespace platform {
class SkeletonAnimation;
} // namespace platform

enum _MapSpriteState_ {
    MAPSPRITE_IDLE = 0,
    MAPSPRITE_WALK,
    MAPSPRITE_DEAD,
};

/// A critter of the battle map with its three animations: idle, a short walk, and death.
class MapSpriteBase : public platform::Node {
public:
    virtual _MapSpriteState_ getMapSpriteState() const { return mapSpriteState_.value(); }
    virtual void setMapSpriteState(_MapSpriteState_ state) { mapSpriteState_ = state; }

    /// Refuses, and changes nothing, when the critter is already in that state.
    bool changeState(_MapSpriteState_ state);

    void idle();
    void walk();
    void die();

protected:
    platform::SkeletonAnimation* skeleton_ = nullptr;

private:
    void enter(_MapSpriteState_ state, const char* animation, bool loop);

    std::optional<_MapSpriteState_> mapSpriteState_;
};
