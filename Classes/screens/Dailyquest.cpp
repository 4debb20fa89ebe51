/*
 * Lists the daily quests with their progress and pays each reward on a tap. extralInit builds the
 * book and the scroll list, and createMenu fills one row per quest, whose look showState picks
 * from the stored progress. menuCallBack then turns the tapped row into a claimed one in place,
 * grants the reward, marks it as claimed in the store and sends the notice that totals have
 * changed. isClaimable is static, so that the map can ask it before any popup exists.
 */
#include "screens/Dailyquest.h"

#include "platform/core/Format.h"
#include "platform/draw/Label.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollView.h"
#include "screens/ScreenStyle.h"
#include "services/Ids.h"
#include "services/NodeFactory.h"
#include "services/Notifications.h"
#include "services/PlayerDateCenter.h"

#include <algorithm>
#include <array>

using namespace platform;

namespace {

struct Quest {
    const char* info;
    const char* award_info2;
};

// Indexed by type - 1, so the quest ids have to run from 1 without gaps and in the order of these
// rows.
constexpr std::array<Quest, 5> kQuests{{
    {"购买1次体力", "奖励:金币x1000"},
    {"升级3次泰坦", "奖励:星星x2"},
    {"完成5次闯关", "奖励:体力x3"},
    {"学习1次技能", "奖励:体力x1"},
    {"充值6元以上", "奖励:所有泰坦提升1级"},
}};

constexpr Size kViewSize{780, 480};
// The content is 640 tall in a view of 480, which leaves 160 to scroll.
constexpr Size kInnerSize{780, 640};
constexpr Vec2 kListAt{30, 30};
constexpr float kFirstRowBelowTop = 70;
constexpr float kRowGap = 5;
constexpr int kRowFrontDepth = 1;
// Keeps the tag of a count apart from that of its button: in the row of type 3 the button has tag
// 3 and the count 13.
constexpr int kProgressTagBase = 10;
// The pale caption and the coloured count sit on mid-brown wood, which only a dark outline sets them off from.
constexpr float kLightOnWoodOutline = 2;
constexpr TextStyle kQuestCaption{
    .size = 30, .color = screen::kPale, .outline = kLightOnWoodOutline, .outlineColor = screen::kInk};
constexpr TextStyle kRewardCaption{.size = 22, .color = {41, 28, 3}};
constexpr TextStyle kProgress{.size = 22, .outline = kLightOnWoodOutline, .outlineColor = screen::kInk};
constexpr Color kCompleteCaption{236, 255, 55};
constexpr Color kCompleteProgress{33, 233, 66};
constexpr Color kIncompleteProgress{243, 1, 1};
// The amounts granted have to agree with the reward texts in kQuests, which are written out by
// hand.
constexpr int kCoinReward = 1000;
constexpr int kStarReward = 2;
constexpr int kClearLevelStamina = 3;
constexpr int kLearnSkillStamina = 1;

// Pays the reward without looking at progress or at an earlier claim, so the caller has to make
// sure that it is due. An unknown type pays nothing.
void grantReward(int type)
{
    auto* progress = PlayerDateCenter::getInstance();
    switch (type) {
    case QUEST_BUY_STAMINA: progress->addJinbiCount(kCoinReward); break;
    case QUEST_UPGRADE_ROLE: progress->addStarCount(kStarReward); break;
    case QUEST_CLEAR_LEVEL: progress->addTiliCount(kClearLevelStamina); break;
    case QUEST_LEARN_SKILL: progress->addTiliCount(kLearnSkillStamina); break;
    case QUEST_SHOP_PURCHASE:
        // One level for each titan already bought; a titan not owned is passed over.
        for (const int roleId : kRoleIds) {
            if (progress->getPlayerRolePurchaseById(roleId)) {
                progress->addPlayerRoleLevel(roleId);
            }
        }
        break;
    default: break;
    }
}

/// Claimed, or else complete, or else still to do.
void showState(int type, Sprite& row, Button& claim, Sprite& caption, Label& count)
{
    const auto* progress = PlayerDateCenter::getInstance();
    // Asked first, since isClaimable is false for a claimed quest too and the row would end up as
    // still to do.
    if (progress->getDaliyQuestAward(type)) {
        row.addChild(Sprite::create(frame("btn_lingqu_2.png")), claim.getPosition(), kRowFrontDepth);
        claim.setVisible(false);
        count.setColor(screen::kPale);
    } else if (Dailyquest::isClaimable(type)) {
        caption.setColor(kCompleteCaption);
        count.setColor(kCompleteProgress);
        // Sits at depth 0, behind the row's other parts, and is found by its name when a claim
        // takes it away.
        Sprite* highlight = row.addChild(Sprite::create(frame("item_select.png")), {0, 0}, 0);
        highlight->setAnchor({0, 0});
        highlight->setName("select");
    } else {
        caption.setColor(screen::kGreyed);
        count.setColor(kIncompleteProgress);
        claim.setEnabled(false);
        claim.setColor(screen::kGreyed);
    }
}

} // namespace

