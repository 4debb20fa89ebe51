/*
 * Lists the titans on one side and shows the selected one on the other, with its figures, its
 * skeleton and a button that either buys it or raises its level for coins. Selecting an entry goes
 * through `headButtonCallBack`, which swaps the mark and the skeleton, lets `showOwned` choose the
 * button and then has `updateInfo` fill in the figures. A press on either button lands in
 * `upBttonCallBack`, which tells them apart by name and reads the titan from the tag. After a
 * purchase the same two methods bring the page up to date.
 */
#include "screens/TaiTaiUpLayer.h"

#include "platform/core/Format.h"
#include "platform/draw/Graphics.h"
#include "platform/draw/Label.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Stage.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Menu.h"
#include "screens/Purchase.h"
#include "screens/ScreenStyle.h"
#include "services/GameData.h"
#include "services/Ids.h"
#include "services/NodeFactory.h"
#include "services/Numbers.h"
#include "services/PlayerDateCenter.h"
#include "services/PointingHand.h"
#include "services/SoundManager.h"
#include "services/TitanFormulas.h"

#include <array>

using namespace platform;

namespace {

constexpr auto kSheet = "worldmap/roleup.plist";

// The fixed texts of a titan and its place in the list, where `slot` 0 is the top row.
struct Titan {
    int slot;
    const char* roleName;
    const char* roleDes;
    const char* roleXiaohao;
};

// Ordered by role id, since `indexOf` finds the entry, while `slot` sets the order on screen. The
// second entry has slot 2 and so stands third in the list.
constexpr std::array<Titan, 4> kTitans{{
    {0, "绿巨人", "输出稳定的万金油，\n蓄力越久攻击越强。", "能量消耗：100"},
    {2, "熔岩巨兽", "生成持续的火焰，燃\n烧每一个经过的敌人", "能量消耗：300"},
    {1, "冰霜守卫", "冻结大范围敌人，\n对BOSS造成减速。", "能量消耗：200"},
    {3, "机械终结者", "强大的爆发力，很大\n几率瞬间粉碎敌人。", "能量消耗：400"},
}};

constexpr Color kEntryText = screen::kButtonText;
constexpr TextStyle kEntryLabel{.size = 28, .color = kEntryText, .outline = 1, .outlineColor = screen::kInk};
constexpr TextStyle kHeading{.size = 28, .color = screen::kInk};
constexpr TextStyle kFigure{.size = 24, .color = screen::kInk};
constexpr TextStyle kIncrease{.size = 24, .color = {0, 255, 0}, .outline = 1, .outlineColor = screen::kInk};
constexpr TextStyle kEnergy{.size = 24, .color = {53, 210, 255}, .outline = 1, .outlineColor = screen::kInk};
constexpr float kFirstEntryBelowTop = 160;
constexpr float kEntryGap = 10;
constexpr float kEntryRightOfMiddle = 40;
constexpr int kEntryFrontDepth = 2;
constexpr Vec2 kPanelPastSeam{130, -30};
constexpr Vec2 kButtonsAt{675, 101};
constexpr int kButtonsDepth = 1;
constexpr float kSkeletonScale = 0.5f;
constexpr Vec2 kSkeletonFromMiddle{-100, -100};
// Turns a rate into a percentage: 0.15 is shown as "15.0 %".
constexpr float kCritPercent = 100;

// Needs consecutive role ids starting at ROLE_GIANT. The result indexes both `kTitans` and
// `headLevelLabels`.
int indexOf(int roleId)
{
    return roleId - ROLE_GIANT;
}

// Anchored at the middle of its left edge, so a figure grows to the right as it gains digits and
// stays clear of what stands before it.
Label* figureLabel(Node& page, std::string_view text, const TextStyle& style, Vec2 at, int z = 0)
{
    Label* label = page.addChild(Label::create(text, style), at, z);
    label->setAnchor({0, 0.5f});
    return label;
}

void colourEntry(Node& entry, Color colour)
{
    // These have to match the names that `createHeadButton` gives the two labels, spelling
    // included. A name that is not found is passed over.
    for (const char* name : {"name", "lable"}) {
        if (Node* label = entry.getChildByName(name)) {
            label->setColor(colour);
        }
    }
}

// `caption` is the frame of a picture with the lettering, not a text. Both action buttons are put
// at the same spot, so just one may be visible at a time, which `showOwned` sees to. `name` is
// what `upBttonCallBack` later uses to tell buying from upgrading.
Button* addActionButton(Menu& menu, std::string_view caption, std::string_view name, Button::Callback onClick)
{
    auto button = Button::create({frame("btn_0.png"), frame("btn_1.png"), frame("btn_2.png")}, std::move(onClick));
    button->setName(name);
    const Size size = button->getContentSize();
    button->addChild(Sprite::create(frame(caption)), {size.width / 2, size.height / 2 + 3});
    return menu.addChild(std::move(button), kButtonsAt);
}

} // namespace

