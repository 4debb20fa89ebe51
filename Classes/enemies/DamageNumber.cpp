#include "enemies/DamageNumber.h"

#include "platform/draw/DigitLabel.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Actions.h"
#include "platform/tilemap/TileMap.h"
#include "services/Depths.h"
#include "services/GameData.h"

#include <algorithm>
#include <string>
#include <string_view>

using namespace platform;

namespace {

constexpr float kNumberRiseSeconds = 0.8f;
constexpr float kNumberRiseUnits = 80;
constexpr float kNumberFadeSeconds = 0.35f;
constexpr float kNumberYieldSeconds = 0.1f;
constexpr float kNumberYieldShrink = 0.6f;
// A number's outline reaches a little past its box.
constexpr float kNumberMarginUnits = 3;
constexpr int kNumberFadeTag = 102;
constexpr std::string_view kNumberName = "number";
constexpr std::string_view kLeavingNumberName = "leaving number";
constexpr Size kDigitCell{14, 20};
constexpr Vec2 kSignOffset{-5, 10};
constexpr float kCriticalNumberScale = 1.6f;
constexpr Color kCriticalNumberTint{255, 186, 56};

TileMap& tiledMap()
{
    return *GameData::getInstance()->getTiledMap();
}

/// The box of a number on the map, its sign included.
Rect numberBox(const Node& number)
{
    Rect box = number.getBoundingBox();
    for (const auto& part : number.getChildren()) {
        const Rect partBox = number.toParent().bounds(part->getBoundingBox());
        const float left = std::min(box.x, partBox.x);
        const float bottom = std::min(box.y, partBox.y);
        box = {left, bottom, std::max(box.maxX(), partBox.maxX()) - left,
               std::max(box.maxY(), partBox.maxY()) - bottom};
    }
    return box;
}

void yieldNumbersUnder(const Node& number)
{
    // All numbers rise alike, so two that start apart stay apart: only the start needs a look.
    const Rect box = numberBox(number);
    for (const auto& child : tiledMap().getChildren()) {
        if (child->getName() != kNumberName || child->getOpacity() == 0) {
            continue;
        }
        const Rect other = numberBox(*child);
        if (box.x - kNumberMarginUnits < other.maxX() && other.x < box.maxX() + kNumberMarginUnits &&
            box.y - kNumberMarginUnits < other.maxY() && other.y < box.maxY() + kNumberMarginUnits) {
            child->stopAction(kNumberFadeTag);
            child->setName(kLeavingNumberName);
            child->setScale(child->getScaleX() * kNumberYieldShrink);
            child->run(act::sequence(act::scaleTo(kNumberYieldSeconds, 0), act::removeSelf()), kNumberFadeTag);
        }
    }
}

} // namespace

void DamageNumber::show(Vec2 point, int amount, const char* strip, const char* sign, bool critical)
{
    auto number = DigitLabel::create(std::to_string(amount), image(strip), kDigitCell);
    Sprite* signSprite = number->addChild(Sprite::create(image(sign)), kSignOffset);
    if (critical) {
        // The strips are light, so a tint warms them and leaves their dark outline dark.
        number->setScale(kCriticalNumberScale);
        number->setColor(kCriticalNumberTint);
        signSprite->setColor(kCriticalNumberTint);
    }
    number->setPosition(point);
    number->setName(kNumberName);
    yieldNumbersUnder(*number);
    number->run(act::sequence(act::moveTo(kNumberRiseSeconds, point + Vec2{0, kNumberRiseUnits}), act::removeSelf()));
    // Near the top of its rise a number fades, unless a newer one has put it out before.
    number->run(act::sequence(act::delay(kNumberRiseSeconds - kNumberFadeSeconds), act::fadeOut(kNumberFadeSeconds)),
                kNumberFadeTag);
    tiledMap().addChild(std::move(number), point, depth::kEffect);
}
