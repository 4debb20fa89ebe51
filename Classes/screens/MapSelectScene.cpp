/*
 * Builds the world map with its lands, counters and menus, and leads from there to popups or into
 * battle. extralInit loads the tables, looks at the day and then adds the parts, the daily popups
 * last. While stamina is limited, tiliUpdate regrows it each second; watchTheDay swaps the daily
 * popups when a new day begins. The notice kTotalsChanged makes updateNumbCount read the store
 * again. kEnterBattle starts a chain from tiliMove over tiliMoveCallBack to enterGameCallback,
 * which changes the scene.
 */
#include "screens/MapSelectScene.h"

#include "interface/LevelTutorial.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/draw/Graphics.h"
#include "platform/draw/Label.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Menu.h"
#include "screens/DailyBonus.h"
#include "screens/Dailyquest.h"
#include "screens/MinMapSelectLayer.h"
#include "screens/ScreenStyle.h"
#include "screens/SettingLayer.h"
#include "screens/ShopLayer.h"
#include "screens/SkillUpLayer.h"
#include "screens/TaiTaiUpLayer.h"
#include "screens/TiliAddLayer.h"
#include "services/Depths.h"
#include "services/GameData.h"
#include "services/Ids.h"
#include "services/LoginDays.h"
#include "services/NodeFactory.h"
#include "services/Notifications.h"
#include "services/PlayerDateCenter.h"
#include "services/PointingHand.h"
#include "services/SceneManager.h"
#include "services/SoundManager.h"
#include "services/Stamina.h"

#include <array>
#include <functional>

using namespace platform;

namespace {

// Offsets from the centre of the view, with land 1 at index 0.
constexpr std::array<Vec2, kLandCount> kLandFromCentre{{{-264, -146}, {216, -62}, {-155, 70}, {109, 174}}};
constexpr float kLandPlateBelow = 100;
constexpr float kLandNameBelow = 50;
constexpr int kLandLabelDepth = 20;
constexpr TextStyle kLandStars{.size = 26};
constexpr int kMapDepth = 100;
constexpr int kDailyMenuDepth = 50;
constexpr float kPlatesBelowTop = 50;
constexpr float kStarPlateX = 400;
constexpr float kCoinPlateX = 630;
constexpr float kPlusButtonPastEdge = 10;
constexpr int kShownCoinsMax = 999999;
constexpr float kSideButtonsMargin = 10;
constexpr float kTopButtonsBelowTop = 60;
constexpr float kShopButtonAboveBottom = 30;
constexpr Vec2 kSkillAboveShop{0, 150};
constexpr Vec2 kTitanAboveShop{0, 300};
constexpr Vec2 kAlertFromUpperRight{-25, -10};
constexpr float kAlertScale = 0.5f;
constexpr float kLoginButtonFromRight = 200;
constexpr float kQuestButtonBelowTop = 200;
constexpr auto kUnlimited = "无限";
constexpr float kStaminaPlateFromLeft = 10;
constexpr TextStyle kCountdown{.size = 24};
constexpr Vec2 kCountdownFromUpperLeft{120, -90};
// updateTilicon finds the plus menu by this name to hide it once stamina is unlimited.
constexpr auto kPlusMenuName = "menu";
constexpr int kSecondsPerMinute = 60;
constexpr Vec2 kFlightFromUpperLeft{50, -50};
constexpr float kFlightSeconds = 1;
constexpr float kFlightLandsAboveBottom = 150;
constexpr float kBeforeLoadingSeconds = 0.1f;
constexpr int kLastSkillIdLooked = 50020;

// The third look repeats the normal one, so these buttons need just two pictures.
Looks framesOf(std::string_view normal, std::string_view pressed)
{
    return {frame(normal), frame(pressed), frame(normal)};
}

/// The plus button at the right end of a counter plate, in a menu of its own.
Menu* addPlusButton(Sprite& plate, std::function<void()> onPlus)
{
    const Size size = plate.getContentSize();
    Menu* menu = plate.addChild(Menu::create(), {0, 0}, kMapDepth);
    auto plus =
        Button::create(framesOf("btn_add_0.png", "btn_add_1.png"), [onPlus = std::move(onPlus)](Button&) { onPlus(); });
    // The button's centre goes half its width back from the edge and 10 forward, so it sticks out
    // by 10: on a plate of 200 a button of 40 stands at 190 and ends at 210.
    const float x = size.width - plus->getContentSize().width / 2 + kPlusButtonPastEdge;
    menu->addChild(std::move(plus), {x, size.height / 2});
    return menu;
}

std::string countdownText(int minutes, int seconds)
{
    return format("%02d:%02d", minutes, seconds);
}

/// Land i > 1 opens with the first normal level of that land.
bool isLandOpen(int landId)
{
    // The first land needs no entry in the store. With five levels to a land, land 2 asks for
    // level 6 and land 3 for level 11.
    return landId == 1 || PlayerDateCenter::getInstance()->getPassLevelByMode(MODE_NORMAL, kLevelsPerLand * landId - 4);
}

// What counts is the next step for this titan: the purchase price while it isn't owned, the cost
// of a level after that. An id without a row in the table counts as not affordable.
bool isTitanAffordable(int roleId, int coins)
{
    const PlayerUintConf* row = GameData::getInstance()->getPlayerUintConfById(roleId);
    if (!row) {
        return false;
    }
    if (!PlayerDateCenter::getInstance()->getPlayerRolePurchaseById(roleId)) {
        return coins - row->price >= 0;
    }
    return coins >= TaiTaiUpLayer::levelUpCost(roleId);
}

bool isSkillAffordable(int skillId, int stars)
{
    const SkillUintConf* row = GameData::getInstance()->getSkillUintConfById(skillId);
    // A skill already bought, or one without a row, gives no reason for an alert; a price equal to
    // the stars does.
    return row && PlayerDateCenter::getInstance()->getSkillPurchaseById(skillId) == 0 && row->price <= stars;
}

} // namespace

