/*
 * Shows the permanent upgrades as a grid of icons beside a panel that describes the selected one
 * and sells its next level for stars. The constructor loads the texts and the picture sheet that
 * `extralInit` then builds from. A tapped icon hands its skill id to the purchase button as a tag
 * and refreshes the panel through `updateInfo`; a purchase reads that tag back, saves the new
 * level and refreshes the same way. Grid buttons are found by `skillId - SKILL_ENERGY_REGEN`, so
 * the ids have to be consecutive.
 */
#include "screens/SkillUpLayer.h"

#include "platform/core/Format.h"
#include "platform/draw/Graphics.h"
#include "platform/draw/Label.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/ScrollView.h"
#include "screens/Purchase.h"
#include "screens/ScreenStyle.h"
#include "services/Ids.h"
#include "services/NodeFactory.h"
#include "services/PlayerDateCenter.h"
#include "services/PointingHand.h"
#include "services/SkillLevels.h"
#include "services/SoundManager.h"
#include "services/TextFactory.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

using namespace platform;

namespace {

// Named once for both the load and the drop, which have to refer to the same sheet.
constexpr auto kSheet = "worldmap/skillup.plist";
constexpr int kColumns = 3;
constexpr Size kViewSize{480, 480};
// The content is 160 taller than the view, which is how far the grid can scroll.
constexpr Size kInnerSize{480, 640};
constexpr Vec2 kListAt{36, 30};
constexpr float kColumnStep = 150;
constexpr float kFirstColumnX = 75;
constexpr float kRowStep = 145;
constexpr int kSelectMarkDepth = 2;
constexpr Vec2 kInfoPanelAt{647, 264};
constexpr TextStyle kGridText{.size = 16};
constexpr TextStyle kInfoText{.size = 26, .color = screen::kInk};
constexpr TextStyle kDescription{.size = 26, .color = screen::kInk, .wrapWidth = 250};
constexpr Vec2 kSkillIconAt{149, 376};
constexpr Vec2 kNameAt{150, 295};
constexpr Vec2 kInfoAt{50, 205};
constexpr Vec2 kStarAt{120, 130};
constexpr Vec2 kPriceAt{170, 125};
constexpr Vec2 kPurchaseAt{150, 68};
constexpr Vec2 kHandAt{900, 180};

// Reads a numeric field of a skill from the text table under the key "<id>_<field>". Text that
// does not start with a number counts as 0, because that is what `atoi` answers.
int number(int skillId, const char* field)
{
    return std::atoi(TextFactory::getInstance()->getText(format("%d_%s", skillId, field)));
}

/// The stars that the next level costs from `level`; never below 0.
int priceOf(int skillId, int level)
{
    // Level 1 costs the base price and each level above it adds one step. With a base of 10 and a
    // step of 4, level 3 costs 2 * 4 + 10 = 18, and level 0 costs -4 + 10 = 6. A step larger than
    // the base would make level 0 negative, hence the lower clamp. The `1LL` makes the sum 64 bits
    // wide, so it cannot overflow before the upper clamp.
    const long long price = (level - 1LL) * number(skillId, "upSprice") + number(skillId, "sprice");
    return static_cast<int>(std::clamp<long long>(price, 0, std::numeric_limits<int>::max()));
}

int maxLevelOf(int skillId)
{
    return SkillLevels::getInstance()->highest(skillId);
}

// The owned level over the highest one, such as "2/5".
std::string levelText(int skillId)
{
    return format("%d/%d", PlayerDateCenter::getInstance()->getSkillPurchaseById(skillId), maxLevelOf(skillId));
}

} // namespace

std::shared_ptr<SkillUpLayer> SkillUpLayer::create()
{
    return makeNode<SkillUpLayer>();
}

SkillUpLayer::SkillUpLayer()
{
    TextFactory::getInstance()->loadXML(SkillLevels::kPath);
    stage().graphics().loadSheet(kSheet);
}

SkillUpLayer::~SkillUpLayer()
{
    stage().graphics().dropSheet(kSheet);
}

