/*
 * Hangs the posts and the three buttons on one node at the middle of the lower edge, so that
 * rotating this node swings the sign as one piece. The buttons share a callback that tells them
 * apart by node name, and each choice swings the sign out before its last step, which removes the
 * dialog or replaces the scene. Restarting and leaving first pass the coins held by UserDate on to
 * PlayerDateCenter.
 */
#include "interface/PauseLayer.h"

#include "platform/scene/Actions.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Button.h"
#include "services/NodeFactory.h"
#include "services/PlayerDateCenter.h"
#include "services/SceneManager.h"
#include "services/UserDate.h"

using namespace platform;

namespace {

constexpr auto kContinue = "contiune";
constexpr auto kRestart = "restart";
constexpr auto kLeave = "outgame";

constexpr float kStartDegrees = -90;
constexpr float kSwingInSeconds = 0.8f;
constexpr float kSwingOutDegrees = 155;
constexpr float kSwingOutSeconds = 1.2f;
constexpr float kUndimSeconds = 0.3f;

} // namespace

std::shared_ptr<PauseLayer> PauseLayer::create()
{
    return makeNode<PauseLayer>();
}

void PauseLayer::extralInit()
{
    swingRoot_ = addChild(Node::create(), Vec2{visibleSize().width / 2, 0});
    createPost();
    crateButtons();
    // Turned away first, so that the swing to 0 has an arc to cover.
    swingRoot_->setRotation(kStartDegrees);
    swingRoot_->run(act::easeElasticOut(act::rotateTo(kSwingInSeconds, 0)));
}

void PauseLayer::createPost()
{
    const Picture piece = image("common/pause_shu.png");
    // With a centred sprite, half the height less 20 puts the lowest post's foot 20 units below
    // the pivot.
    for (const float y : {piece->size.height / 2 - 20, 235.0f, 423.0f}) {
        swingRoot_->addChild(Sprite::create(piece), Vec2{0, y});
    }
    swingRoot_->addChild(Sprite::create(image("common/pause_shu_1.png")), Vec2{0, 660});
}

void PauseLayer::crateButtons()
{
    const auto add = [this](const char* name, const std::string& pictures, Vec2 position) {
        const Looks looks{image(pictures + "_0.png"), image(pictures + "_1.png")};
        auto button = Button::create(looks, [this](Button& sender) { btnCallBack(sender); });
        button->setName(name);
        buttons_.push_back(swingRoot_->addChild(std::move(button), position));
    };
    add(kContinue, "common/btn_continue", {15, 560});
    add(kRestart, "common/btn_resatrt", {-24, 375});
    add(kLeave, "common/btn_out", {13, 175});
}

void PauseLayer::btnCallBack(Button& sender)
{
    // The signs stay within reach while they swing out, but only the first press counts.
    for (Button* button : buttons_) {
        button->setEnabled(false);
    }
    if (sender.getName() == kContinue) {
        // The battle is resumed before the swing-out starts, while the dialog leaves the tree only
        // when the swing ends.
        resumeBattle();
        endAnimation(kSwingOutDegrees, [this] { removeFromParent(); });
        return;
    }
    PlayerDateCenter::getInstance()->addJinbiCount(UserDate::getInstance()->getCoin());
    // Restart swings to -155 degrees, back over the side that the sign came from; the other two go
    // on to 155.
    if (sender.getName() == kRestart) {
        endAnimation(-kSwingOutDegrees, [] { SceneManager::getInstance()->replaceScene(SCENE_BATTLE); });
    } else {
        endAnimation(kSwingOutDegrees, [] { SceneManager::getInstance()->replaceScene(SCENE_MAP_SELECT); });
    }
}

void PauseLayer::endAnimation(float degrees, std::function<void()> then)
{
    liftDimmer(kUndimSeconds);
    // A press during the swing-in would otherwise leave two rotations running on the same node.
    swingRoot_->stopAllActions();
    swingRoot_->run(
        act::sequence(act::easeElasticOut(act::rotateTo(kSwingOutSeconds, degrees)), act::call(std::move(then))));
}