std::shared_ptr<MapSelectScene> MapSelectScene::create()
{
    return makeNode<MapSelectScene>();
}

MapSelectScene::MapSelectScene()
{
    observe<&MapSelectScene::updateNumbCount>(notice::kTotalsChanged);
    observe<&MapSelectScene::tiliMove>(notice::kEnterBattle);
    Graphics& graphics = stage().graphics();
    // Old sheets go first, since the other order would drop the two loaded here, and extralInit
    // needs frames as soon as it builds the parts.
    graphics.dropAllSheets();
    graphics.loadSheet("worldmap/worldmap.plist");
    graphics.loadSheet("worldmap/daily.plist");
}

// The observers end with the node.
MapSelectScene::~MapSelectScene() = default;

std::int64_t MapSelectScene::getcurrTime()
{
    return stage().clock().seconds();
}

void MapSelectScene::extralInit()
{
    // The tables are loaded afresh before anything is built, because createShopBtton already looks
    // up prices through checkAlert.
    GameData::destory();
    GameData::getInstance()->loadAllConf();
    addChild(Sprite::create(image("worldmap/bg.jpg")), visibleSize().center());
    // Kept for the life of the scene: createShopBtton leaves out the skill and titan buttons while
    // it is set, so they can come with the next map at the earliest.
    firstLandHintActive = PlayerDateCenter::getInstance()->getTutorial(TUTORIAL_LAND_SELECT);
    // Comes before the daily popups, because DailyBonus takes the day of its round from the day
    // seen.
    login::seeToday();
    createMapSelectBtn();
    createTiliBtn();
    createStarIcon();
    createSettingBtton();
    createShopBtton();
    createDailyMenu();
    if (firstLandHintActive) {
        firstLandHint = addChild(LevelTutorial::createWithId(TUTORIAL_LAND_SELECT), kMapDepth);
    }
    checkDaliy();
    checkDaliyQuest();
    every<&MapSelectScene::watchTheDay>(1);
}

void MapSelectScene::watchTheDay(float)
{
    if (!login::seeToday()) {
        return;
    }
    // Yesterday's popups would claim for today: the new day's open in their place.
    const auto children = getChildren();
    // The loop goes over a copy of the list, since removing a child changes the list itself.
    for (const auto& child : children) {
        if (dynamic_cast<DailyBonus*>(child.get()) || dynamic_cast<Dailyquest*>(child.get())) {
            child->removeFromParent();
        }
    }
    checkDaliy();
    checkDaliyQuest();
}

