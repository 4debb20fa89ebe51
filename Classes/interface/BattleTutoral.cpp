/*
 * Covers the battle with a veil, six numbered notes and one button, and holds all touches until
 * that button is pressed. The press resumes the parent's children, stores the tutorial's flag and
 * removes the layer.
 */
#include "interface/BattleTutoral.h"

#include "platform/core/Format.h"
#include "platform/draw/ColorLayer.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Button.h"
#include "services/NodeFactory.h"
#include "services/PlayerDateCenter.h"
#include "services/SceneManager.h"

using namespace platform;

namespace {

constexpr Color kVeil{0, 0, 0, 180};

Picture note(int number)
{
    return image(format("tutorial/battle_tutorial_%d.png", number));
}

} // namespace

std::shared_ptr<BattleTutoral> BattleTutoral::create()
{
    return makeNode<BattleTutoral>();
}

void BattleTutoral::extralInit()
{
    swallowTouches();
    addChild(ColorLayer::create(kVeil));
    addNotes();

    const Looks ok{image("tutorial/btn_ok.png"), image("tutorial/btn_ok_1.png")};
    addChild(Button::create(ok, [this](Button&) { menuCallBack(); }), visibleSize().center());
}

void BattleTutoral::addNotes()
{
    const Size view = visibleSize();
    const auto widthOf = [](int number) { return note(number)->size.width; };
    const auto place = [this](int number, Vec2 centre) { addChild(Sprite::create(note(number)), centre); };

    // Notes 1, 3 and 6 are placed by their own width. In a view 1280 wide, a note 200 wide is
    // centred at x = 130 as note 1, leaving 30 on its left, and at x = 1080 as note 3 or 6,
    // leaving half its width on its right.
    place(1, {widthOf(1) / 2 + 30, view.height - 130});
    place(2, {view.width / 2, view.height - 130});
    place(3, {view.width - widthOf(3), view.height - 50});
    place(4, {146, 163});
    place(5, {view.width / 2, 109});
    place(6, {view.width - widthOf(6), 250});
}

void BattleTutoral::menuCallBack()
{
    // The parent is needed here, so the removal comes last.
    SceneManager::revursivelyResumeAllChildren(getParent());
    PlayerDateCenter::getInstance()->saveTutorial(TUTORIAL_BATTLE_CONTROLS, false);
    removeFromParent();
}
