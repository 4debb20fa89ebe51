/*
 * Assembles a result screen from a Result that the caller supplies. showResult() adds the axes
 * before the panel, puts stars, hit points, coins and two buttons on the panel, and hands the
 * panel back for further additions. Both buttons reach the virtual menuCallBack(), where the name
 * given in createMenu() decides the next scene.
 */
#include "interface/ResultDialog.h"

#include "interface/BattleText.h"
#include "platform/core/Format.h"
#include "platform/draw/Label.h"
#include "platform/scene/Stage.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/widgets/Button.h"
#include "services/SceneManager.h"

#include <array>

using namespace platform;

namespace {

struct StarSlot {
    Vec2 position;
    float degrees;
};

constexpr std::array<StarSlot, 3> kStarSlots{{{{132, 231}, -8}, {{261, 264}, 0}, {{391, 231}, 8}}};
constexpr TextStyle kText{.size = 26, .color = kPaleText, .align = Align::Center};
constexpr Vec2 kHpPosition{261, 155};
constexpr Vec2 kCoinIconPosition{218, 102};
constexpr Vec2 kCoinsPosition{265, 103};
constexpr Vec2 kRestartPosition{75, 43};
constexpr Vec2 kLeavePosition{448, 43};

void addStars(Node& panel, int stars)
{
    for (const StarSlot& slot : kStarSlots) {
        panel.addChild(Sprite::create(image("jiesuan/win_star_bg.png")), slot.position)->setRotation(slot.degrees);
        // The socket is drawn for each slot, and a star over it while any are left: with 2, the
        // first two slots are filled and the third stays empty. Zero or less fills none, and more
        // than three fills all.
        if (stars-- > 0) {
            panel.addChild(Sprite::create(image("jiesuan/win_star.png")), slot.position)->setRotation(slot.degrees);
        }
    }
}

void addCoins(Node& panel, int coins)
{
    const Sprite* icon = panel.addChild(Sprite::create(image("jiesuan/win_coin.png")), kCoinIconPosition);
    Label* label = panel.addChild(Label::create(format("+%d", coins), kText), kCoinsPosition);

    // A long sum grows to the right instead of running into the icon.
    const float overlap = icon->getBoundingBox().maxX() - label->getBoundingBox().x;
    // With the icon's right edge at 240 and the label's left edge at 234, the label moves 6 to the
    // right, so that the two just touch.
    if (overlap > 0) {
        label->setPosition(kCoinsPosition + Vec2{overlap, 0});
    }
}

} // namespace

Sprite* ResultDialog::showResult(const Result& result)
{
    addAxes(result);
    Sprite* panel = addPanel(result.panel);
    addStars(*panel, result.stars);
    panel->addChild(Label::create(result.hpText, kText), kHpPosition);
    addCoins(*panel, result.coins);
    createMenu(*panel);
    return panel;
}

void ResultDialog::menuCallBack(Button& sender)
{
    // Any name but the restart button's leads to the map.
    SceneManager::getInstance()->replaceScene(sender.getName() == kRestart ? SCENE_BATTLE : SCENE_MAP_SELECT);
}

void ResultDialog::addAxes(const Result& result)
{
    SkeletonAnimation* axes = addChild(SkeletonAnimation::create("jiesuan/axe_eff"), visibleSize().center());
    axes->play(result.opening, false);
    // The names are captured as pointers, since the listener may run after the Result is gone; the
    // characters they point to must outlive the animation.
    axes->setCompleteListener([axes, opening = result.opening, idle = result.idle](const std::string& name) {
        if (name == opening) {
            axes->play(idle, true);
        }
    });
}

void ResultDialog::createMenu(Node& panel)
{
    const auto onClick = [this](Button& sender) { menuCallBack(sender); };
    const Looks restart{image("jiesuan/restar_btn.png"), image("jiesuan/restar_btn_1.png")};
    const Looks leave{image("jiesuan/back_btn.png"), image("jiesuan/back_btn_1.png")};
    panel.addChild(Button::create(restart, onClick), kRestartPosition)->setName(kRestart);
    panel.addChild(Button::create(leave, onClick), kLeavePosition)->setName(kLeave);
}