void MapSelectScene::createMapSelectBtn()
{
    const Vec2 centre = visibleSize().center();
    for (int land = 1; land <= kLandCount; ++land) {
        const Vec2 at = centre + kLandFromCentre[land - 1];
        const Picture pressed = image(format("worldmap/map%d_2.png", land));
        // The first land is never locked, so its third look, the one for a disabled button, just
        // repeats the pressed picture.
        const Looks looks{image(format("worldmap/map%d_1.png", land)), pressed,
                          land == 1 ? pressed : image(format("worldmap/map%d_3.png", land))};
        Button* button = addChild(Button::create(looks, [this](Button& tapped) { mapSelectBtnCallBack(tapped); }), at);
        button->setTag(land);

        Sprite* plate = addChild(Sprite::create(image("worldmap/title_num_bg.png")), at - Vec2{0, kLandPlateBelow},
                                 kLandLabelDepth);
        addChild(Sprite::create(frame(format("map%d_3.png", land))), at - Vec2{0, kLandNameBelow}, kLandLabelDepth);
        const Size plateSize = plate->getContentSize();
        plate->addChild(Sprite::create(frame("star.png")), {50, plateSize.height / 2});
        const int stars = PlayerDateCenter::getInstance()->getStarByLand(land);
        plate->addChild(Label::create(format("%2d/45", stars), kLandStars),
                        {plateSize.width / 2 + 30, plateSize.height / 2 - 5});

        if (!isLandOpen(land)) {
            button->setEnabled(false);
            button->setColor(screen::kGreyed);
        }
    }
}

void MapSelectScene::mapSelectBtnCallBack(Button& button)
{
    addChild(MinMapSelectLayer::createWithTag(button.getTag()), depth::kPopup);
    // The hint is over once a land has been opened: with the flag saved as false, it doesn't
    // return with the next map.
    if (firstLandHint) {
        PlayerDateCenter::getInstance()->saveTutorial(TUTORIAL_LAND_SELECT, false);
        dismiss(firstLandHint);
    }
}

void MapSelectScene::createTiliBtn()
{
    const Size visible = visibleSize();
    auto plate = Sprite::create(frame("tili_name_bg.png"));
    const Size plateSize = plate->getContentSize();
    staminaPlate = addChild(std::move(plate),
                            {plateSize.width / 2 + kStaminaPlateFromLeft, visible.height - kPlatesBelowTop}, kMapDepth);
    staminaLabel = staminaPlate->addChild(Label::create("", screen::kCounter), plateSize.center());

    auto* progress = PlayerDateCenter::getInstance();
    // With unlimited stamina the plate gets no plus button, no countdown and no timer, so
    // regenTimerLabel stays null and later code has to test it.
    if (progress->getTiliWuxianState()) {
        staminaLabel->setText(kUnlimited);
        return;
    }
    const std::int64_t now = getcurrTime();
    // Settles the regrowth up to now. It has to come before the count is read below, or the label
    // would show the old number.
    const stamina::Regrowth regrowth = stamina::applyRegrowth(now);
    // Kept as a moment and not as a remainder, so tiliUpdate can compare it with the clock. A
    // countdown of 125 seconds gives 2 minutes and 5 seconds, shown as 02:05.
    pointDueAt = now + regrowth.countdownSeconds;
    regenMinutes = regrowth.countdownSeconds / kSecondsPerMinute;
    regenSeconds = regrowth.countdownSeconds % kSecondsPerMinute;
    const int count = progress->getTiliCount();
    staminaLabel->setText(format("%d/%d", count, stamina::STAMINA_MAX));

    addPlusButton(*staminaPlate, [this] { tiliAddCallBack(); })->setName(kPlusMenuName);

    regenTimerLabel = addChild(Label::create(countdownText(regenMinutes, regenSeconds), kCountdown),
                               Vec2{0, visible.height} + kCountdownFromUpperLeft, kMapDepth);
    // At full stamina there is nothing to wait for, so the countdown is hidden but kept for later.
    regenTimerLabel->setVisible(count < stamina::STAMINA_MAX);
    every<&MapSelectScene::tiliUpdate>(1);
}