std::shared_ptr<TaiTaiUpLayer> TaiTaiUpLayer::create()
{
    return makeNode<TaiTaiUpLayer>();
}

TaiTaiUpLayer::TaiTaiUpLayer()
{
    // Loaded here because the frames used from `extralInit` on come from this sheet; the
    // destructor drops it.
    stage().graphics().loadSheet(kSheet);
}

TaiTaiUpLayer::~TaiTaiUpLayer()
{
    stage().graphics().dropSheet(kSheet);
}

// The coins for the next level, worked out from the titan's effective level, the same one that
// `updateInfo` uses for the figures.
int TaiTaiUpLayer::levelUpCost(int roleId)
{
    const PlayerUintConf& row = GameData::getInstance()->requireTitan(roleId);
    return titan::levelUpPrice(row.upgradeCost, titan::effectiveLevel(roleId));
}

void TaiTaiUpLayer::extralInit()
{
    const Pages pages = buildBook("worldmap/renwu_bg.png", "taitan_title.png");
    createCancleBtton(*pages.right);
    // Has to run before `createHeadButton`, which ends by selecting an entry and so writes to the
    // labels, the buttons and the panel made here.
    createRoleInfo(*pages.left);
    createHeadButton(*pages.left);
    if (PlayerDateCenter::getInstance()->getTutorial(TUTORIAL_TITAN_UPGRADE)) {
        createTutoral(*pages.left);
    }
    slideIn();
}

void TaiTaiUpLayer::createCancleBtton(Sprite& page)
{
    addCornerCloseButton(page, 1, [this] { cancleCallBack(); });
}

void TaiTaiUpLayer::createRoleInfo(Sprite& page)
{
    const Size pageSize = page.getContentSize();
    // Placed in the left page's coordinates but beyond its right edge: on a page of 500 by 600 the
    // panel stands at (630, 270).
    roleInfoBg =
        page.addChild(Sprite::create(frame("role_bg.png")), Vec2{pageSize.width, pageSize.height / 2} + kPanelPastSeam);
    // The texts and zeros from here on are placeholders, replaced as soon as the first entry is
    // selected.
    nameLabel = page.addChild(Label::create(kTitans[0].roleName, kHeading), {685, 448});
    levelLabel = page.addChild(Label::create(format("LV.%d", 1), kHeading), {685, 405});
    hpLabel = figureLabel(page, "0", kFigure, {640, 340});
    attackLabel = figureLabel(page, "0", kFigure, {640, 290});
    critLabel = figureLabel(page, "0%", kFigure, {640, 245});
    hpAddLabel = figureLabel(page, "+0", kIncrease, {725, 340});
    attackAddLabel = figureLabel(page, "+0", kIncrease, {725, 290});
    page.addChild(Sprite::create(frame("jinbi_icon.png")), {634, 167});
    priceLabel = figureLabel(page, "0", kFigure, {673, 164});

    Menu* menu = page.addChild(Menu::create(), {0, 0}, kButtonsDepth);
    const auto onPress = [this](Button& pressed) { upBttonCallBack(pressed); };
    upButton = addActionButton(*menu, "text_shengji.png", "upButton", onPress);
    buyButton = addActionButton(*menu, "text_goumai.png", "buyButton", onPress);

    desLabel = page.addChild(Label::create(kTitans[0].roleDes, kFigure), {440, 125});
    energyLabel = page.addChild(Label::create(kTitans[0].roleXiaohao, kEnergy), {440, 80}, depth::kHint);
    yincangAddLable(false);
}

