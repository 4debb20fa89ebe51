#pragma once

#include "platform/core/Geometry.h"
#include "services/Singleton.h"

#include <vector>

using PointList = std::vector<platform::Vec2>;

/// The path id that stands for the portal path chosen last.
inline constexpr int PORTAL_PATH_ID = -2;

/// The running battle's walking paths and named spots, read from its tile map, with the small rules that pick among
/// them. Every answer is a copy.
class MapPath : public Singleton<MapPath> {
public:
    /// Forgets the last battle's map: the next `getInstance()` is empty, with its cursors at 0.
    static void destory();

    void loadPath(PointList path);
    void laodLastPos(platform::Vec2 point, bool left);
    void loadLieshouPath(platform::Vec2 point);
    void loadTransferPath(PointList path);
    void loadHuoYanPos(platform::Vec2 point);
    void loadShidongPos(platform::Vec2 point);
    void loadYanjiangqiuPos(platform::Vec2 point);
    void loadBossBorthPos(platform::Vec2 point);

    /// An id past the last path gets path 0, after a line in the log.
    PointList getPathById(int id) const;

    /// Whether the path that serves the id has points to walk.
    bool hasPath(int id) const;

    /// Whether the id is one of the map's own paths, or stands for the portal path.
    bool isPathOnMap(int id) const;

    PointList getTransferPathByRandom();

    /// The next point of the side's final approach, in turn, shared by every monster.
    platform::Vec2 getLeftLastPos();
    platform::Vec2 getRightLastPos();

    /// A point of the hunter path before its last six, which are the spots it shoots from.
    platform::Vec2 getLieshouNextPos() const;
    platform::Vec2 getLieshouAttackPos() const;

    platform::Vec2 getHuoYanPosByRandom() const;
    platform::Vec2 getShidongPosByRandom() const;
    platform::Vec2 getBossBorthPos() const { return bossBirthPos; }

    /// A lava spot within reach of the centre, or (0, 0) if there is none.
    platform::Vec2 getYanjingqiuPos(platform::Vec2 centre) const;

private:
    /// The path that answers for the id: path 0 for an id past the last; null when there is none.
    const PointList* pathServing(int id) const;

    int leftCursor = 0;
    int rightCursor = 0;
    std::vector<PointList> paths;
    PointList leftLast;
    PointList rightLast;
    PointList hunterPath;
    std::vector<PointList> transferPaths;
    PointList fireSpots;
    PointList caveSpots;
    platform::Vec2 bossBirthPos;
    int currentTransferIndex = 0;
    PointList lavaSpots;
};
