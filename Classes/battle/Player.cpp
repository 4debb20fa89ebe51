#include "battle/Player.h"

#include "interface/WarningTip.h"
#include "platform/draw/ProgressBar.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Stage.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "services/Depths.h"
#include "services/GameData.h"
#include "services/NodeFactory.h"
#include "services/Notifications.h"
#include "services/UserDate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using namespace platform;

namespace {

constexpr Vec2 kHpBarPosition{0, 110};

/// The bar's picture is light and without hue: it is tinted green, amber below this share of the maximum, and red
/// while the party is low enough for the warning.
constexpr float kWaningShare = 0.6f;
constexpr Color kHealthyTint{104, 206, 52};
constexpr Color kWaningTint{255, 184, 36};
constexpr Color kLowTint{240, 52, 36};

/// Whole points, counted beyond int, which a party of titans at their highest levels holds.
std::int64_t partyHp()
{
    constexpr double kMost = 1e15;
    const double hp = UserDate::getInstance()->getPlayerHp();
    return std::isnan(hp) ? 0 : static_cast<std::int64_t>(std::clamp(hp, -kMost, kMost));
}

/// Below three tenths of the maximum, reckoned so that exactly three tenths is not low.
bool isLow(std::int64_t hp, float maxHp)
{
    return static_cast<float>(hp) * 10 < maxHp * 3;
}

Color hpBarTint(std::int64_t hp, float maxHp)
{
    if (isLow(hp, maxHp)) {
        return kLowTint;
    }
    return static_cast<float>(hp) < maxHp * kWaningShare ? kWaningTint : kHealthyTint;
}

} // namespace

std::shared_ptr<Player> Player::createWithConf()
{
    return makeNode<Player>();
}

void Player::extralInit()
{
    observe<&Player::warningNatification>(notice::kWarningOver);

    skeleton_ = addChild(SkeletonAnimation::create("player/player"));
    skeleton_->setCompleteListener([this](const std::string& name) { animationComplete(name); });
    onStand();
    createHpBar();
    eachFrame<&Player::update>();
}

void Player::createHpBar()
{
    addChild(Sprite::create(image("common/playerhpbg.png")), kHpBarPosition);
    hpBar_ = addChild(ProgressBar::create(image("common/playerhp.png"), Fill::Rightward), kHpBarPosition);
    hpBar_->setPercentage(100);
    hpBar_->setColor(kHealthyTint);
    hpBase_ = partyHp();
    hpNow_ = hpBase_;
}

void Player::createWarningTip()
{
    auto tip = WarningTip::create();
    tip->setMode(false);
    GameData::getInstance()->getBattleLayer()->addChild(std::move(tip), depth::kWarning);
}

void Player::update()
{
    const UserDate& party = *UserDate::getInstance();
    hpNow_ = partyHp();
    if (isLow(hpNow_, party.getPlayerMaxHp()) && !warningShown_) {
        createWarningTip();
        warningShown_ = true;
    }
    hpBar_->setPercentage(hpBase_ > 0 ? static_cast<float>(std::max<std::int64_t>(0, hpNow_ * 100 / hpBase_)) : 0);
    hpBar_->setColor(hpBarTint(hpNow_, party.getPlayerMaxHp()));
    if (hpNow_ < 1) {
        onDie();
        cancel<&Player::update>();
    }
}

void Player::animationComplete(const std::string& name)
{
    if (name == "hurt") {
        onStand();
    } else if (name == "dead") {
        notify(notice::kHeroDied);
    }
}

void Player::warningNatification()
{
    warningShown_ = false;
}

void Player::fuhuo()
{
    onFuhuo();
    if (!UserDate::getInstance()->getHudunState()) {
        notify(notice::kRaiseShield);
    }
    eachFrame<&Player::update>();
}
