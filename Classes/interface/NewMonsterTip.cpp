/*
 * Builds a card from texts looked up by monster id in an XML table: name and description as they
 * stand, three ratings turned from digits into coloured words, and an animated demonstration.
 * Closing the card saves the monster as no longer new and then returns to the battle.
 */
#include "interface/NewMonsterTip.h"

#include "interface/MonsterDemo.h"
#include "platform/core/Format.h"
#include "platform/draw/Label.h"
#include "platform/draw/Sprite.h"
#include "services/NodeFactory.h"
#include "services/Numbers.h"
#include "services/PlayerDateCenter.h"
#include "services/TextFactory.h"

#include <algorithm>
#include <array>

using namespace platform;

namespace {

struct Rating {
    const char* word;
    Color color;
};

constexpr std::array<Rating, 3> kRatings{{{"低", {33, 233, 66}}, {"中", {255, 189, 32}}, {"高", {255, 18, 18}}}};
constexpr Color kInk{36, 26, 5};
constexpr TextStyle kNameText{.size = 33, .color = kInk};
constexpr TextStyle kInfoText{.size = 24, .color = kInk, .wrapWidth = 250};
constexpr float kSecondsBetweenAttacks = 2;

std::shared_ptr<Label> ratingLabel(const char* digit)
{
    // Clamps the number to the table, so 0, 1 and 2 pick their own row, while 7 gives the last and
    // -1 the first.
    const Rating& rating = kRatings[std::clamp<int>(parseInt(digit), 0, kRatings.size() - 1)];
    return Label::create(rating.word, {.size = 24, .color = rating.color, .outline = 1, .outlineColor = kInk});
}

} // namespace

std::shared_ptr<NewMonsterTip> NewMonsterTip::createWithId(int id)
{
    return makeNode<NewMonsterTip>(id);
}

void NewMonsterTip::extralInit(int id)
{
    // Kept for the close callback, which runs after this call has ended.
    monsterId_ = id;
    auto* texts = TextFactory::getInstance();
    texts->loadXML("config/monsterinfo.xml");
    // The key joins id and field: the life rating of monster 3 is read under "3_life".
    const auto text = [texts, id](const char* field) { return texts->getText(format("%d_%s", id, field)); };

    Sprite* panel = addPanel("newmosntertip/newmonster_info_bg.png");
    panel->addChild(Label::create(text("name"), kNameText), Vec2{155, 308});
    panel->addChild(Label::create(text("info"), kInfoText), Vec2{155, 252});
    panel->addChild(ratingLabel(text("life")), Vec2{170, 190});
    panel->addChild(ratingLabel(text("attack")), Vec2{170, 135});
    panel->addChild(ratingLabel(text("speed")), Vec2{170, 80});
    panel->addChild(MonsterDemo::create(id, kSecondsBetweenAttacks), Vec2{395, 90});
    addCloseButton(*panel, [this] { cancleCallBack(); });
}

void NewMonsterTip::cancleCallBack()
{
    PlayerDateCenter::getInstance()->saveNewMonster(monsterId_, false);
    returnToBattle();
}
