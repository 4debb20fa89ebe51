/*
 * Builds the popup book of one land, in which a mode and a level are picked for battle. Choosing a
 * mode rebuilds the level icons, and building the icons selects one of them, which swaps the
 * preview picture and the texts. selectedMode and selectedLevel are the state these steps share,
 * and enterBattleCallBack saves both before it sends its notice. extralInit has to create miniMap
 * before the mode toggles, since setting the initial mode already draws onto it.
 */
#include "screens/MinMapSelectLayer.h"

#include "interface/LevelTutorial.h"
#include "interface/Tips.h"
#include "platform/core/Format.h"
#include "platform/draw/Graphics.h"
#include "platform/draw/Label.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Toggle.h"
#include "screens/ScreenStyle.h"
#include "services/NodeFactory.h"
#include "services/Notifications.h"
#include "services/PlayerDateCenter.h"
#include "services/SoundManager.h"
#include "services/TextFactory.h"

using namespace platform;

namespace {

constexpr auto kSheet = "worldmap/minimap.plist";
constexpr auto kTexts = "config/mapinfo.xml";

/// Every land lays its five levels out alike.
constexpr std::array<Vec2, kLevelsPerLand> kIconPositions{{{110, 147}, {213, 96}, {320, 174}, {432, 96}, {540, 174}}};

// Indexed by mode less one, like kModeToggleY and modeToggles, so the three arrays must keep the
// same order.
constexpr std::array<const char*, 3> kModeStems{"normal", "difficult", "hell"};
constexpr std::array<float, 3> kModeToggleY{430, 275, 125};
constexpr float kModeToggleX = 95;
constexpr Vec2 kCloseOffset{60, 40};
constexpr float kMiniMapPastSeam = 60;
constexpr float kMiniMapBelowMiddle = 20;
constexpr Vec2 kStarsFromIcon{-60, -75};
constexpr int kStarsDepth = 2;
constexpr int kLightDepth = -1;
constexpr std::array<Vec2, 3> kStarSlots{{{25, 25}, {55, 20}, {85, 25}}};
constexpr std::array<float, 3> kStarSlotTurn{8, 0, -8};
constexpr float kLightBelowIcon = 30;
constexpr float kSelectedLightBelowIcon = 25;
// 20 degrees in 0.2 seconds makes 100 degrees a second, a full turn every 3.6 seconds.
constexpr float kLightTurnDegrees = 20;
constexpr float kLightTurnSeconds = 0.2f;
constexpr Vec2 kPreviewAt{154, 330};
constexpr Vec2 kTitleAt{460, 390};
constexpr Vec2 kInfoAt{470, 310};
constexpr Vec2 kModeNoteAt{220, 279};
constexpr int kModeNoteDepth = 100;
constexpr TextStyle kTitle{.size = 33, .color = screen::kInk, .align = Align::Center};
constexpr TextStyle kInfo{.size = 24, .color = screen::kInk, .wrapWidth = 300};
constexpr TextStyle kModeNote{.size = 25, .color = {0, 38, 134}, .align = Align::Center};
constexpr TextStyle kEnterCaption{.size = 33, .outline = 1, .outlineColor = screen::kInk};
constexpr auto kLockedMode = "该模式还没解锁！";

// Level ids run on across the lands while positions start again at 1: land 2, position 3 gives (2
// - 1) * 5 + 3 = 8.
int levelIdOf(int landId, int position)
{
    return (landId - 1) * kLevelsPerLand + position;
}

// Undoes levelIdOf as far as the position: level 8 gives 7 % 5 = 2, the third slot, {320, 174}.
Vec2 iconPosition(int levelId)
{
    return kIconPositions[(levelId - 1) % kLevelsPerLand];
}

// Puts a background in each of the three slots and a star over the first ones: with 2 stars, slots
// 0 and 1 are filled and slot 2 stays empty. Star and background share the slot's tilt so that
// they line up.
void addStars(Node& group, int stars)
{
    for (int slot = 0; slot < static_cast<int>(kStarSlots.size()); ++slot) {
        Sprite* background = group.addChild(Sprite::create(frame("starbg.png")), kStarSlots[slot]);
        background->setRotation(kStarSlotTurn[slot]);
        if (slot < stars) {
            group.addChild(Sprite::create(frame("star2.png")), kStarSlots[slot])->setRotation(kStarSlotTurn[slot]);
        }
    }
}

} // namespace

std::shared_ptr<MinMapSelectLayer> MinMapSelectLayer::createWithTag(int landId)
{
    return makeNode<MinMapSelectLayer>(landId);
}

// The texts and the sheet are loaded here because extralInit already asks for frames and level
// texts while it builds the book.
MinMapSelectLayer::MinMapSelectLayer()
{
    TextFactory::getInstance()->loadXML(kTexts);
    stage().graphics().loadSheet(kSheet);
}

