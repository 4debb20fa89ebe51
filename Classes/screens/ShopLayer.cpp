/*
 * Lays out the packs of `kPacks` as a scrolling grid and credits the tapped one to the player's
 * saved progress. The tag of a buy button, counted from 1, ties everything together: it picks the
 * icon frame, the place in the grid and, in `shopButtonCallBack`, the pack to grant. Coins or
 * stars are stored together with the daily quest step, and the new totals are announced
 * afterwards.
 */
#include "screens/ShopLayer.h"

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

#include <array>

using namespace platform;

namespace {

// A pack holds either coins or stars, with the other amount 0. The two texts are for display and
// take no part in the grant, so a changed amount needs its caption changed too.
struct Pack {
    const char* shopInfo;
    const char* spriceInfo;
    int coins;
    int stars;
};

// The order matters: entry `tag - 1` is drawn with the icon numbered `tag`, so moving a row here
// gives it another icon.
constexpr std::array<Pack, 6> kPacks{{
    {"补充10000金币", "￥6", 10000, 0},
    {"补充10颗星星", "￥6", 0, 10},
    {"补充25000金币", "￥12", 25000, 0},
    {"补充25颗星星", "￥12", 0, 25},
    {"补充80000金币", "￥30", 80000, 0},
    {"补充80颗星星", "￥30", 0, 80},
}};

constexpr Size kViewSize{780, 480};
constexpr Size kInnerSize{780, 640};
constexpr Vec2 kListAt{30, 30};
constexpr int kColumns = 2;
constexpr float kFirstRowBelowTop = 50;
constexpr float kRowStep = 140;
constexpr TextStyle kCaption{.size = 24, .color = screen::kPale, .align = Align::Center};
constexpr TextStyle kPrice{
    .size = 34, .color = screen::kButtonText, .outline = 2, .outlineColor = screen::kButtonOutline};

} // namespace

std::shared_ptr<ShopLayer> ShopLayer::create()
{
    return makeNode<ShopLayer>();
}

void ShopLayer::extralInit()
{
    const Pages pages = buildBook("worldmap/renwu_bg.png", "shop_title.png");
    createShopButton(*pages.left);
    createCancleBtton(*pages.right);
    slideIn();
}

void ShopLayer::createShopButton(Sprite& page)
{
    ScrollView* list = page.addChild(ScrollView::create(kViewSize, kInnerSize), kListAt);
    const Size pageSize = page.getContentSize();
    for (int tag = 1; tag <= static_cast<int>(kPacks.size()); ++tag) {
        // Tag 4 gives row 3 / 2 = 1 and column 3 % 2 = 1, the right-hand place of the second row.
        const int row = (tag - 1) / kColumns;
        const int column = (tag - 1) % kColumns;
        // On a page 400 wide the columns stand at x = 180 and x = 565.
        const float x = column == 0 ? pageSize.width / 2 - 20 : pageSize.width * 1.5f - 35;
        const float y = pageSize.height - kFirstRowBelowTop - kRowStep * static_cast<float>(row);
        Sprite* background = list->getContent()->addChild(Sprite::create(image("worldmap/shop_item_bg.png")), {x, y});
        const Size size = background->getContentSize();

        auto icon = Sprite::create(frame(format("shop_icon_%d.png", tag)));
        const Size iconSize = icon->getContentSize();
        background->addChild(std::move(icon), {iconSize.width / 2 + 10, size.height - iconSize.height / 2 - 10});
        Label* caption =
            background->addChild(Label::create(kPacks[tag - 1].shopInfo, kCaption), {size.width - 30, 35}, 10);
        caption->setAnchor({1, 0.5f});

        auto buy = Button::create({frame("shop_item_btn_0.png"), frame("shop_item_btn_1.png")},
                                  [this](Button& tapped) { shopButtonCallBack(tapped); });
        buy->setTag(tag);
        buy->setAnchor({1, 0.5f});
        const Size buySize = buy->getContentSize();
        buy->addChild(Label::create(kPacks[tag - 1].spriceInfo, kPrice), {buySize.width / 2 - 3, buySize.height / 2});
        background->addChild(std::move(buy), {size.width - 20, size.height / 2 + 20});
    }
}

void ShopLayer::createCancleBtton(Sprite& page)
{
    addCornerCloseButton(page, 0, [this] { cancleCallBack(); });
}

void ShopLayer::shopButtonCallBack(Button& button)
{
    auto* progress = PlayerDateCenter::getInstance();
    const Pack& pack = kPacks[button.getTag() - 1];
    progress->saveTogether([&] {
        // Tag 2 is entry 1, with 0 coins, so its 10 stars are added by the other branch.
        if (pack.coins > 0) {
            progress->addJinbiCount(pack.coins);
        } else {
            progress->addStarCount(pack.stars);
        }
        progress->saveDaliyQuest(QUEST_SHOP_PURCHASE, 1);
    });
    // Sent after the save, so that whoever listens reads the new totals.
    notify(notice::kTotalsChanged);
}

void ShopLayer::cancleCallBack()
{
    close(false);
}