void TaiTaiUpLayer::createHeadButton(Sprite& page)
{
    const auto* progress = PlayerDateCenter::getInstance();
    const float top = page.getContentSize().height;
    Menu* menu = page.addChild(Menu::create(), {0, 0}, 1);
    Button* first = nullptr;
    for (const int roleId : kRoleIds) {
        const Titan& titan = kTitans[indexOf(roleId)];
        const Picture look = frame("taitan_select_1.png");
        auto entry = Button::create({look, look, look}, [this](Button& tapped) { headButtonCallBack(tapped); });
        entry->setTag(roleId);
        const Size size = entry->getContentSize();
        const Vec2 portraitAt{55, size.height / 2};
        entry->addChild(Sprite::create(frame(format("role_icon_%d.png", roleId))), portraitAt, kEntryFrontDepth);
        Label* name = entry->addChild(Label::create(titan.roleName, kEntryLabel),
                                      {size.width / 2 - 10, size.height - 15}, kEntryFrontDepth);
        name->setAnchor({0, 1});
        name->setName("name");
        Label* level =
            entry->addChild(Label::create(format("LV.%d", progress->getPlayerRoleLevelById(roleId)), kEntryLabel),
                            {size.width / 2 - 10, 30}, kEntryFrontDepth);
        level->setAnchor({0, 0.5f});
        level->setName("lable");
        // Kept so that `updateInfo` can refresh the level and, through the label's parent, reach
        // the entry and its lock.
        headLevelLabels[indexOf(roleId)] = level;
        // An entry that is not owned gets a cover and a lock, named so that `updateInfo` can take
        // them off after the purchase.
        if (!progress->getPlayerRolePurchaseById(roleId)) {
            entry->addChild(Sprite::create(frame("head_bg.png")), size.center(), 0)->setName("lockBg");
            entry->addChild(Sprite::create(frame("lock.png")), portraitAt, 3)->setName("lock");
        }
        // With entries 100 high, slot 2 lies 160 + 110 * 2 = 380 below the top of the page.
        const float y = top - kFirstEntryBelowTop - (size.height + kEntryGap) * static_cast<float>(titan.slot);
        Button* added = menu->addChild(std::move(entry), {size.width / 2 + kEntryRightOfMiddle, y});
        // `kRoleIds` has to contain ROLE_GIANT, because `first` is dereferenced after the loop.
        if (roleId == ROLE_GIANT) {
            first = added;
        }
    }
    auto mark = Sprite::create(frame("taitan_select_0.png"));
    mark->setAnchor({0, 0});
    selectMark = first->addChild(std::move(mark), {0, 0}, 0);
    selectedHead = first;
    // Runs the same steps as a tap, so the page opens with one titan fully shown. `firstSelect` is
    // still true, which keeps this call silent.
    headButtonCallBack(*first);
}

void TaiTaiUpLayer::createTutoral(Sprite& page)
{
    tutorialHand = page.addChild(PointingHand::create(), kButtonsAt, depth::kHint);
}

void TaiTaiUpLayer::headButtonCallBack(Button& entry)
{
    if (!firstSelect) {
        SoundManager::getInstance()->playButtonSound();
    }
    firstSelect = false;
    const int roleId = entry.getTag();
    // The old entry is reset before the new one turns white. In the other order, tapping the
    // selected entry again would leave it in the normal colour.
    if (selectedHead) {
        colourEntry(*selectedHead, kEntryText);
    }
    colourEntry(entry, kWhite);

    // The mark is a child of the entry it highlights, so it is made anew under the tapped one
    // instead of being moved.
    dismiss(selectMark);
    auto mark = Sprite::create(frame("taitan_select_0.png"));
    mark->setAnchor({0, 0});
    selectMark = entry.addChild(std::move(mark), {0, 0}, 0);

    dismiss(roleSkeleton);
    auto skeleton = SkeletonAnimation::create(format("roleUp/role/%d", roleId));
    // The negative x scale mirrors the skeleton left to right; its size is half in both
    // directions.
    skeleton->setScale(-kSkeletonScale, kSkeletonScale);
    skeleton->play("idle", true);
    roleSkeleton = roleInfoBg->addChild(std::move(skeleton),
                                        roleInfoBg->getContentSize().center() + kSkeletonFromMiddle, depth::kHint);

    const Titan& titan = kTitans[indexOf(roleId)];
    desLabel->setText(titan.roleDes);
    energyLabel->setText(titan.roleXiaohao);
    // Comes before `updateInfo`, which fills in the increases just when they are visible.
    showOwned(roleId, PlayerDateCenter::getInstance()->getPlayerRolePurchaseById(roleId));
    updateInfo(roleId);
    // Set last, because until here it still names the entry selected before.
    selectedHead = &entry;
}

