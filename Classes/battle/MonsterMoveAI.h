#pragma once

#include "battle/MapPath.h"
#include "platform/scene/Node.h"

/// The cursor that a monster carries over its own copy of a map path: where it is born, where it walks next, when it
/// has arrived and where it lingers then. It moves nothing itself.
class MonsterMoveAI : public platform::Node {
public:
    /// A ranged walker stops a few points short of the end.
    static std::shared_ptr<MonsterMoveAI> createWithPath(int pathId, int moveType, bool rangedEnd);
    void extralInit(int pathId, int moveType, bool rangedEnd);

    platform::Vec2 getBorthPos() const;
    platform::Vec2 getNextStepPos();

    /// The waypoint being walked to, so that an interrupted step can be taken up again.
    platform::Vec2 getCurrentPos() const;

    /// Skips to the end of the walk.
    platform::Vec2 getLastPosByTransfer();

    /// Once arrived: one of the last five points, next to the one before.
    platform::Vec2 getRandmonPos();

    /// The walk has reached its end; it never starts again.
    bool arrived = false;

    /// Out to the end and back to the start.
    bool roundTrip = false;

private:
    platform::Vec2 adjusted(int index) const;
    platform::Vec2 randmonPos(platform::Vec2 point) const;
    platform::Vec2 pointAt(int index) const;

    int pathSize = 0;
    int endIndex = 0;
    bool rangedEnd = false;
    bool returning = false;
    int wanderIndex = 0;
    PointList path;
    int stepIndex = 0;
    int pathId = 0;
    int moveType = 0;
};
