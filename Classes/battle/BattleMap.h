#pragma once

#include "platform/scene/Node.h"

namespace platform {
class TileMap;
}

/// The selected level's tile map, centred on the screen. Building it refills the path store from the map.
class BattleMap : public platform::Node {
public:
    static std::shared_ptr<BattleMap> create();
    void extralInit();

    platform::TileMap* getTiledMap() const { return tiledMap; }

    /// Where the hero stands; (0, 0) on a map that does not say.
    platform::Vec2 getPlayerPos() const { return playerPos; }

private:
    void loadPaths();
    void loadPoints();

    platform::TileMap* tiledMap = nullptr;
    platform::Vec2 playerPos;
};
