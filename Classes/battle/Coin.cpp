/*
 * Plays a dropped coin as a chain of timed actions, each ending in a callback that starts the next
 * stage. jump() pops the coin out and scatters it, Move() flies it to a fixed spot near the top of
 * the view, and MoveCallBack() hands over count_ and removes the node. The value is read only at
 * the very end, so setCount() has to come before the coin lands.
 */
#include "battle/Coin.h"

#include "platform/draw/Animation.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Stage.h"
#include "services/AnimationManager.h"
#include "services/NodeFactory.h"
#include "services/UserDate.h"

#include <cstdlib>

using namespace platform;

namespace {

constexpr float kSmallCoinScale = 0.8f;
constexpr float kPopSeconds = 0.35f;
constexpr float kLandedScale = 0.8f;
constexpr int kMaxScatter = 50;
constexpr int kHeightSpread = 15;
constexpr float kJumpSeconds = 0.4f;
constexpr float kJumpHeight = 80;
constexpr float kRestSeconds = 0.5f;
constexpr Vec2 kShadowDrop{0, -10};

constexpr float kFlightDelaySeconds = 0.5f;
constexpr float kFlightSpeed = 800; ///< Units a second.
constexpr float kFlashSeconds = 0.2f;
constexpr float kFlashScale = 1.5f;

/// Where the coin counter stands, from the top middle of the view.
constexpr Vec2 kCounterFromTopMiddle{-82.5f, -80};

} // namespace

std::shared_ptr<Coin> Coin::createWithTag(bool big)
{
    return makeNode<Coin>(big);
}

void Coin::extralInit(bool big)
{
    auto image = Sprite::create(frame("coin_0.png"));
    image->setScale(big ? 1 : kSmallCoinScale);
    image->run(act::forever(act::animate(AnimationManager::getInstance()->getCoinAnimationById(0))));
    coinImage_ = addChild(std::move(image));
    // The coin stays invisible until jump() scales it up.
    setScale(0);
}

void Coin::jump()
{
    // The draws come in this order, and both offsets take the sign of the direction.
    const int direction = std::rand() % 2 == 1 ? 1 : -1;
    const int heightSpread = std::rand() % kHeightSpread;
    // The remainder keeps the sign of the dividend: a draw of 137 with direction -1 gives -37.
    // Each offset stays within 49 units either way.
    const int dx = (std::rand() * direction) % kMaxScatter;
    const int dy = (std::rand() * direction) % kMaxScatter;
    const Vec2 target = getPosition() + Vec2{static_cast<float>(dx), static_cast<float>(dy)};
    // Between 66 and 94 units: 80 plus or minus 0 to 14.
    const float height = kJumpHeight + static_cast<float>(heightSpread * direction);

    run(act::sequence(act::scaleTo(kPopSeconds, kLandedScale), act::jumpTo(kJumpSeconds, target, height),
                      act::jumpInPlace(0.2f, 8), act::jumpInPlace(0.1f, 6), act::jumpInPlace(0.05f, 4),
                      act::delay(kRestSeconds), act::call([this] { Move(); })));

    const Vec2 shadowPosition{coinImage_->getContentSize().width / 2 + kShadowDrop.x, kShadowDrop.y};
    shadow_ = addChild(Sprite::create(image("common/jinbi_shadow.png")), shadowPosition, -1);
}

void Coin::Move()
{
    // There is no shadow unless jump() ran first.
    if (shadow_) {
        shadow_->setVisible(false);
    }
    const Size view = visibleSize();
    const Vec2 counter = Vec2{view.width / 2, view.height} + kCounterFromTopMiddle;
    // The counter is fixed in the view, but moveTo() works in the parent's space, so the point is
    // converted.
    const Vec2 target = getParent()->convertToNodeSpace(counter);
    // The time follows the distance, so every coin flies equally fast: 400 units take half a
    // second.
    const float seconds = distance(getPosition(), target) / kFlightSpeed;

    run(act::sequence(act::delay(kFlightDelaySeconds), act::moveTo(seconds, target),
                      act::scaleTo(kFlashSeconds, kFlashScale), act::scaleTo(kFlashSeconds, 0),
                      act::call([this] { MoveCallBack(); })));
}

void Coin::MoveCallBack()
{
    UserDate::getInstance()->setCoin(count_);
    // Removal comes last, as it may release the last owner of this coin.
    removeFromParent();
}
