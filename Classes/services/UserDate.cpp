#include "services/UserDate.h"

#include "battle/Player.h"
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
    UserDate& party = *getInstance();
    party.hp_ = 0;
    party.coins_ = 0;
    party.lv_ = 1;
    party.callFriendState_ = false;
    party.lightningSkillState_ = false;
    party.hudunState_ = false;
    party.attackAddState_ = false;
    party.trapImmune_ = false;
    party.powerSkillState_ = false;
    party.battleOver_ = false;
    party.titans_.clear();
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
        if (titan) {
            growToLevel(*titan);
            titans_.push_back(titan);
            hp_ += titan->hp;
        }
    }
    maxHp_ = hp_;
    currentRoleId_ = ROLE_GIANT;
}

void UserDate::reducePlayerHp(float damage)
{
    if (hudunState_ || battleOver_) {
        return;
    }
    hp_ -= damage;
    if (const auto player = player_.lock(); player && hp_ > 0) {
        player->onHurt();
    }
}

void UserDate::addhp()
{
    hp_ = std::min(hp_ + kHealShare * maxHp_, maxHp_);
}

void UserDate::fuhuo()
{
    hp_ = maxHp_;
    if (const auto player = player_.lock()) {
        player->fuhuo();
    }
}

void UserDate::setPlayer(Player* player)
{
    player_ = platform::retain(player);
}

void UserDate::setCoin(int coins)
{
    coins_ = clampedSum(coins_, coins);
}

const PlayerUintConf* UserDate::findTitan(int id) const
{
    const auto found = std::ranges::find(titans_, id, &PlayerUintConf::id);
    return found == titans_.end() ? nullptr : *found;
}

float UserDate::boostedAttack(int id) const
{
    const PlayerUintConf* titan = findTitan(id);
    const float attack = titan ? titan->attack : 0;
    return attackAddState_ ? attack * 2 : attack;
}

float UserDate::getFirstPlayerAttack() const
{
    return titans_.empty() ? 0 : titans_.front()->attack;
}

float UserDate::getRoleCtrit() const
{
    const PlayerUintConf* titan = findTitan(currentRoleId_);
    return titan ? titan->critRate : 0;
}