void MapSelectScene::tiliUpdate(float)
{
    // By the wall clock, so that what grew while the loop slept or lagged behind is neither lost nor late.
    const std::int64_t now = getcurrTime();
    const std::int64_t before = pointDueAt;
    pointDueAt = stamina::applyCountdown(pointDueAt, now);
    if (pointDueAt != before) {
        updateTilicon();
    }
    // The moment a point grows shows 00:00, as the countdown's last second.
    const auto left = static_cast<int>((pointDueAt - now) % stamina::STAMINA_COUNTDOWN_SECONDS);
    regenMinutes = left / kSecondsPerMinute;
    regenSeconds = left % kSecondsPerMinute;
    // While hidden at full stamina the label is left alone; the two fields are still brought up to
    // date each second.
    if (regenTimerLabel && regenTimerLabel->isVisible()) {
        regenTimerLabel->setText(countdownText(regenMinutes, regenSeconds));
    }
}

void MapSelectScene::tiliAddCallBack()
{
    SoundManager::getInstance()->playButtonSound();
    addChild(TiliAddLayer::create(), depth::kPopup);
}

// Brings the plate in line with the store. Stamina may turn unlimited while the map is open, and
// then the plus button and countdown made by createTiliBtn have to go; if it was unlimited from
// the start, neither exists.
void MapSelectScene::updateTilicon()
{
    const auto* progress = PlayerDateCenter::getInstance();
    if (progress->getTiliWuxianState()) {
        if (Node* plus = staminaPlate->getChildByName(kPlusMenuName)) {
            plus->setVisible(false);
        }
        staminaLabel->setText(kUnlimited);
        if (regenTimerLabel) {
            regenTimerLabel->setVisible(false);
        }
        return;
    }
    const int count = progress->getTiliCount();
    staminaLabel->setText(format("%d/%d", count, stamina::STAMINA_MAX));
    if (regenTimerLabel) {
        regenTimerLabel->setVisible(count < stamina::STAMINA_MAX);
    }
}

void MapSelectScene::createStarIcon()
{
    const float y = visibleSize().height - kPlatesBelowTop;
    const auto addPlate = [this, y](std::string_view plateFrame, float x, std::function<void()> onPlus) {
        Sprite* plate = addChild(Sprite::create(frame(plateFrame)), {x, y}, kMapDepth);
        Label* label =
            plate->addChild(Label::create("", screen::kCounter), plate->getContentSize().center(), kMapDepth);
        addPlusButton(*plate, std::move(onPlus));
        return label;
    };
    starLabel = addPlate("star_name_bg.png", kStarPlateX, [this] { starAddBtnCallBack(); });
    coinLabel = addPlate("jinbi_num_bg.png", kCoinPlateX, [this] { coinAddBtnCallBack(); });
    starLabel->setText(format("%d", PlayerDateCenter::getInstance()->getStarCount()));
    showCoins();
}

void MapSelectScene::showCoins()
{
    const int coins = PlayerDateCenter::getInstance()->getJinbiCount();
    // 999999 coins are shown in full, and from 1000000 on the plate reads 999999+.
    coinLabel->setText(coins <= kShownCoinsMax ? format("%d", coins) : format("%d+", kShownCoinsMax));
}

void MapSelectScene::starAddBtnCallBack()
{
    addChild(ShopLayer::create(), depth::kPopup);
}

void MapSelectScene::coinAddBtnCallBack()
{
    addChild(ShopLayer::create(), depth::kPopup);
}

void MapSelectScene::createSettingBtton()
{
    const Size visible = visibleSize();
    Menu* menu = addChild(Menu::create(), {0, 0});
    auto button = Button::create(framesOf("btn_set_0.png", "btn_set_1.png"), [this](Button&) { settingBtnCallBack(); });
    const float x = visible.width - button->getContentSize().width / 2 - kSideButtonsMargin;
    menu->addChild(std::move(button), {x, visible.height - kTopButtonsBelowTop});
}

void MapSelectScene::settingBtnCallBack()
{
    SoundManager::getInstance()->playButtonSound();
    addChild(SettingLayer::create(), depth::kPopup);
}

