/*
 * Stacks a background, a title picture and a figure around the centre of the visible area, then
 * adds the start button. A tap on it plays the click and has SceneManager replace this scene with
 * the map select.
 */
#include "screens/MenuScene.h"

#include "platform/draw/Sprite.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Menu.h"
#include "services/NodeFactory.h"
#include "services/SceneManager.h"
#include "services/SoundManager.h"

using namespace platform;

namespace {

constexpr float kHeroRightOfCentre = 100;
// Measured from the lower right corner, so the button keeps its distance to that corner when the
// width changes: 960 wide puts it at {775, 165}.
constexpr Vec2 kStartFromLowerRight{-185, 165};

} // namespace

std::shared_ptr<MenuScene> MenuScene::create()
{
    return makeNode<MenuScene>();
}

void MenuScene::extralInit()
{
    const Size visible = visibleSize();
    const Vec2 centre = visible.center();
    addChild(Sprite::create(image("newUI/menu_bg.jpg")), centre);
    addChild(Sprite::create(image("newUI/menu_tit1.png")), centre);
    addChild(Sprite::create(image("newUI/menu_role.png")), centre + Vec2{kHeroRightOfCentre, 0});

    const Looks looks{image("newUI/btn_start_0.png"), image("newUI/btn_start_1.png"), image("newUI/btn_start_2.png")};
    Menu* menu = addChild(Menu::create(), {0, 0});
    menu->addChild(Button::create(looks, [this](Button&) { menuCallBack(); }),
                   Vec2{visible.width, 0} + kStartFromLowerRight);
}

void MenuScene::menuCallBack()
{
    SoundManager::getInstance()->playButtonSound();
    SceneManager::getInstance()->replaceScene(SCENE_MAP_SELECT);
}
