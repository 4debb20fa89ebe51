#pragma once

#include "platform/core/Geometry.h"
#include "services/Ids.h"
#include "services/Singleton.h"

#include <memory>
#include <vector>

class Player;
struct PlayerUintConf;

/// The player's side of the running battle: the party of owned titans, its hit points and coins, and what is in force.
class UserDate : public Singleton<UserDate> {
public:
    /// Clears the last battle away.
    static void destory();

    /// Builds the party, and scales the titans' rows in the table to their levels.
    void init();

    float getPlayerHp() const { return hp_; }
    float getPlayerMaxHp() const { return maxHp_; }
    void reducePlayerHp(float damage);
    void addhp();
    void fuhuo();

    int getCoin() const { return coins_; }

    /// Adds to the coins.
    void setCoin(int coins);

    /// The hero of this battle, which is hurt and revived with the party.
    void setPlayer(Player* player);
    platform::Vec2 getPlayerPos() const { return playerPos_; }
    void setPlayerPos(platform::Vec2 position) { playerPos_ = position; }

    const std::vector<const PlayerUintConf*>& getPurchaseRoleVec() const { return titans_; }
    int getCurrentRoleId() const { return currentRoleId_; }
    void setCurrentRoleId(int id) { currentRoleId_ = id; }
    float getPlayerAttack() const { return boostedAttack(currentRoleId_); }
    float getHuotaitanAttack() const { return boostedAttack(ROLE_LAVA); }
    float getFirstPlayerAttack() const;
    float getRoleCtrit() const;

    int getLV() const { return lv_; }
    void setLV(int level) { lv_ = level; }

    /// The next tap places the allies.
    bool getCallFriendState() const { return callFriendState_; }
    void setCallFriendState(bool armed) { callFriendState_ = armed; }

    /// The next tap casts the lightning.
    bool getLightningSkillState() const { return lightningSkillState_; }
    void setLightningSkillState(bool armed) { lightningSkillState_ = armed; }

    /// The shield is up.
    bool getHudunState() const { return hudunState_; }
    void setHudunState(bool up) { hudunState_ = up; }

    /// Strikes and burns deal double.
    bool getAttackAddState() const { return attackAddState_; }
    void setAttackAddState(bool boosted) { attackAddState_ = boosted; }

    /// Tapping a hazard does no harm.
    bool getTrapImmune() const { return trapImmune_; }
    void setTrapImmune(bool immune) { trapImmune_ = immune; }

    /// Strikes cost no energy.
    bool getPowerSkillState() const { return powerSkillState_; }
    void setPowerSkillState(bool running) { powerSkillState_ = running; }

    /// The battle is won: nothing new comes onto the field and the hero takes no more damage.
    bool getBattleOverState() const { return battleOver_; }
    void setBattleOver() { battleOver_ = true; }

private:
    const PlayerUintConf* findTitan(int id) const;
    float boostedAttack(int id) const;

    int lv_ = 1;
    bool callFriendState_ = false;
    bool lightningSkillState_ = false;
    bool hudunState_ = false;
    bool attackAddState_ = false;
    bool trapImmune_ = false;
    bool powerSkillState_ = false;
    bool battleOver_ = false;
    float hp_ = 0;
    float maxHp_ = 0;
    int coins_ = 0;
    platform::Vec2 playerPos_;
    std::weak_ptr<Player> player_;
    std::vector<const PlayerUintConf*> titans_;
    int currentRoleId_ = ROLE_GIANT;
};
