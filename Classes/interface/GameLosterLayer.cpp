/*
 * Shows a result with no stars and a fixed zero for the hit points, and adds the coins to the
 * saved total while being built, so build it once per lost battle.
 */
#include "interface/GameLosterLayer.h"

#include "services/NodeFactory.h"
#include "services/PlayerDateCenter.h"
#include "services/UserDate.h"

std::shared_ptr<GameLosterLayer> GameLosterLayer::create()
{
    return makeNode<GameLosterLayer>();
}

void GameLosterLayer::extralInit()
{
    const int coins = UserDate::getInstance()->getCoin();
    showResult({
        .panel = "jiesuan/lost_bg.png",
        .opening = "fail",
        .idle = "idle_fail",
        .stars = 0,
        .hpText = "剩余血量：  0%",
        .coins = coins,
    });
    PlayerDateCenter::getInstance()->addJinbiCount(coins);
}
