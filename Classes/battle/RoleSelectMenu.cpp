/*
 * Lets the player choose the striking titan and keeps the picture in step with that choice.
 * createRoleSelectMenu lays the frames, buttons, glows and locks over the positions in
 * taitanBtnPos and hangs the strike marker on the tile map. A press reaches
 * roleSelectMenuCallBack, which reads the titan id from the button's tag, moves the glow, stores
 * the choice in UserDate and changes the marker's picture. The tutorial box and hand stay until
 * the first such press.
 */
#include "battle/RoleSelectMenu.h"

#include "interface/HintBox.h"
#include "platform/core/Format.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Stage.h"
#include "platform/tilemap/TileMap.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Menu.h"
#include "services/Depths.h"
#include "services/NodeFactory.h"
#include "services/PlayerDateCenter.h"
#include "services/PointingHand.h"
#include "services/UserDate.h"

#include <array>

using namespace platform;

namespace {

/// The titans' buttons, by titan id - 90001.
constexpr std::array<Vec2, kRoleIds.size()> taitanBtnPos{{{95, 88}, {75, 230}, {195, 195}, {230, 75}}};

// Added to a titan id to tag its glow, so the callback can find the glow from the id alone: 90002
// gives 90102.
constexpr int kGlowTagOffset = 100;
constexpr int kGlowZ = 100;
constexpr int kFrameTopZ = 2;
constexpr int kMenuZ = 1;
constexpr int kLockZ = 3;
constexpr float kGlowTurnSeconds = 0.1f;
constexpr float kGlowTurnDegrees = 10;

constexpr Vec2 kTutorialBoxPosition{200, 350};
constexpr Vec2 kTutorialHandPosition{200, 200};
constexpr float kTutorialHandScale = 0.5f;
constexpr int kTutorialZ = 100;

// Ids have to run on from ROLE_GIANT without a gap, and nothing is checked here: 90003 takes index
// 2, which is {195, 195}.
Vec2 buttonPosition(int roleId)
{
    return taitanBtnPos[static_cast<std::size_t>(roleId - ROLE_GIANT)];
}

} // namespace

std::shared_ptr<RoleSelectMenu> RoleSelectMenu::create(TileMap& tileMap)
{
    return makeNode<RoleSelectMenu>(tileMap);
}

void RoleSelectMenu::extralInit(TileMap& tileMap)
{
    createRoleSelectMenu(tileMap);
}

void RoleSelectMenu::createRoleSelectMenu(TileMap& tileMap)
{
    addChild(Sprite::create(image("common/big_btn_bg.png")), buttonPosition(ROLE_GIANT));
    addChild(Sprite::create(image("common/big_btn_top.png")), buttonPosition(ROLE_GIANT), kFrameTopZ);
    for (const int roleId : {ROLE_LAVA, ROLE_FROST, ROLE_MECH}) {
        addChild(Sprite::create(image("common/small_btn_bg.png")), buttonPosition(roleId));
        addChild(Sprite::create(image("common/small_btn_top.png")), buttonPosition(roleId), kFrameTopZ);
    }

    auto menu = Menu::create();
    for (const int roleId : kRoleIds) {
        const Picture look = frame(format("%d_0.png", roleId));
        Button* button = menu->addChild(
            Button::create({look, look, look}, [this](Button& pressed) { roleSelectMenuCallBack(pressed); }),
            buttonPosition(roleId));
        // The tag is all that tells the shared callback which titan was pressed.
        button->setTag(roleId);

        Sprite* glow = addChild(Sprite::create(frame(format("%d_tx_1.png", roleId))), buttonPosition(roleId), kGlowZ);
        glow->setTag(roleId + kGlowTagOffset);
        // The glow lies at depth 100, above the menu at depth 1, so it has to let touches through
        // to the button under it.
        glow->setPassesTouches(true);
        // Ten degrees every 0.1 s make a full turn in 3.6 s.
        glow->run(act::forever(act::rotateBy(kGlowTurnSeconds, kGlowTurnDegrees)));
        // The first glow is fixed to ROLE_GIANT, while the callback puts out the glow of the
        // current role in UserDate, so the two have to agree when the menu opens.
        glow->setVisible(roleId == ROLE_GIANT);

        if (!PlayerDateCenter::getInstance()->getPlayerRolePurchaseById(roleId)) {
            addChild(Sprite::create(image("common/lock.png")), buttonPosition(roleId), kLockZ);
            button->setEnabled(false);
        }
    }
    addChild(std::move(menu), kMenuZ);

    // A child of the map and not of this menu, so it moves and scales with the map. The menu keeps
    // only a plain pointer to it, which is good for as long as the map holds the marker.
    strikeMarker_ =
        tileMap.addChild(Sprite::create(frame("90001_touch.png")), visibleSize().center(), depth::kOverField);
    strikeMarker_->setVisible(false);

    const bool severalTitans = UserDate::getInstance()->getPurchaseRoleVec().size() >= 2;
    // The stored flag is true while the hint is still due; removeRoleSelectTutorial saves it as
    // false.
    if (severalTitans && PlayerDateCenter::getInstance()->getTutorial(TUTORIAL_ROLE_SELECT)) {
        createRoleSelectTutorial();
    }
}

void RoleSelectMenu::createRoleSelectTutorial()
{
    roleTutorialBox_ = addChild(HintBox::createSmall(TUTORIAL_ROLE_SELECT), kTutorialBoxPosition, kTutorialZ);
    roleTutorialHand_ = addChild(PointingHand::create(kTutorialHandScale), kTutorialHandPosition, kTutorialZ);
    roleTutorialPending_ = true;
}

void RoleSelectMenu::removeRoleSelectTutorial()
{
    dismiss(roleTutorialBox_);
    dismiss(roleTutorialHand_);
    PlayerDateCenter::getInstance()->saveTutorial(TUTORIAL_ROLE_SELECT, false);
    roleTutorialPending_ = false;
}

void RoleSelectMenu::roleSelectMenuCallBack(const Button& button)
{
    UserDate& party = *UserDate::getInstance();
    const int roleId = button.getTag();
    // The old glow goes out before the new one is lit, and before the current role is overwritten.
    // That way a press on the titan already selected leaves its glow on.
    getChildByTag(party.getCurrentRoleId() + kGlowTagOffset)->setVisible(false);
    getChildByTag(roleId + kGlowTagOffset)->setVisible(true);
    party.setCurrentRoleId(roleId);
    // Set on every change, so that leaving ROLE_LAVA takes the immunity away again.
    party.setTrapImmune(roleId == ROLE_LAVA);
    strikeMarker_->setPicture(frame(format("%d_touch.png", roleId)));

    // Only a hint that was shown ends the tutorial: with one titan it is still to come.
    if (roleTutorialPending_) {
        removeRoleSelectTutorial();
    }
}
