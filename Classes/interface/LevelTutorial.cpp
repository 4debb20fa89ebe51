/*
 * Puts a hint box and a pointing hand at places that the tutorial id selects, measured from the
 * centre of the visible area.
 */
#include "interface/LevelTutorial.h"

#include "interface/HintBox.h"
#include "platform/scene/Stage.h"
#include "services/Ids.h"
#include "services/NodeFactory.h"
#include "services/PointingHand.h"

using namespace platform;

namespace {

struct Placement {
    Vec2 box;
    Vec2 hand;
};

Placement placementOf(int id)
{
    const Vec2 centre = visibleSize().center();
    switch (id) {
    case TUTORIAL_LAND_SELECT: return {centre + Vec2{0, 100}, centre + Vec2{-250, -120}};
    case TUTORIAL_ENTER_BATTLE: return {centre + Vec2{0, -100}, centre + Vec2{0, -250}};
    case TUTORIAL_MODE_SELECT: return {centre + Vec2{0, 200}, centre + Vec2{-340, -20}};
    // An unlisted id falls to value-initialised positions, so its box and hand are still added,
    // both at the same default point.
    default: return {};
    }
}

} // namespace

std::shared_ptr<LevelTutorial> LevelTutorial::createWithId(int id)
{
    return makeNode<LevelTutorial>(id);
}

void LevelTutorial::extralInit(int id)
{
    const Placement placement = placementOf(id);
    addChild(HintBox::createLarge(id), placement.box);
    addChild(PointingHand::create(), placement.hand);
}