// Switches the shared spot between the two buttons and shows the increases for an owned titan.
// Just the button that becomes visible gets the role id, and that tag is what its press acts on.
void TaiTaiUpLayer::showOwned(int roleId, bool owned)
{
    buyButton->setVisible(!owned);
    upButton->setVisible(owned);
    yincangAddLable(owned);
    (owned ? upButton : buyButton)->setTag(roleId);
}

void TaiTaiUpLayer::updateInfo(int roleId)
{
    const PlayerUintConf& row = GameData::getInstance()->requireTitan(roleId);
    const auto* progress = PlayerDateCenter::getInstance();
    const int level = progress->getPlayerRoleLevelById(roleId);
    // Two levels are in play: the saved one is printed, while the effective one drives attack,
    // health and the upgrade price.
    const int grownLevel = titan::effectiveLevel(roleId);
    // The fraction is cut off before the growth is applied, so 12.7 grows as 12.
    const auto attack = static_cast<float>(static_cast<int>(row.attack));
    const auto hp = static_cast<float>(static_cast<int>(row.hp));
    const bool owned = progress->getPlayerRolePurchaseById(roleId);

    nameLabel->setText(kTitans[indexOf(roleId)].roleName);
    levelLabel->setText(format("LV.%d", level));
    hpLabel->setText(format("%d", truncateToInt(titan::grown(hp, grownLevel))));
    attackLabel->setText(format("%d", truncateToInt(titan::grown(attack, grownLevel))));
    critLabel->setText(format("%.1f %%", row.critRate * kCritPercent));
    // The price fits the button on show: the next level for an owned titan, the purchase
    // otherwise.
    priceLabel->setText(format("%d", owned ? levelUpCost(roleId) : row.price));
    if (attackAddLabel->isVisible()) {
        // The gain is a share of the base figure, so it reads the same at each level. If the
        // growth were 0.25, a base attack of 30 would show "+7", cut from 7.5.
        attackAddLabel->setText(format("+%d", static_cast<int>(attack * titan::kGrowthPerLevel)));
        hpAddLabel->setText(format("+%d", static_cast<int>(hp * titan::kGrowthPerLevel)));
    }
    headLevelLabels[indexOf(roleId)]->setText(format("Lv.%d", level));
    // Matters right after a purchase. On later calls the names are no longer found and nothing
    // happens.
    if (owned) {
        Node* entry = headLevelLabels[indexOf(roleId)]->getParent();
        for (const char* name : {"lockBg", "lock"}) {
            if (Node* lock = entry->getChildByName(name)) {
                lock->removeFromParent();
            }
        }
    }
}

// More than looks: `updateInfo` checks the visibility of the attack label before it writes either
// increase.
void TaiTaiUpLayer::yincangAddLable(bool visible)
{
    hpAddLabel->setVisible(visible);
    attackAddLabel->setVisible(visible);
}

void TaiTaiUpLayer::upBttonCallBack(Button& button)
{
    SoundManager::getInstance()->playButtonSound();
    const int roleId = button.getTag();
    auto* progress = PlayerDateCenter::getInstance();
    if (button.getName() == "upButton") {
        // The price is worked out before the grant raises the level, so it equals the one on the
        // page. The level and the quest step are saved together with the payment.
        if (buy(Currency::COINS, levelUpCost(roleId), [&] {
                progress->addPlayerRoleLevel(roleId);
                progress->addDaliyQuest(QUEST_UPGRADE_ROLE);
            })) {
            updateInfo(roleId);
        }
    } else if (button.getName() == "buyButton") {
        const PlayerUintConf& row = GameData::getInstance()->requireTitan(roleId);
        if (buy(Currency::COINS, row.price, [&] { progress->savePlayerRolePurchase(roleId, true); })) {
            // The upgrade button has to be in place first, so that `updateInfo` also fills in the
            // increases that have just appeared.
            showOwned(roleId, true);
            updateInfo(roleId);
        }
    }
    // A press ends the tutorial whether or not the player could pay.
    if (tutorialHand) {
        dismiss(tutorialHand);
        progress->saveTutorial(TUTORIAL_TITAN_UPGRADE, false);
    }
}

void TaiTaiUpLayer::cancleCallBack()
{
    close(true);
}