std::shared_ptr<Dailyquest> Dailyquest::create()
{
    return makeNode<Dailyquest>();
}

bool Dailyquest::isClaimable(int type)
{
    const auto* progress = PlayerDateCenter::getInstance();
    return progress->getDaliyQuest(type) >= questTarget(type) && !progress->getDaliyQuestAward(type);
}

void Dailyquest::extralInit()
{
    const Pages pages = buildBook("worldmap/renwu_bg.png", "renwu_title.png");
    questList = pages.left->addChild(ScrollView::create(kViewSize, kInnerSize), kListAt, 0);
    createMenu();
    addCornerCloseButton(*pages.right, 1, [this] { cancelCallBack(); });
    slideIn();
}

void Dailyquest::createMenu()
{
    const auto* progress = PlayerDateCenter::getInstance();
    Node* content = questList->getContent();
    const Size inner = content->getContentSize();
    for (int type = QUEST_BUY_STAMINA; type <= QUEST_SHOP_PURCHASE; ++type) {
        auto background = Sprite::create(frame("item_bg.png"));
        const Size size = background->getContentSize();
        // Rows go downwards from the top: type 1 is placed 70 below it, each further one a row
        // height and the gap lower.
        const float y = inner.height - kFirstRowBelowTop - (size.height + kRowGap) * static_cast<float>(type - 1);
        Sprite* row = content->addChild(std::move(background), {inner.width / 2, y});

        auto icon = Sprite::create(frame(format("renwu_icon_%d.png", type)));
        const float iconX = icon->getContentSize().width / 2 + 30;
        row->addChild(std::move(icon), {iconX, size.height / 2}, kRowFrontDepth);
        const Quest& quest = kQuests[type - 1];
        row->addChild(Label::create(quest.info, kQuestCaption), {size.width / 2 - 30, size.height / 2 + 14},
                      kRowFrontDepth);
        row->addChild(Label::create(quest.award_info2, kRewardCaption), {size.width / 2 - 30, 28}, kRowFrontDepth);

        const int done = progress->getDaliyQuest(type);
        const int target = questTarget(type);
        Label* count =
            row->addChild(Label::create("00/00", kProgress), {size.width - 250, size.height / 2 + 14}, kRowFrontDepth);
        count->setTag(kProgressTagBase + type);
        // The count stops at the target, so 7 of 5 reads 5/5.
        count->setText(format("%d/%d", std::min(done, target), target));

        auto button = Button::create({frame("btn_0.png"), frame("btn_1.png"), frame("btn_2.png")},
                                     [this](Button& tapped) { menuCallBack(tapped); });
        button->setTag(type);
        const Size buttonSize = button->getContentSize();
        Sprite* caption =
            button->addChild(Sprite::create(frame("lingqu.png")), {buttonSize.width / 2, buttonSize.height / 2 + 3});
        Button* claim =
            row->addChild(std::move(button), {size.width - buttonSize.width, size.height / 2}, kRowFrontDepth);
        showState(type, *row, *claim, *caption, *count);
    }
}

void Dailyquest::menuCallBack(Button& button)
{
    // showState leaves the button visible and enabled only on a claimable row, which is why
    // nothing is checked here.
    const int type = button.getTag();
    Node* row = button.getParent();
    row->addChild(Sprite::create(frame("btn_lingqu_2.png")), button.getPosition(), kRowFrontDepth);
    if (Node* count = row->getChildByTag(type + kProgressTagBase)) {
        count->setColor(kWhite);
    }
    if (Node* highlight = row->getChildByName("select")) {
        highlight->removeFromParent();
    }
    button.setVisible(false);
    grantReward(type);
    PlayerDateCenter::getInstance()->saveDaliyQuestAward(type, true);
    // The claim is stored before listeners hear of the change, so what they read is up to date.
    notify(notice::kTotalsChanged);
}

void Dailyquest::cancelCallBack()
{
    close(false);
}