MinMapSelectLayer::~MinMapSelectLayer()
{
    stage().graphics().dropSheet(kSheet);
}

// The land is stored first, as the title frame and the level ids are worked out from it. The
// slide-in comes last, once the book is complete.
void MinMapSelectLayer::extralInit(int land)
{
    landId = land;
    const Pages pages = buildBook("worldmap/renwu_bg.png", format("map%d_3.png", landId));
    const Size pageSize = pages.left->getContentSize();
    miniMap = pages.left->addChild(Sprite::create(image("worldmap/minimap_bg.png")),
                                   {pageSize.width + kMiniMapPastSeam, pageSize.height / 2 - kMiniMapBelowMiddle});
    createModelButton(*pages.left);
    createIconButton();
    createEnterBattleButton(*pages.left);
    if (PlayerDateCenter::getInstance()->getTutorial(TUTORIAL_ENTER_BATTLE)) {
        enterHint = addOverBook(LevelTutorial::createWithId(TUTORIAL_ENTER_BATTLE));
    }
    slideIn();
}

void MinMapSelectLayer::createModelButton(Sprite& page)
{
    Menu* menu = page.addChild(Menu::create(), {0, 0});
    for (int i = 0; i < static_cast<int>(modeToggles.size()); ++i) {
        modeToggles[i] = menu->addChild(
            Toggle::create(toggleLooks(format("btn_%s_0.png", kModeStems[i]), format("btn_%s_1.png", kModeStems[i])),
                           [this](Toggle& tapped) { modelButtonCallBack(tapped); }),
            {kModeToggleX, kModeToggleY[i]});
    }
    // The cross belongs to the left page's menu but sits at the far side of the book: twice the
    // page width is the right page's outer edge, counted from the left page's origin.
    auto close = Button::create(closeLooks(), [this](Button&) { cancleButtonCallBack(); });
    close->setAnchor({0, 0.5f});
    const Size pageSize = page.getContentSize();
    const Size item = close->getContentSize();
    menu->addChild(std::move(close), {2 * pageSize.width - 1.5f * item.width + kCloseOffset.x,
                                      pageSize.height - item.height + kCloseOffset.y});

    auto* progress = PlayerDateCenter::getInstance();
    // Modes count from 1 and the array from 0, so a saved mode 2 picks modeToggles[1]. The saved
    // mode has to lie within 1 to 3.
    Toggle* initial = modeToggles[progress->getCurrentSelectMode() - 1];
    initial->setSelectedIndex(1);
    // Run by hand so that the icons, preview and texts match the saved mode from the start;
    // firstModeSelect keeps this call from playing the mode click.
    modelButtonCallBack(*initial);
    // The hint is created after the initial selection, so a saved difficult mode does not dismiss
    // it at once. It goes when difficult is chosen afterwards.
    if (progress->getPassLevelByMode(MODE_NORMAL, 4) && progress->getTutorial(TUTORIAL_MODE_SELECT)) {
        modeHint = addOverBook(LevelTutorial::createWithId(TUTORIAL_MODE_SELECT));
    }
}

// Makes the three toggles act as one group: the given one is set to on and the others to off.
// Setting the given one too keeps it lit when it was already the chosen mode.
void MinMapSelectLayer::modelButtonCallBack(Button& toggle)
{
    if (!firstModeSelect) {
        SoundManager::getInstance()->playButtonSound();
    }
    firstModeSelect = false;
    for (int i = 0; i < static_cast<int>(modeToggles.size()); ++i) {
        if (modeToggles[i] != &toggle) {
            modeToggles[i]->setSelectedIndex(0);
            continue;
        }
        modeToggles[i]->setSelectedIndex(1);
        selectedMode = i + 1;
        if (selectedMode == MODE_DIFFICULT && modeHint) {
            dismiss(modeHint);
            PlayerDateCenter::getInstance()->saveTutorial(TUTORIAL_MODE_SELECT, false);
        }
    }
    // Open levels and stars differ by mode, so the icons are rebuilt, after selectedMode is set
    // because they are looked up with it.
    createIconButton();
}

