/*
 * Builds the settings panel, hung from two chains, and keeps the music and sound switches in step
 * with the player's saved settings. `extralInit` has to set `panel` first, because the builders of
 * the switches and of the close button add to it. A tap on either switch reaches `menucallBack`,
 * which tells them apart by tag, saves the opposite of the stored setting and passes the change to
 * the sound manager.
 */
#include "screens/SettingLayer.h"

#include "platform/draw/Sprite.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Toggle.h"
#include "services/NodeFactory.h"
#include "services/PlayerDateCenter.h"
#include "services/SoundManager.h"

using namespace platform;

namespace {

enum SwitchTag { TAG_MUSIC = 1, TAG_SOUND };

constexpr float kChainsFromMiddle = 150;
constexpr Vec2 kMusicSwitchAt{420, 190};
constexpr Vec2 kSoundSwitchAt{165, 190};
constexpr int kSwitchesDepth = 1;
constexpr Vec2 kCloseFromUpperRight{60, -10};

} // namespace

std::shared_ptr<SettingLayer> SettingLayer::create()
{
    return makeNode<SettingLayer>();
}

void SettingLayer::extralInit()
{
    const Size visible = visibleSize();
    addDimmer();

    panel = addChild(Sprite::create(image("worldmap/stting_bg.png")), 0);
    setSlider(panel, {visible.width / 2, visible.height}, visible.center());
    const float middle = panel->getContentSize().width / 2;
    hangChain(*panel, middle - kChainsFromMiddle);
    hangChain(*panel, middle + kChainsFromMiddle);
    addTitle(*panel, middle, "stting_title.png");
    createMenu();
    createCancleBtton();
    slideIn();
}

void SettingLayer::createMenu()
{
    const auto* progress = PlayerDateCenter::getInstance();
    Menu* menu = panel->addChild(Menu::create(), {0, 0}, kSwitchesDepth);
    const auto onTurn = [this](Toggle& toggle) { menucallBack(toggle); };
    Toggle* music =
        menu->addChild(Toggle::create(toggleLooks("btn_music_off.png", "btn_music_on.png"), onTurn), kMusicSwitchAt);
    music->setTag(TAG_MUSIC);
    // Look 0 is off and look 1 is on. The starting look has to match the saved setting, since
    // `menucallBack` flips the stored value without asking the switch which look it shows.
    music->setSelectedIndex(progress->getMusic() ? 1 : 0);
    Toggle* sound =
        menu->addChild(Toggle::create(toggleLooks("btn_sound_off.png", "btn_sound_on.png"), onTurn), kSoundSwitchAt);
    sound->setTag(TAG_SOUND);
    sound->setSelectedIndex(progress->getSound() ? 1 : 0);
}

void SettingLayer::createCancleBtton()
{
    Button* close = addCloseButton(*panel, 0, [this] { cancleCallBack(); });
    const Size button = close->getContentSize();
    const Size page = panel->getContentSize();
    // With a page 800 wide and a button 100 wide, x is 800 - 100 + 60 = 760.
    close->setPosition(
        {page.width - button.width + kCloseFromUpperRight.x, page.height - button.height / 2 + kCloseFromUpperRight.y});
}

void SettingLayer::menucallBack(Toggle& toggle)
{
    auto* progress = PlayerDateCenter::getInstance();
    auto* sound = SoundManager::getInstance();
    if (toggle.getTag() == TAG_MUSIC) {
        const bool wasOn = progress->getMusic();
        progress->saveMusic(!wasOn);
        if (wasOn) {
            sound->stopMuisc();
        } else {
            sound->playMenuBgSound();
        }
        return;
    }
    // Switching the effects on just saves the setting, while switching the music on also starts
    // the menu track.
    const bool wasOn = progress->getSound();
    progress->saveSound(!wasOn);
    if (wasOn) {
        sound->stopSound();
    }
}

void SettingLayer::cancleCallBack()
{
    close(true);
}
