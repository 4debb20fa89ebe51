#pragma once

#include "platform/scene/Node.h"

#include <string_view>

namespace platform {
class TileMap;
struct MapObject;
} // namespace platform

/// The selected level's tile map, centred on the screen. Building it refills the path store from the map.
class BattleMap : public platform::Node {
public:
    static std::shared_ptr<BattleMap> create();
    void extralInit();

    /// The TMX file of a level.
    static std::string mapFile(int level);

    platform::TileMap* getTiledMap() const { return tiledMap; }

    /// Where the hero stands; (0, 0) on a map that does not say, after a line in the log.
    platform::Vec2 getPlayerPos() const { return playerPos; }

    /// Where the map puts an object, in whole units.
    static platform::Vec2 objectPos(const platform::MapObject& object);

private:
    void loadPaths() const;
    void loadPoints(const std::string& file);

    platform::TileMap* tiledMap = nullptr;
    platform::Vec2 playerPos;
};