void MinMapSelectLayer::createIconButton()
{
    dismiss(iconLayer);
    // The light is a child of the layer just dismissed, so its old pointer must not be used again.
    selectionLight = nullptr;
    iconLayer = miniMap->addChild(Node::create(), {0, 0}, 1);
    Menu* icons = iconLayer->addChild(Menu::create(), {0, 0});

    const auto* progress = PlayerDateCenter::getInstance();
    std::array<Button*, kLevelsPerLand> buttons{};
    int openCount = 0;
    for (int position = 1; position <= kLevelsPerLand; ++position) {
        const int levelId = levelIdOf(landId, position);
        const Picture shown = frame(format("btn_icon_%d_1.png", levelId));
        Button* icon = icons->addChild(Button::create({shown, shown, frame(format("btn_icon_%d_0.png", levelId))},
                                                      [this](Button& tapped) { iconButtonCallBac(tapped); }),
                                       iconPosition(levelId));
        // The tag carries the level id to iconButtonCallBac, which has no other way to tell the
        // icons apart.
        icon->setTag(levelId);
        buttons[position - 1] = icon;
        if (progress->getPassLevelByMode(selectedMode, levelId)) {
            ++openCount;
            Node* group = iconLayer->addChild(Node::create(), icon->getPosition() + kStarsFromIcon, kStarsDepth);
            addStars(*group, progress->getStarCountByMode(selectedMode, levelId));
        } else {
            icon->setEnabled(false);
        }
    }

    // Picks the last open level, counting on open levels coming first: 3 open gives buttons[2].
    // With none open the first button stands in, which keeps the index from becoming -1.
    Button* target = buttons[std::max(openCount, 1) - 1];
    selectionLight = iconLayer->addChild(Sprite::create(frame("light_effect.png")),
                                         target->getPosition() - Vec2{0, kLightBelowIcon}, kLightDepth);
    selectionLight->setName("light");
    selectionLight->run(act::forever(act::rotateBy(kLightTurnSeconds, kLightTurnDegrees)));
    // With no level open the light stays hidden, yet the first level is still selected below, so
    // the preview and texts have something to show.
    selectionLight->setVisible(openCount > 0);
    iconButtonCallBac(*target);
}

void MinMapSelectLayer::iconButtonCallBac(Button& icon)
{
    if (!firstIconSelect) {
        SoundManager::getInstance()->playButtonSound();
    }
    firstIconSelect = false;
    selectedLevel = icon.getTag();
    if (selectionLight->isVisible()) {
        selectionLight->setPosition(icon.getPosition() - Vec2{0, kSelectedLightBelowIcon});
    }
    createMiniMap(selectedLevel);
}

// Replaces the picture for every selection but creates the three labels just once. They hang on
// miniMap, not on iconLayer, so they outlive a rebuild of the icons and later calls only change
// their text. Level 8 in mode 2 reads map_8_title, map_8_info and map_8_mode_2.
void MinMapSelectLayer::createMiniMap(int levelId)
{
    dismiss(levelPreview);
    levelPreview = miniMap->addChild(Sprite::create(frame(format("map-%d.jpg", levelId))), kPreviewAt);

    const TextFactory* texts = TextFactory::getInstance();
    const char* title = texts->getText(format("map_%d_title", levelId));
    const char* info = texts->getText(format("map_%d_info", levelId));
    const char* note = texts->getText(format("map_%d_mode_%d", levelId, selectedMode));
    if (!levelTitleLabel) {
        levelTitleLabel = miniMap->addChild(Label::create(title, kTitle), kTitleAt);
        levelInfoLabel = miniMap->addChild(Label::create(info, kInfo), kInfoAt);
        modeInfoLabel = miniMap->addChild(Label::create(note, kModeNote), kModeNoteAt, kModeNoteDepth);
        return;
    }
    levelTitleLabel->setText(title);
    levelInfoLabel->setText(info);
    modeInfoLabel->setText(note);
}

void MinMapSelectLayer::createEnterBattleButton(Sprite& page)
{
    Menu* menu = page.addChild(Menu::create(), {0, 0});
    auto enter = Button::create({frame("btn_start_0.png"), frame("btn_start_1.png"), frame("btn_start_0.png")},
                                [this](Button&) { enterBattleCallBack(); });
    const Size item = enter->getContentSize();
    enter->addChild(Label::create("进入游戏", kEnterCaption), item.center());
    // The page's width is the seam between the two pages, so the button sits in the middle of the
    // open book.
    menu->addChild(std::move(enter), {page.getContentSize().width, item.height / 4});
}

void MinMapSelectLayer::enterBattleCallBack()
{
    SoundManager::getInstance()->playButtonSound();
    auto* progress = PlayerDateCenter::getInstance();
    const bool open = progress->getPassLevelByMode(selectedMode, selectedLevel);
    // The hint counts as seen after the first tap, even if the level turns out to be locked.
    if (enterHint) {
        progress->saveTutorial(TUTORIAL_ENTER_BATTLE, false);
        dismiss(enterHint);
    }
    // A locked level can be the selected one when the mode has no open level at all. It ends in a
    // message, and the saved level and mode stay as they were.
    if (!open) {
        addOverBook(Tips::createWithType(kLockedMode));
        return;
    }
    progress->saveCurrentSelectLevel(selectedLevel);
    progress->saveCurrentSelectMode(selectedMode);
    notify(notice::kEnterBattle);
}

void MinMapSelectLayer::cancleButtonCallBack()
{
    close(true);
}
