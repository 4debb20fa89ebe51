/*
 * Bounces a dropped item, then counts its time on the field until it blinks and vanishes, unless
 * Move() picks it first. A pick stops that countdown and flies the item to its target, where
 * endMoveCallBAck() applies the effect. Both courses end in vanish(), and picked_ keeps them
 * apart.
 */
#include "battle/Item.h"

#include "battle/ItemContainer.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Stage.h"
#include "services/NodeFactory.h"
#include "services/Notifications.h"
#include "services/UserDate.h"

#include <cmath>

using namespace platform;

namespace {

constexpr float kLyingSeconds = 10;
constexpr float kBlinkSeconds = 4;
constexpr int kBlinkCount = 10;
constexpr float kFlightSpeed = 1000; ///< Units a second.

/// Where the attack bonus flies, on the map.
constexpr Vec2 kAttackAddTarget{100, 100};

/// The blink and the vanishing after it.
constexpr int kBlinkTag = 1;

const char* imageOf(__ITEMTYPE__ type)
{
    return type == ITEM_POTION ? "item/item_yaoji.png" : "item/item_gongji.png";
}

} // namespace

std::shared_ptr<Item> Item::createWithConfg(__ITEMTYPE__ type)
{
    return makeNode<Item>(type);
}

void Item::extralInit(__ITEMTYPE__ type)
{
    itemType_ = type;
    setPicture(image(imageOf(type)));
}

void Item::jump()
{
    run(act::sequence(act::jumpInPlace(0.4f, 50), act::jumpInPlace(0.2f, 8), act::jumpInPlace(0.1f, 6),
                      act::jumpInPlace(0.05f, 4), act::call([this] { startLife(); })));
}

void Item::startLife()
{
    // An item can be picked while it still bounces, and the bounce then ends here during the
    // flight. Without this test the countdown would start on a picked item.
    if (!picked_) {
        eachFrame<&Item::update>();
    }
}

void Item::update(float seconds)
{
    lifeTimer_ += seconds;
    if (lifeTimer_ >= kLyingSeconds) {
        // The countdown stops so that the blink starts only once. The item can still be picked
        // during the blink, which makes about 14 seconds in all.
        cancel<&Item::update>();
        run(act::sequence(act::blink(kBlinkSeconds, kBlinkCount), act::call([this] { vanish(); })), kBlinkTag);
    }
}

void Item::stopLife()
{
    cancel<&Item::update>();
    // A blink left running would call vanish() in mid-flight, before the effect is applied.
    stopAction(kBlinkTag);
}

void Item::vanish()
{
    // The list finds items by comparing live pointers, so this comes before the removal that may
    // destroy the item.
    ItemContainer::getInstance()->removeItme(this);
    removeFromParent();
}

void Item::Move()
{
    if (picked_) {
        return;
    }
    const Vec2 target = itemType_ == ITEM_POTION ? UserDate::getInstance()->getPlayerPos() : kAttackAddTarget;
    // Dropping the fractions affects only the duration: offsets of 300.7 and 400.2 count as 300
    // and 400, so 500 units and half a second.
    const auto dx = static_cast<float>(static_cast<int>(std::abs(target.x - getPosition().x)));
    const auto dy = static_cast<float>(static_cast<int>(std::abs(target.y - getPosition().y)));
    const float seconds = std::sqrt(dx * dx + dy * dy) / kFlightSpeed;

    run(act::sequence(act::moveTo(seconds, target), act::call([this] { endMoveCallBAck(); })));
    picked_ = true;
    stopLife();
}

void Item::endMoveCallBAck()
{
    if (itemType_ == ITEM_POTION) {
        UserDate::getInstance()->addhp();
    } else {
        notify(notice::kAttackBoost);
    }
    vanish();
}