void SkillUpLayer::extralInit()
{
    const Pages pages = buildBook("worldmap/renwu_bg.png", "skillup_title.png");
    Sprite* panel = pages.left->addChild(Sprite::create(frame("skillup_infbg.png")), kInfoPanelAt);
    createCancleBtton(*pages.right);
    // The grid comes before the panel, because `createInfo` ends in `updateInfo`, which writes to
    // the level label of a grid button.
    createIconBtn(*pages.left);
    createInfo(*panel);
    if (PlayerDateCenter::getInstance()->getTutorial(TUTORIAL_SKILL_PURCHASE)) {
        createTutoral();
    }
    slideIn();
}

void SkillUpLayer::createCancleBtton(Sprite& page)
{
    addCornerCloseButton(page, 0, [this] { cancleCallBack(); });
}

void SkillUpLayer::createIconBtn(Sprite& page)
{
    iconList = page.addChild(ScrollView::create(kViewSize, kInnerSize), kListAt);
    Node* content = iconList->getContent();
    const float top = content->getContentSize().height;
    const auto* progress = PlayerDateCenter::getInstance();
    const Picture look = frame("skillup_item_btn_0.png");
    for (int k = 0; k < static_cast<int>(iconButtons.size()); ++k) {
        const int skillId = SKILL_ENERGY_REGEN + k;
        // For k = 5 this is row 1, column 2, so x is 150 * 2 + 75 = 375 and y lies 145 below the
        // first row.
        const int row = k / kColumns;
        const int column = k % kColumns;
        auto button = Button::create({look, look, look}, [this](Button& tapped) { iconBtnCallBack(tapped); });
        button->setTag(skillId);
        const Size size = button->getContentSize();
        const Vec2 at{kColumnStep * static_cast<float>(column) + kFirstColumnX,
                      top - size.height / 2 - kRowStep * static_cast<float>(row)};
        const Vec2 iconAt{size.width / 2, size.height / 2 + 10};
        // The names given to children here are how later code finds them: `updateInfo` looks up
        // "maxLevelLabel" and `purchaseButtonCallBack` looks up "lock".
        button->addChild(Sprite::create(frame(format("skill_%d.png", skillId))), iconAt, -1)->setName("icon");
        button->addChild(Label::create(TextFactory::getInstance()->getText(format("%d_name", skillId)), kGridText),
                         {size.width / 2, 67});
        button->addChild(Label::create(levelText(skillId), kGridText), {size.width - 47, 47})->setName("maxLevelLabel");
        // Level 0 means not yet learnt. The first purchase takes this lock off again.
        if (progress->getSkillPurchaseById(skillId) == 0) {
            button->addChild(Sprite::create(frame("skillup_lock.png")), iconAt, -1)->setName("lock");
        }
        iconButtons[k] = content->addChild(std::move(button), at);
    }
    // The mark is a sibling of the buttons, so `iconBtnCallBack` can move it by copying a button's
    // position.
    selectMark = content->addChild(Sprite::create(frame("skillup_item_btn_1.png")), iconButtons[0]->getPosition(),
                                   kSelectMarkDepth);
}

void SkillUpLayer::createInfo(Sprite& panel)
{
    // A first picture has to be in place, as `updateInfo` takes the parent and the position for
    // the next one from it.
    skillIcon = panel.addChild(Sprite::create(frame("skill_50001.png")), kSkillIconAt);
    nameLabel = panel.addChild(Label::create("", kInfoText), kNameAt);
    infoLabel = panel.addChild(Label::create("", kDescription), kInfoAt);
    infoLabel->setAnchor({0, 0});
    starIcon = panel.addChild(Sprite::create(frame("star.png")), kStarAt);
    priceLabel = panel.addChild(Label::create("", kInfoText), kPriceAt);

    auto button = Button::create({frame("btn_0.png"), frame("btn_1.png"), frame("btn_0.png")},
                                 [this](Button& tapped) { purchaseButtonCallBack(tapped); });
    // The tag names the skill on sale and has to agree with the one shown by the `updateInfo` call
    // below.
    button->setTag(SKILL_ENERGY_REGEN);
    const Size size = button->getContentSize();
    button->addChild(Sprite::create(image("worldmap/text_shengji.png")), {size.width / 2, size.height / 2 + 2});
    purchaseButton = panel.addChild(std::move(button), kPurchaseAt);
    updateInfo(SKILL_ENERGY_REGEN);
}

