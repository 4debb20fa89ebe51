/*
 * Keeps the party's state through one battle. `init` scales the owned titans' rows in `GameData`
 * in place and stores pointers to them, so the rows must be freshly loaded and must outlive the
 * party. It adds to the party and its hit points, so `destory` has to run before the next `init`.
 * Attack and critical rate are then read through those pointers.
 */
#include "services/UserDate.h"

#include "battle/Player.h"
#include "services/BattleOutcome.h"
#include "services/GameData.h"
#include "services/Numbers.h"
#include "services/PlayerDateCenter.h"
#include "services/TitanFormulas.h"

#include <algorithm>

namespace {

/// A potion heals this share of the party's maximum.
constexpr float kHealShare = 0.2f;

/// Scales the titan's row in the table to the level it fights at.
void growToLevel(PlayerUintConf& titan)
{
    const int level = titan::effectiveLevel(titan.id);
    titan.attack = titan::grown(titan.attack, level);
    titan.hp = titan::grown(titan.hp, level);
    titan.level = level;
    if (level != 1) {
        titan.upgradeCost = titan::levelUpPrice(titan.upgradeCost, level);
    }
}

} // namespace

void UserDate::destory()
{
    // Only `battle_` returns to its defaults; the instance itself lives on.
    getInstance()->battle_ = {};
}

void UserDate::init()
{
    GameData& data = *GameData::getInstance();
    for (const int id : kRoleIds) {
        if (!PlayerDateCenter::getInstance()->getPlayerRolePurchaseById(id)) {
            continue;
        }
        // The first titan is always owned, and the battle cannot be fought without it.
        PlayerUintConf* titan = id == ROLE_GIANT ? &data.requireTitan(id) : data.getPlayerUintConfById(id);
        // An owned titan without a row is left out of the party.
        if (titan) {
            growToLevel(*titan);
            battle_.titans.push_back(titan);
            battle_.hp += titan->hp;
        }
    }
    maxHp_ = battle_.hp;
    currentRoleId_ = ROLE_GIANT;
}

void UserDate::reducePlayerHp(float damage)
{
    if (battle_.hudunState || battleDecided()) {
        return;
    }
    battle_.hp -= damage;
    // A hit that takes the party to 0 or below, say 12 damage on 10 hit points, does not call
    // `onHurt`.
    if (const auto player = player_.lock(); player && battle_.hp > 0) {
        player->onHurt();
    }
}

void UserDate::addhp()
{
    // With a maximum of 500, 300 becomes 400 and 450 stops at 500.
    battle_.hp = std::min(battle_.hp + kHealShare * maxHp_, maxHp_);
}

void UserDate::fuhuo()
{
    battle_.hp = maxHp_;
    if (const auto player = player_.lock()) {
        player->fuhuo();
    }
}

void UserDate::setPlayer(Player* player)
{
    // Held weakly, so the party does not keep the hero alive; each use locks it and skips a hero
    // that is gone.
    player_ = platform::retain(player);
}

void UserDate::setCoin(int coins)
{
    battle_.coins = clampedSum(battle_.coins, coins);
}

const PlayerUintConf* UserDate::findTitan(int id) const
{
    const auto found = std::ranges::find(battle_.titans, id, &PlayerUintConf::id);
    return found == battle_.titans.end() ? nullptr : *found;
}

float UserDate::boostedAttack(int id) const
{
    const PlayerUintConf* titan = findTitan(id);
    // A titan outside the party strikes for 0, boosted or not.
    const float attack = titan ? titan->attack : 0;
    return battle_.attackAddState ? attack * 2 : attack;
}

float UserDate::getFirstPlayerAttack() const
{
    // The first owned titan in the order of `kRoleIds`, without the doubling that `boostedAttack`
    // applies.
    return battle_.titans.empty() ? 0 : battle_.titans.front()->attack;
}

float UserDate::getRoleCtrit() const
{
    const PlayerUintConf* titan = findTitan(currentRoleId_);
    return titan ? titan->critRate : 0;
}
