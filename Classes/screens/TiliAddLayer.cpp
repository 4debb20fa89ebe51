/*
 * Builds a two-page popup with one row per entry of kOffers and a close button on the right page.
 * Each row's button carries the row index as its tag, and a single handler switches on that tag to
 * change the stamina held by PlayerDateCenter. The video and unlimited rows then send a totals
 * notice, while the star row goes through buy and opens the shop when that returns false.
 */
#include "screens/TiliAddLayer.h"

#include "platform/draw/Label.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Button.h"
#include "screens/Purchase.h"
#include "screens/ScreenStyle.h"
#include "screens/ShopLayer.h"
#include "services/Ids.h"
#include "services/NodeFactory.h"
#include "services/Notifications.h"
#include "services/PlayerDateCenter.h"

#include <array>

using namespace platform;

namespace {

// The values are indices into kOffers and also the button tags, so their order must match the
// order of the offers.
enum Row { ROW_VIDEO, ROW_STAR, ROW_UNLIMITED };

struct Offer {
    const char* caption;
    const char* buttonCaption;
};

// These texts are only shown; the amounts applied come from the constants below, so a changed "+2"
// needs a changed kStarPoints too.
constexpr std::array<Offer, 3> kOffers{{{"+1", "看视频"}, {"+2", "   -1"}, {"无限", "16元"}}};
constexpr int kVideoPoints = 1;
constexpr int kStarPoints = 2;
constexpr int kStarPrice = 1;
constexpr float kFirstRowBelowTop = 160;
constexpr float kRowStep = 160;
constexpr float kIconFromLeft = 20;
constexpr float kCaptionRightOfIcon = 50;
constexpr float kButtonFromRight = 20;
constexpr float kStarLeftOfMiddle = 20;
constexpr TextStyle kRowCaption{.size = 33, .color = screen::kInk};

} // namespace

std::shared_ptr<TiliAddLayer> TiliAddLayer::create()
{
    return makeNode<TiliAddLayer>();
}

void TiliAddLayer::extralInit()
{
    const Pages pages = buildBook("worldmap/tili_bg.png", "tili_title.png");
    createMenus(*pages.left);
    createCancleMenu(*pages.right);
    slideIn();
}

void TiliAddLayer::createMenus(Sprite& page)
{
    const Size pageSize = page.getContentSize();
    for (int i = 0; i < static_cast<int>(kOffers.size()); ++i) {
        // Rows go downwards from the page's top: 160 below it for the first, then 320 and 480.
        const float y = pageSize.height - kFirstRowBelowTop - kRowStep * static_cast<float>(i);
        // The x is the left page's right edge, so a row drawn around its middle spans both pages.
        Sprite* row = page.addChild(Sprite::create(image("worldmap/tili_item_bg.png")), {pageSize.width, y});
        const Size rowSize = row->getContentSize();

        auto icon = Sprite::create(frame("tili_0.png"));
        // Half the width plus 20 leaves a gap of 20 at the left edge: an icon 60 wide is centred
        // at 50. It is worked out here because the next line moves the icon away.
        const Vec2 iconAt{icon->getContentSize().width / 2 + kIconFromLeft, rowSize.height / 2};
        row->addChild(std::move(icon), iconAt);
        // Every caption begins where the bolt's caption is placed, however wide it is, so that the bolt, drawn
        // around its own middle, keeps the same gap to each.
        Label* caption =
            row->addChild(Label::create(kOffers[i].caption, kRowCaption), iconAt + Vec2{kCaptionRightOfIcon, 0});
        caption->setAnchor({0, 0.5f});

        auto button = Button::create({frame("btn_0.png"), frame("btn_1.png"), frame("btn_1.png")},
                                     [this](Button& tapped) { menuCallBack(tapped); });
        button->setTag(i);
        // Read before the button is moved into the row, since its position there depends on its
        // width.
        const Size buttonSize = button->getContentSize();
        button->addChild(Label::create(kOffers[i].buttonCaption, screen::kButtonCaption), buttonSize.center());
        if (i == ROW_STAR) {
            // The star sits left of the middle, where the leading spaces of this row's caption
            // leave room.
            button->addChild(Sprite::create(frame("star.png")),
                             {buttonSize.width / 2 - kStarLeftOfMiddle, buttonSize.height / 2});
        }
        row->addChild(std::move(button), {rowSize.width - buttonSize.width / 2 - kButtonFromRight, rowSize.height / 2});
    }
}

void TiliAddLayer::createCancleMenu(Sprite& page)
{
    addCornerCloseButton(page, 1, [this] { cancelCallBack(); });
}

void TiliAddLayer::menuCallBack(Button& button)
{
    auto* progress = PlayerDateCenter::getInstance();
    switch (button.getTag()) {
    case ROW_VIDEO: progress->addTiliCount(kVideoPoints); break;
    case ROW_STAR:
        // The reward is handed over as a callback, so points and quest progress are tied to the
        // purchase and not to the tap. The callback captures only the progress pointer, not this
        // layer.
        if (!buy(Currency::STARS, kStarPrice, [progress] {
                progress->addTiliCount(kStarPoints);
                progress->saveDaliyQuest(QUEST_BUY_STAMINA, 1);
            })) {
            addChild(ShopLayer::create(), depth::kPopup);
        }
        // Leaves without reaching the notice at the end, which the other two rows send.
        return;
    case ROW_UNLIMITED: progress->saveTiliWuxianState(true); break;
    default: return;
    }
    notify(notice::kTotalsChanged);
}

void TiliAddLayer::cancelCallBack()
{
    close(true);
}
