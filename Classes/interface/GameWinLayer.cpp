/*
 * Rates a won battle by the share of hit points left, shows the result and then saves everything
 * it earned in one batch. The figures shown are worked out before the batch, which changes the
 * records they rest on. Each construction banks the coins and spends the stamina again, so build
 * it once per victory.
 */
#include "interface/GameWinLayer.h"

#include "interface/Tips.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Button.h"
#include "services/Depths.h"
#include "services/LoginDays.h"
#include "services/NodeFactory.h"
#include "services/Numbers.h"
#include "services/PlayerDateCenter.h"
#include "services/Stamina.h"
#include "services/UserDate.h"

using namespace platform;

namespace {

constexpr float kTwoStarShare = 0.5f;
constexpr float kThreeStarShare = 0.75f;

/// A hero who fell while the last monster did still wins, with nothing left.
float hpShareLeft()
{
    const auto* party = UserDate::getInstance();
    return party->getPlayerHp() > 0 ? party->getPlayerHp() / party->getPlayerMaxHp() : 0;
}

int starsFor(float hpShare)
{
    // Both limits are inclusive: 0.75 earns the most stars, 0.5 earns two and 0.49 one. Even a
    // share of 0 earns one.
    if (hpShare >= kThreeStarShare) {
        return kMostLevelStars;
    }
    return hpShare >= kTwoStarShare ? 2 : 1;
}

void openNextLevels(PlayerDateCenter& progress, int mode, int level)
{
    progress.savePassLevelByMode(mode, level + 1, true);
    // Clearing the first level also opens the first level of the following mode, which relies on
    // the modes being numbered in sequence.
    if (level == 1 && (mode == MODE_NORMAL || mode == MODE_DIFFICULT)) {
        progress.savePassLevelByMode(mode + 1, 1, true);
    }
}

/// Only what betters the level's record is earned.
void awardStars(PlayerDateCenter& progress, int mode, int level, int stars)
{
    const int best = progress.getStarCountByMode(mode, level);
    if (stars <= best) {
        return;
    }
    // Levels count from 1. Taking 1 off first keeps a land's last level in that land: with ten to
    // a land, level 10 gives 1 and level 11 gives 2.
    const int land = (level - 1) / kLevelsPerLand + 1;
    progress.saveStarCountByMode(mode, level, stars);
    // The land and the overall total grow by the difference only: going from a best of 1 to 3
    // stars adds 2 to each.
    progress.saveStarByLand(land, clampedSum(progress.getStarByLand(land), stars - best));
    progress.addStarCount(stars - best);
}

void addFirstClearBadge(Node& panel)
{
    const Picture badge = image("common/first_pass.png");
    panel.addChild(Sprite::create(badge),
                   Vec2{badge->size.width, panel.getContentSize().height - badge->size.height / 2});
}

} // namespace

std::shared_ptr<GameWinLayer> GameWinLayer::create()
{
    return makeNode<GameWinLayer>();
}

void GameWinLayer::extralInit()
{
    PlayerDateCenter& progress = *PlayerDateCenter::getInstance();
    const int mode = progress.getCurrentSelectMode();
    const int level = progress.getCurrentSelectLevel();
    // Read before the batch below clears it, since the coins and the badge depend on it too.
    const bool firstClear = progress.getFirstPassLevelByMode(mode, level);
    const float hpShare = hpShareLeft();
    const int stars = starsFor(hpShare);
    const int picked = UserDate::getInstance()->getCoin();
    // A first clear doubles the coins picked up, 40 becoming 80, without overflowing.
    const int coins = firstClear ? clampedSum(picked, picked) : picked;

    Sprite* panel = showResult({
        .panel = "jiesuan/win_bg.png",
        .opening = "victory",
        .idle = "idle_victory",
        .stars = stars,
        .hpText = format("剩余血量：  %.2f%%", hpShare * 100),
        .coins = coins,
    });
    if (firstClear) {
        addFirstClearBadge(*panel);
    }
    // A battle won past midnight counts for the new day's quests.
    login::seeToday();
    // The lambda holds the locals by reference, so it has to run before this call returns.
    progress.saveTogether([&] {
        if (firstClear) {
            progress.saveFirstPassLevelByMode(mode, level, false);
        }
        openNextLevels(progress, mode, level);
        awardStars(progress, mode, level, stars);
        progress.addJinbiCount(coins);
        stamina::spendOnWin(stage().clock().seconds());
        progress.addDaliyQuest(QUEST_CLEAR_LEVEL);
    });
}

void GameWinLayer::menuCallBack(Button& sender)
{
    stage().setTimeScale(1);
    // Only a restart needs stamina, and this victory's cost is already spent by now. When too
    // little is left the screen stays open under the hint, and the other buttons still work.
    if (sender.getName() == kRestart && !stamina::enoughForBattle()) {
        addChild(Tips::createWithType("体力不足"), depth::kHint);
    } else {
        ResultDialog::menuCallBack(sender);
    }
}
