/*
 * Puts a text on a plate and runs one chain of actions on it: rise, fade, then remove the whole
 * layer.
 */
#include "interface/Tips.h"

#include "platform/draw/Label.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Stage.h"
#include "services/NodeFactory.h"

using namespace platform;

namespace {

constexpr TextStyle kText{.size = 24, .color = {255, 255, 0}};
constexpr Vec2 kStartFromCentre{0, -200};
constexpr Vec2 kEndFromCentre{0, 100};
constexpr float kRiseSeconds = 1;
constexpr float kFadeSeconds = 1;

} // namespace

std::shared_ptr<Tips> Tips::createWithType(const char* text)
{
    return makeNode<Tips>(text);
}

void Tips::extralInit(const char* text)
{
    const Vec2 centre = visibleSize().center();
    Sprite* plate = addChild(Sprite::create(image("common/tip.png")), centre + kStartFromCentre);
    plate->addChild(Label::create(text, kText), plate->getContentSize().center());
    // From 200 below the centre to 100 above it, the plate rises 300 units in one second and fades
    // in another. The last step removes the layer itself, as removing just the plate would leave
    // an empty one behind.
    plate->run(act::sequence(act::moveTo(kRiseSeconds, centre + kEndFromCentre), act::fadeOut(kFadeSeconds),
                             act::call([this] { removeFromParent(); })));
}
