/*
 * Shows the selected level's tile map and copies its object groups into the shared path store.
 * Each group is read as a list of whole-unit points: numbered groups give walking and portal
 * paths, single groups give spots such as the hero's or the boss's. The map node has to exist
 * before anything is read, and the store is emptied before it is filled.
 */
#include "battle/BattleMap.h"

#include "battle/MapPath.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Stage.h"
#include "platform/tilemap/TileMap.h"
#include "services/NodeFactory.h"
#include "services/PlayerDateCenter.h"

using namespace platform;

namespace {

/// Walking paths are numbered from 0, portal paths too; the first missing number ends each list.
constexpr int kMaxPaths = 100;
constexpr int kMaxPortalPaths = 5;

// The points keep the order of the objects in the group. A group without objects gives an empty
// list, and the loops over it do nothing.
PointList pointsOf(const TileMap& map, std::string_view group)
{
    PointList points;
    for (const MapObject& object : map.getObjects(group)) {
        points.push_back(BattleMap::objectPos(object));
    }
    return points;
}

/// Groups "name0", "name1" … up to the first that is missing.
std::vector<PointList> numberedPaths(const TileMap& map, const char* pattern, int limit)
{
    std::vector<PointList> paths;
    // With path0, path1 and path3 in the map the result has two paths: the search ends at the
    // missing path2 and never sees path3.
    for (int number = 0; number < limit; ++number) {
        const std::string group = format(pattern, number);
        if (!map.hasGroup(group)) {
            break;
        }
        paths.push_back(pointsOf(map, group));
    }
    return paths;
}

} // namespace

std::shared_ptr<BattleMap> BattleMap::create()
{
    return makeNode<BattleMap>();
}

std::string BattleMap::mapFile(int level)
{
    return format("map/map_%d.tmx", level);
}

void BattleMap::extralInit()
{
    const std::string file = mapFile(PlayerDateCenter::getInstance()->getCurrentSelectLevel());
    auto map = TileMap::create(file);
    map->setAnchor({0.5f, 0.5f});
    tiledMap = addChild(std::move(map), visibleSize().center(), 0);

    // Must run before the first loader, so that points from an earlier map do not mix with this
    // one's.
    MapPath::destory();
    loadPaths();
    loadPoints(file);
}

Vec2 BattleMap::objectPos(const MapObject& object)
{
    // The casts cut towards zero: (12.9, 7.2) becomes (12, 7).
    return {static_cast<float>(static_cast<int>(object.position.x)),
            static_cast<float>(static_cast<int>(object.position.y))};
}

void BattleMap::loadPaths() const
{
    MapPath* store = MapPath::getInstance();
    for (PointList& path : numberedPaths(*tiledMap, "path%d", kMaxPaths)) {
        store->loadPath(std::move(path));
    }
    for (const Vec2 point : pointsOf(*tiledMap, "lieshouPath")) {
        store->loadLieshouPath(point);
    }
}

void BattleMap::loadPoints(const std::string& file)
{
    MapPath* store = MapPath::getInstance();
    const PointList heroSpots = pointsOf(*tiledMap, "PlayerPos");
    if (heroSpots.empty()) {
        log::warning(format("%s has no PlayerPos: the hero stands at (0, 0)", file.c_str()));
    }
    // If the group holds several objects, the last one wins.
    for (const Vec2 point : heroSpots) {
        playerPos = point;
    }
    for (const Vec2 point : pointsOf(*tiledMap, "danLeft")) {
        // The flag tells the sides apart: true for danLeft, false for danRight.
        store->laodLastPos(point, true);
    }
    for (const Vec2 point : pointsOf(*tiledMap, "danRight")) {
        store->laodLastPos(point, false);
    }
    for (PointList& path : numberedPaths(*tiledMap, "chuansongmen%d", kMaxPortalPaths)) {
        store->loadTransferPath(std::move(path));
    }
    for (const Vec2 point : pointsOf(*tiledMap, "huoyanPos")) {
        store->loadHuoYanPos(point);
    }
    for (const Vec2 point : pointsOf(*tiledMap, "bossPos")) {
        store->loadBossBorthPos(point);
    }
    for (const Vec2 point : pointsOf(*tiledMap, "shidongPos")) {
        store->loadShidongPos(point);
    }
    for (const Vec2 point : pointsOf(*tiledMap, "yanjiangqiuluodian")) {
        store->loadYanjiangqiuPos(point);
    }
}
