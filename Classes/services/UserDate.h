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

    float getPlayerHp() const { return battle_.hp; }
    float getPlayerMaxHp() const { return maxHp_; }
    void reducePlayerHp(float damage);
    void addhp();
    void fuhuo();

    int getCoin() const { return battle_.coins; }

    /// Adds to the coins.
    void setCoin(int coins);

    /// The hero of this battle, which is hurt and revived with the party.
    void setPlayer(Player* player);
    platform::Vec2 getPlayerPos() const { return playerPos_; }
    void setPlayerPos(platform::Vec2 position) { playerPos_ = position; }

    const std::vector<const PlayerUintConf*>& getPurchaseRoleVec() const { return battle_.titans; }
    int getCurrentRoleId() const { return currentRoleId_; }
    void setCurrentRoleId(int id) { currentRoleId_ = id; }
    float getPlayerAttack() const { return boostedAttack(currentRoleId_); }
    float getHuotaitanAttack() const { return boostedAttack(ROLE_LAVA); }
    float getFirstPlayerAttack() const;
    float getRoleCtrit() const;

    int getLV() const { return battle_.lv; }
    void setLV(int level) { battle_.lv = level; }

    /// The next tap places the allies.
    bool getCallFriendState() const { return battle_.callFriendState; }
    void setCallFriendState(bool armed) { battle_.callFriendState = armed; }

    /// The next tap casts the lightning.
    bool getLightningSkillState() const { return battle_.lightningSkillState; }
    void setLightningSkillState(bool armed) { battle_.lightningSkillState = armed; }

    /// The shield is up.
    bool getHudunState() const { return battle_.hudunState; }
    void setHudunState(bool up) { battle_.hudunState = up; }

    /// Strikes and burns deal double.
    bool getAttackAddState() const { return battle_.attackAddState; }
    void setAttackAddState(bool boosted) { battle_.attackAddState = boosted; }

    /// Tapping a hazard does no harm.
    bool getTrapImmune() const { return battle_.trapImmune; }
    void setTrapImmune(bool immune) { battle_.trapImmune = immune; }

    /// Strikes cost no energy.
    bool getPowerSkillState() const { return battle_.powerSkillState; }
    void setPowerSkillState(bool running) { battle_.powerSkillState = running; }

private:
    const PlayerUintConf* findTitan(int id) const;
    float boostedAttack(int id) const;

    /// What a battle starts from, and the reset before the next one gives back as a whole.
    struct Battle {
        int lv = 1;
        bool callFriendState = false;
        bool lightningSkillState = false;
        bool hudunState = false;
        bool attackAddState = false;
        bool trapImmune = false;
        bool powerSkillState = false;
        float hp = 0;
        int coins = 0;
        std::vector<const PlayerUintConf*> titans;
    };

    Battle battle_;
    // These keep their values until the next battle's set-up replaces them.
    float maxHp_ = 0;
    platform::Vec2 playerPos_;
    std::weak_ptr<Player> player_;
    int currentRoleId_ = ROLE_GIANT;
};
