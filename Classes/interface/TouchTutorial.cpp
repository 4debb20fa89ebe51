/*
 * Clears the layer before it adds a hint box and a hand, so hints never pile up.
 */
#include "interface/TouchTutorial.h"

#include "interface/HintBox.h"
#include "services/PointingHand.h"

using namespace platform;

void TouchTutorial::showTutorialById(int id, Vec2 boxPos, Vec2 handPos)
{
    removeAllChildren();
    addChild(HintBox::createLarge(id), boxPos);
    addChild(PointingHand::create(), handPos);
}
