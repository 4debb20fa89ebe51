/*
 * Holds the points and paths of one battle's map, filled by the load methods, and hands them out
 * by id, in turn or at random. pathServing() alone resolves an id, so getPathById() and hasPath()
 * agree on the fallback. The portal id depends on the last draw of getTransferPathByRandom().
 * Missing data gives an empty path or the point (0, 0).
 */
#include "battle/MapPath.h"

#include "platform/core/Log.h"

#include <cstdlib>

using namespace platform;

namespace {

/// The hunter path ends in the spots it shoots from.
constexpr int kHunterAttackSpots = 6;
constexpr float kLavaReach = 300;

/// An empty list answers (0, 0).
Vec2 randomOf(const PointList& points)
{
    return points.empty() ? Vec2{} : points[std::rand() % points.size()];
}

/// The next point of a side's approach, turning round at the end.
Vec2 nextInTurn(const PointList& points, int& cursor)
{
    if (points.empty()) {
        return {};
    }
    // The cursor moves before the read, so three points come out as 1, 2, 0, 1, beginning with the
    // second. A single point is repeated.
    ++cursor;
    if (cursor >= static_cast<int>(points.size())) {
        cursor = 0;
    }
    return points[cursor];
}

} // namespace

void MapPath::destory()
{
    *getInstance() = MapPath();
}

void MapPath::loadPath(PointList path)
{
    // A path's id is its index here, so the order of loading decides the ids.
    paths.push_back(std::move(path));
}

void MapPath::laodLastPos(Vec2 point, bool left)
{
    (left ? leftLast : rightLast).push_back(point);
}

void MapPath::loadLieshouPath(Vec2 point)
{
    hunterPath.push_back(point);
}

void MapPath::loadTransferPath(PointList path)
{
    transferPaths.push_back(std::move(path));
}

void MapPath::loadHuoYanPos(Vec2 point)
{
    fireSpots.push_back(point);
}

void MapPath::loadShidongPos(Vec2 point)
{
    caveSpots.push_back(point);
}

void MapPath::loadYanjiangqiuPos(Vec2 point)
{
    lavaSpots.push_back(point);
}

void MapPath::loadBossBorthPos(Vec2 point)
{
    bossBirthPos = point;
}

// The pointer leads into the stored vectors and may dangle once another path is loaded, so public
// methods hand out copies.
const PointList* MapPath::pathServing(int id) const
{
    if (id == PORTAL_PATH_ID) {
        // With no portal paths loaded, index 0 fails this test and the answer is null.
        return currentTransferIndex < std::ssize(transferPaths) ? &transferPaths[currentTransferIndex] : nullptr;
    }
    if (id >= 0 && id < std::ssize(paths)) {
        return &paths[id];
    }
    // Negative ids other than the portal's end up here too.
    return paths.empty() ? nullptr : &paths.front();
}

PointList MapPath::getPathById(int id) const
{
    // The portal id counts as known even when no portal path exists; it then yields an empty path
    // without a log line.
    if (!isPathOnMap(id)) {
        log::warning("getPathById miss!");
    }
    const PointList* path = pathServing(id);
    return path ? *path : PointList{};
}

bool MapPath::hasPath(int id) const
{
    // The fallback applies here as well: an unknown id answers true when path 0 has points.
    const PointList* path = pathServing(id);
    return path && !path->empty();
}

bool MapPath::isPathOnMap(int id) const
{
    return id == PORTAL_PATH_ID || (id >= 0 && id < std::ssize(paths));
}

PointList MapPath::getTransferPathByRandom()
{
    if (transferPaths.empty()) {
        return {};
    }
    // The choice is kept so that later lookups of PORTAL_PATH_ID get this same path, until the
    // next draw changes it for everyone.
    currentTransferIndex = std::rand() % static_cast<int>(transferPaths.size());
    return transferPaths[currentTransferIndex];
}

Vec2 MapPath::getLeftLastPos()
{
    return nextInTurn(leftLast, leftCursor);
}

Vec2 MapPath::getRightLastPos()
{
    return nextInTurn(rightLast, rightCursor);
}

Vec2 MapPath::getLieshouNextPos() const
{
    // A path of 10 points leaves indexes 0 to 3 for walking and 4 to 9 for shooting.
    const int ordinary = static_cast<int>(hunterPath.size()) - kHunterAttackSpots;
    if (ordinary <= 0) {
        // Too short to have both kinds of point: any of those it has will do.
        return randomOf(hunterPath);
    }
    return hunterPath[std::rand() % ordinary];
}

Vec2 MapPath::getLieshouAttackPos() const
{
    const int size = static_cast<int>(hunterPath.size());
    // Fewer than six points would make the start index below negative. With exactly six, all of
    // them are shooting spots.
    if (size < kHunterAttackSpots) {
        return randomOf(hunterPath);
    }
    return hunterPath[size - kHunterAttackSpots + std::rand() % kHunterAttackSpots];
}

Vec2 MapPath::getHuoYanPosByRandom() const
{
    return randomOf(fireSpots);
}

Vec2 MapPath::getShidongPosByRandom() const
{
    return randomOf(caveSpots);
}

Vec2 MapPath::getYanjingqiuPos(Vec2 centre) const
{
    // Filtering first gives each spot within reach the same chance, and randomOf() handles the
    // case where none is.
    PointList inReach;
    for (const Vec2 spot : lavaSpots) {
        if (distance(spot, centre) <= kLavaReach) {
            inReach.push_back(spot);
        }
    }
    return randomOf(inReach);
}