void MapSelectScene::createShopBtton()
{
    // The buttons made here share shopBtnCallBack, which tells them apart by name. The stem is
    // passed to format as a C string and so has to end in a null, as the literals used below do.
    const auto makeButton = [this](std::string_view stem, std::string_view name) {
        auto button = Button::create(framesOf(format("btn_%s_0.png", stem.data()), format("btn_%s_1.png", stem.data())),
                                     [this](Button& tapped) { shopBtnCallBack(tapped); });
        button->setName(name);
        return button;
    };
    const auto addAlert = [](Button& button) {
        const Size size = button.getContentSize();
        Sprite* alert =
            button.addChild(Sprite::create(frame("tanhao.png")), Vec2{size.width, size.height} + kAlertFromUpperRight);
        alert->setScale(kAlertScale);
        alert->setVisible(false);
        return alert;
    };

    auto menu = Menu::create();
    auto shop = makeButton("shop", "shopBtn");
    const Size shopSize = shop->getContentSize();
    const Vec2 shopAt{visibleSize().width - shopSize.width / 2 - kSideButtonsMargin,
                      shopSize.height / 2 + kShopButtonAboveBottom};
    menu->addChild(std::move(shop), shopAt);

    const auto* progress = PlayerDateCenter::getInstance();
    // During the first land hint the shop stands alone. After that the titan button depends on
    // level 2 and the skill button on level 3; where one is missing, its alert stays null, which
    // checkAlert allows for.
    if (!firstLandHintActive) {
        if (progress->getPassLevelByMode(MODE_NORMAL, 3)) {
            Button* skill = menu->addChild(makeButton("skill", "skillBtn"), shopAt + kSkillAboveShop);
            if (progress->getTutorial(TUTORIAL_SKILL_BUTTON)) {
                createSkillButton(skill->getPosition());
            }
            skillAlert = addAlert(*skill);
        }
        if (progress->getPassLevelByMode(MODE_NORMAL, 2)) {
            Button* titan = menu->addChild(makeButton("taitan", "playerBtn"), shopAt + kTitanAboveShop);
            if (progress->getTutorial(TUTORIAL_TITAN_BUTTON)) {
                createTaiTanShou(titan->getPosition());
            }
            titanAlert = addAlert(*titan);
        }
    }
    addChild(std::move(menu), {0, 0});
    checkAlert();
}

// The hand is a child of the map, not of the menu. A button's position fits it all the same, as
// the menu stands at 0, 0.
void MapSelectScene::createTaiTanShou(Vec2 position)
{
    titanHand = addChild(PointingHand::create(), position, kMapDepth);
}

void MapSelectScene::createSkillButton(Vec2 position)
{
    skillHand = addChild(PointingHand::create(), position, kMapDepth);
}

void MapSelectScene::shopBtnCallBack(Button& button)
{
    SoundManager::getInstance()->playButtonSound();
    auto* progress = PlayerDateCenter::getInstance();
    const std::string& name = button.getName();
    if (name == "shopBtn") {
        addChild(ShopLayer::create(), depth::kPopup);
    } else if (name == "skillBtn") {
        addChild(SkillUpLayer::create(), depth::kPopup);
        // Opening the screen ends the tutorial: the hand goes and the flag is cleared, so the next
        // map shows none.
        if (skillHand) {
            dismiss(skillHand);
            progress->saveTutorial(TUTORIAL_SKILL_BUTTON, false);
        }
    } else if (name == "playerBtn") {
        addChild(TaiTaiUpLayer::create(), depth::kPopup);
        if (titanHand) {
            dismiss(titanHand);
            progress->saveTutorial(TUTORIAL_TITAN_BUTTON, false);
        }
    }
}

// Shows an alert on a button when there is something to buy behind it. It reads the store afresh
// on each call, so it can run after any change of totals.
void MapSelectScene::checkAlert()
{
    const auto* progress = PlayerDateCenter::getInstance();
    const int coins = progress->getJinbiCount();
    const int stars = progress->getStarCount();
    bool titanAffordable = false;
    for (const int roleId : kRoleIds) {
        if (isTitanAffordable(roleId, coins)) {
            titanAffordable = true;
            break;
        }
    }
    bool skillAffordable = false;
    // Ids are tried one after another up to the first affordable skill; gaps do no harm, as an id
    // without a row is not affordable.
    for (int skillId = SKILL_ENERGY_REGEN; skillId <= kLastSkillIdLooked && !skillAffordable; ++skillId) {
        skillAffordable = isSkillAffordable(skillId, stars);
    }
    if (titanAlert) {
        titanAlert->setVisible(titanAffordable);
    }
    if (skillAlert) {
        skillAlert->setVisible(skillAffordable);
    }
}

