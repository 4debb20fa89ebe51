#include "battle/MonsterMoveAI.h"

#include "services/NodeFactory.h"

#include <algorithm>
#include <cstdlib>

using namespace platform;

namespace {

enum MoveType { MOVE_EXACT = 1, MOVE_SCATTERED, MOVE_SCATTERED_TOO };

/// So that monsters on one path do not walk in single file.
constexpr int kScatterRange = 8;

/// A ranged monster stops up to this many points short of its end; on a portal path, one or two.
constexpr int kRangedShortfall = 4;
constexpr int kPortalShortfall = 2;

/// A lingering monster wanders among the last points of its path.
constexpr int kWanderSpan = 5;

/// Odd for +1, even for -1.
int getOne()
{
    return std::rand() % 2 == 1 ? 1 : -1;
}

} // namespace

std::shared_ptr<MonsterMoveAI> MonsterMoveAI::createWithPath(int pathId, int moveType, bool rangedEnd)
{
    return makeNode<MonsterMoveAI>(pathId, moveType, rangedEnd);
}

void MonsterMoveAI::extralInit(int id, int type, bool ranged)
{
    pathId = id;
    moveType = type;
    rangedEnd = ranged;
    path = MapPath::getInstance()->getPathById(pathId);
    pathSize = static_cast<int>(path.size());
    endIndex = pathSize;
    if (rangedEnd && pathId == PORTAL_PATH_ID) {
        endIndex = pathSize - kPortalShortfall + std::rand() % 2;
    } else if (rangedEnd) {
        endIndex = pathSize - kRangedShortfall + std::rand() % (kRangedShortfall + 1);
    }
    // A path too short to stop short of still has its first point to end on.
    endIndex = std::clamp(endIndex, std::min(1, pathSize), pathSize);
}

Vec2 MonsterMoveAI::getBorthPos() const
{
    return path.empty() ? Vec2{} : adjusted(0);
}

Vec2 MonsterMoveAI::getNextStepPos()
{
    if (!roundTrip) {
        ++stepIndex;
        if (stepIndex >= endIndex) {
            arrived = true;
            wanderIndex = pathSize - 1;
            return pointAt(endIndex - 1);
        }
        return adjusted(stepIndex);
    }
    if (!returning) {
        ++stepIndex;
        if (stepIndex >= endIndex) {
            returning = true;
            stepIndex = pathSize - 1;
        }
        return adjusted(stepIndex);
    }
    --stepIndex;
    if (stepIndex < 1) {
        stepIndex = 0;
        arrived = true;
    }
    return adjusted(stepIndex);
}

Vec2 MonsterMoveAI::getCurrentPos() const
{
    return adjusted(stepIndex);
}

Vec2 MonsterMoveAI::getLastPosByTransfer()
{
    stepIndex = endIndex;
    arrived = true;
    return pointAt(endIndex - 1);
}

Vec2 MonsterMoveAI::getRandmonPos()
{
    wanderIndex += getOne();
    if (wanderIndex >= pathSize) {
        wanderIndex -= 2;
    } else if (wanderIndex < pathSize - kWanderSpan) {
        wanderIndex += 1;
    }
    return adjusted(wanderIndex);
}

Vec2 MonsterMoveAI::adjusted(int index) const
{
    switch (moveType) {
    case MOVE_EXACT: return pointAt(index);
    case MOVE_SCATTERED:
    case MOVE_SCATTERED_TOO: return randmonPos(pointAt(index));
    default: return {};
    }
}

Vec2 MonsterMoveAI::randmonPos(Vec2 point) const
{
    // Drawn in this order, so that a seed always scatters the same way.
    const int dx = std::rand() % kScatterRange;
    const int dy = std::rand() % kScatterRange;
    const int sx = std::rand() % 2;
    const int sy = std::rand() % 2;
    return {sx == 0 ? point.x + dx : point.x - dx, sy == 0 ? point.y + dy : point.y - dy};
}

Vec2 MonsterMoveAI::pointAt(int index) const
{
    if (path.empty()) {
        return {};
    }
    return path[std::clamp(index, 0, pathSize - 1)];
}
