/*
 * Ties one scene to the scheduler, the input and the notifications, and registers itself as the
 * current stage. Each step delivers input before time moves on. A replaced scene is retired, not
 * destroyed on the spot.
 */
#include "platform/scene/Stage.h"

#include "platform/draw/Display.h"
#include "platform/draw/Graphics.h"
#include "platform/scene/Node.h"

#include <cassert>

namespace platform {
namespace {

Stage* currentStage = nullptr;

} // namespace

Stage& stage()
{
    assert(currentStage);
    return *currentStage;
}

Stage::Stage(Devices devices) : devices_(devices), graphics_(std::make_unique<Graphics>(devices.display, devices.files))
{
    assert(!currentStage);
    currentStage = this;
}

Stage::~Stage()
{
    // Nodes reach the scheduler through `stage()` while they are torn down, so the scene must go
    // before the pointer is cleared.
    endScene();
    currentStage = nullptr;
}

void Stage::setDesignResolution(Size design)
{
    const Size frame = display().frameSize();
    // A design height of 320 in a 1920 by 1080 frame gives a width of 568.9, rounded to 569.
    visibleSize_ = {std::round(design.height * frame.width / frame.height), design.height};
}

void Stage::replaceScene(std::shared_ptr<Node> scene)
{
    if (scene_) {
        scene_->leave();
        scheduler_.retire(std::move(scene_));
    }
    scene_ = std::move(scene);
    if (scene_) {
        scene_->enter();
    }
}

void Stage::endScene()
{
    replaceScene(nullptr);
    scheduler_.sweep();
}

void Stage::step()
{
    if (!animating_) {
        return;
    }
    input_.dispatch();
    // Nodes that input handlers removed are let go before the step; the second sweep does the same
    // for those its callbacks removed.
    scheduler_.sweep();
    scheduler_.step(frameInterval_ * timeScale_);
    scheduler_.sweep();
}

void Stage::draw(DrawList& list)
{
    if (scene_) {
        scene_->visit(list, {}, 1);
    }
}

} // namespace platform