void MapSelectScene::createDailyMenu()
{
    const Size visible = visibleSize();
    Menu* menu = addChild(Menu::create(), {0, 0}, kDailyMenuDepth);
    const auto imagesOf = [](std::string_view stem) {
        const Picture normal = image(format("worldmap/btn_%s_0.png", stem.data()));
        return Looks{normal, image(format("worldmap/btn_%s_1.png", stem.data())), normal};
    };
    const auto onTap = [this](Button& tapped) { dailyMenuCallBack(tapped); };
    Button* login = menu->addChild(Button::create(imagesOf("dayliy"), onTap),
                                   {visible.width - kLoginButtonFromRight, visible.height - kTopButtonsBelowTop});
    login->setName("denglu");
    auto quests = Button::create(imagesOf("renwu"), onTap);
    quests->setName("renwu");
    const float questX = visible.width - quests->getContentSize().width / 2 - kSideButtonsMargin;
    menu->addChild(std::move(quests), {questX, visible.height - kQuestButtonBelowTop});
}

void MapSelectScene::dailyMenuCallBack(Button& button)
{
    if (button.getName() == "denglu") {
        addChild(DailyBonus::create(), depth::kDailyPopup);
    } else if (button.getName() == "renwu") {
        addChild(Dailyquest::create(), depth::kDailyPopup);
    }
}

void MapSelectScene::checkDaliy()
{
    // Without a taken gift the popup opens by itself, also when one was closed unclaimed and the
    // map is built again.
    if (!PlayerDateCenter::getInstance()->getDayliyLingquState()) {
        addChild(DailyBonus::create(), depth::kDailyPopup);
    }
}

void MapSelectScene::checkDaliyQuest()
{
    // The first claimable quest is enough, since the popup lists them all; the return keeps it
    // from opening once per quest.
    for (int type = QUEST_BUY_STAMINA; type <= QUEST_SHOP_PURCHASE; ++type) {
        if (Dailyquest::isClaimable(type)) {
            addChild(Dailyquest::create(), depth::kDailyPopup);
            return;
        }
    }
}

// The answer to kTotalsChanged. What can be bought depends on the totals, so the alerts are
// checked along with the numbers.
void MapSelectScene::updateNumbCount()
{
    showCoins();
    starLabel->setText(format("%d", PlayerDateCenter::getInstance()->getStarCount()));
    updateTilicon();
    checkAlert();
}

void MapSelectScene::tiliMove()
{
    // With too little stamina the map stays and offers more. This has to come before the cancel
    // below, or the watch for a new day would stop on a map that goes on.
    if (!stamina::enoughForBattle()) {
        addChild(TiliAddLayer::create(), depth::kPopup);
        return;
    }
    // The map is leaving: a new day's popup opened now would go with it unseen and close that day's round. The battle's
    // end and the next map see the day instead.
    cancel<&MapSelectScene::watchTheDay>();
    const Size visible = visibleSize();
    Sprite* flyer =
        addChild(Sprite::create(frame("tili_0.png")), Vec2{0, visible.height} + kFlightFromUpperLeft, kMapDepth);
    // The flight takes 1 second, and only then does the way to the next scene go on. The callback
    // can hold a plain pointer, because the flyer runs the action itself and is removed only by
    // that callback.
    flyer->run(act::sequence(act::moveTo(kFlightSeconds, {visible.width / 2, kFlightLandsAboveBottom}),
                             act::call([this, flyer] { tiliMoveCallBack(*flyer); })));
}

void MapSelectScene::tiliMoveCallBack(Sprite& flyer)
{
    flyer.removeFromParent();
    // Run on the scene, as the flyer has just been removed and could no longer carry the action.
    // With the wait of 0.1 seconds, loading begins about 1.1 seconds after tiliMove.
    run(act::sequence(act::delay(kBeforeLoadingSeconds), act::call([this] { enterGameCallback(); })));
}

void MapSelectScene::enterGameCallback()
{
    SceneManager::getInstance()->replaceScene(SCENE_LOADING);
}