void SkillUpLayer::createTutoral()
{
    tutorialHand = root->addChild(PointingHand::create(), kHandAt, depth::kHint);
}

void SkillUpLayer::updateInfo(int skillId)
{
    // Parent and position are read before the old icon is removed, since the node may be gone
    // afterwards.
    Node* panel = skillIcon->getParent();
    const Vec2 iconAt = skillIcon->getPosition();
    skillIcon->removeFromParent();
    skillIcon = panel->addChild(Sprite::create(frame(format("skill_%d.png", skillId))), iconAt);

    const TextFactory* texts = TextFactory::getInstance();
    const int level = PlayerDateCenter::getInstance()->getSkillPurchaseById(skillId);
    nameLabel->setText(texts->getText(format("%d_name", skillId)));
    infoLabel->setText(texts->getText(format("%d_info", skillId)));
    priceLabel->setText(format("%d", priceOf(skillId, level)));
    // The count in the grid is refreshed along with the panel, so that a purchase shows in both
    // places.
    if (auto* label =
            dynamic_cast<Label*>(iconButtons[skillId - SKILL_ENERGY_REGEN]->getChildByName("maxLevelLabel"))) {
        label->setText(levelText(skillId));
    }

    if (level < maxLevelOf(skillId)) {
        // `maxedMark` has to be null after this, or the next skill at its highest level would get
        // no mark.
        dismiss(maxedMark);
        priceLabel->setVisible(true);
        starIcon->setVisible(true);
        purchaseButton->setVisible(true);
        return;
    }
    // Going from one maxed skill to another keeps the mark, with the price and the star already
    // hidden.
    if (!maxedMark) {
        maxedMark = panel->addChild(Sprite::create(frame("yihuo.png")), purchaseButton->getPosition());
        priceLabel->setVisible(false);
        starIcon->setVisible(false);
    }
    purchaseButton->setVisible(false);
}

void SkillUpLayer::iconBtnCallBack(Button& button)
{
    if (!firstSelect) {
        SoundManager::getInstance()->playButtonSound();
    }
    selectMark->setPosition(button.getPosition());
    purchaseButton->setTag(button.getTag());
    updateInfo(button.getTag());
    firstSelect = false;
}

void SkillUpLayer::purchaseButtonCallBack(Button& button)
{
    SoundManager::getInstance()->playButtonSound();
    const int skillId = button.getTag();
    auto* progress = PlayerDateCenter::getInstance();
    const int level = progress->getSkillPurchaseById(skillId);
    // The level is tested first, so a skill at its highest level never reaches `buy` and costs
    // nothing. The price comes from the level before the purchase: going from 2 to 3 is charged as
    // `priceOf(skillId, 2)`.
    const bool bought = level < maxLevelOf(skillId) && buy(Currency::STARS, priceOf(skillId, level), [&] {
                            progress->saveSkillPurchaseById(skillId, level + 1);
                            progress->addDaliyQuest(QUEST_LEARN_SKILL);
                        });
    if (bought) {
        // Present just for a skill that was at level 0 when the screen was built and has not been
        // bought since.
        if (Node* lock = iconButtons[skillId - SKILL_ENERGY_REGEN]->getChildByName("lock")) {
            lock->removeFromParent();
        }
        updateInfo(skillId);
    }
    // Any press of the button ends the tutorial, even when nothing was bought.
    if (tutorialHand) {
        dismiss(tutorialHand);
        progress->saveTutorial(TUTORIAL_SKILL_PURCHASE, false);
    }
}

void SkillUpLayer::cancleCallBack()
{
    close(true);
}
