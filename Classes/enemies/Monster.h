#pragma once

#include "enemies/MonsterBase.h"
#include "enemies/MonsterHealth.h"
#include "enemies/MonsterMotion.h"
#include "platform/scene/Action.h"
#include "services/MonsterConf.h"

#include <memory>
#include <string>

class FriendPlayer;
class JinglingHua;
class MonsterMoveAI;

namespace platform {
class ProgressBar;
class Sprite;
} // namespace platform

/// The enemy of the battle: grown from its configuration row to the mode and level, it walks its path, attacks the
/// hero at the end of it, suffers the titans' effects and dies with a drop of coins. Elites and bosses derive from it.
class Monster : public MonsterBase {
public:
    static std::shared_ptr<Monster> crateWinthConf(const MonsterUnitConf* conf);
    void extralInit(const MonsterUnitConf* conf);

    /// True while the monster faces left.
    virtual bool getdirection() const { return direction_; }
    virtual void setdirection(bool facesLeft) { direction_ = facesLeft; }
    virtual bool getSpeedUp() const { return speedUp_; }
    virtual void setSpeedUp(bool spedUp) { speedUp_ = spedUp; }
    virtual bool getStrengthen() const { return strengthen_; }
    virtual void setStrengthen(bool strengthened) { strengthen_ = strengthened; }
    virtual bool getBurn() const { return health_.burning(); }
    virtual void setBurn(bool burning) { health_.setBurning(burning); }
    virtual bool getIceState() const { return motion_.is(MonsterMotion::kFrozen); }
    virtual void setIceState(bool frozen) { motion_.set(MonsterMotion::kFrozen, frozen); }

    /// The mark of a spirit flower's seed, and the flower that set it.
    virtual bool getSign() const { return sign_; }
    virtual void setSign(bool marked) { sign_ = marked; }
    virtual JinglingHua* getMJinglingHua() const { return jinglingHua_; }
    virtual void setMJinglingHua(JinglingHua* flower) { jinglingHua_ = flower; }

    /// From the path's final point to the attack spot.
    virtual void lastMove(platform::Vec2 point);

    /// At the attack spot: the attack cycle begins.
    virtual void lastMoveCallback();

    // Set-up after creation
    void setStrenth();
    void createAI(int pathId, int moveType);

    /// The next step of the walk, which replaces a running one.
    void moveToNextPos();

    // What the others read
    int getMonsterId() const { return unitConf->id; }
    int getMonsterType() const { return unitConf->type; }
    bool getJinZhanType() const;
    bool getYuanChengType() const;
    bool getWuYuanType() const;
    bool getMoYuanType() const;
    bool getZhiliaoType() const;
    bool getYinShenType() const;
    bool getFanshangType() const;

    /// The one question of whether this is an elite or a boss.
    bool isEliteOrBoss() const { return isEliteOrBossType(getMonsterType()); }

    int getCurrentHp() const { return static_cast<int>(unitConf->hp); }
    /// At 0 or less the monster starts its death: it plays it at once, and in its frame it leaves the registry with
    /// its drop.
    void setCurrentHp(int hp) { health_.setHp(hp); }
    int getMaxHp() const { return maxHp_; }
    float getAttackH() const { return unitConf->attack; }
    bool getPathEnd() const { return motion_.atSpot(); }

    /// Hits are ignored meanwhile.
    bool getWudiState() const { return wudi_; }
    void setWudiState(bool invulnerable) { wudi_ = invulnerable; }

    /// The werewolf's opening phase.
    bool getLangrenState() const { return langren_; }

    /// The body's box, centred on the monster's position, in its parent's space.
    platform::Rect getBox() const;

    /// Turns to face the hero as seen from the point.
    void lookAt(platform::Vec2 point);

    // Being hit
    /// The hit points less the damage, towards zero, and the damage's number.
    void takeDamage(float damage, bool critical = false) { health_.take(damage, critical); }

    /// The hit points less the damage, towards zero, with no number.
    void loseHp(float damage) { health_.lose(damage); }

    /// A critical hit's number is larger and warm, so that it stands out of a crowd of plain ones.
    void hurtTip(int amount, bool critical = false) { health_.showHurt(amount, critical); }
    void hitAnimation();

    /// Shows the heal in any case; a dead monster gains nothing.
    void addHp(int amount) { health_.heal(amount); }
    float getLightningSkillHurt() const;

    /// True at 0 hit points or less, by when the damage has started the death.
    bool isdie() const { return unitConf->hp <= 0; }

    // Status effects
    void ice();
    void burn() { health_.burn(); }
    void downSpeed();
    void holdOn();
    void speedUp();
    void fensui() { health_.shatter(); }
    void jump();

    /// To the end of the path, through a pair of portals.
    void transfer();

    // Blocking by an ally
    /// An ordinary monster answers its blocker on the ordinary attack timer; an elite or a boss attacks with its
    /// skills alone, on their own timer, so that an ally changes neither when nor where it casts.
    void setTarget(FriendPlayer* ally);
    FriendPlayer* getTarget() const { return blocker_; }
    void meetWithResistance();
    void resumeBefMeet();

    /// The monster's own copy of its row, grown to the mode and level: its live hit points, attack and speed.
    std::unique_ptr<MonsterUnitConf> unitConf;

    /// Null for a monster placed without a path.
    MonsterMoveAI* moveAI = nullptr;

    /// Seconds burning so far; the fire ring sets it back to 0 to prolong the burn.
    float burnTimer = 0;

    /// Seconds frozen so far; a freezing strike sets it back to 0 to prolong the freeze.
    float iceTimer = 0;

    /// Hit points a burn tick takes.
    float burnDamage = 0;

    /// Of the ice and the fire on a monster.
    static constexpr int kOverlayTag = 101;

protected:
    friend class MonsterHealth;
    friend class MonsterMotion;

    MonsterMotion& motion() { return motion_; }

    /// How an elite or a boss that an ally held on its way goes on once let go: along its path.
    virtual void walkOnWhenLetGo() { moveToNextPos(); }

    // The steps of `extralInit`, for the elites to compose their own
    void monsterGrowth(const MonsterUnitConf* conf);

    /// The skeleton of the monster's id, scaled, standing so that the monster's position is its body's centre.
    void createSkeleton(float skeletonScale);
    void installListeners();
    void createShadow();
    void createHpBar();

    /// Where a bar over the monster goes: just below the top of its body box.
    platform::Vec2 barPlace() const;
    void startUpdate();

    /// Faces left when the point lies right of `from` or level with it.
    void faceFrom(platform::Vec2 from, platform::Vec2 point);

    /// Idles at the attack spot, with one attack a quarter of an interval later the first time; the path end for good.
    void settleAtAttackSpot();

    /// The first attack at the attack spot, and the attack timer.
    void attackAndplaySound();
    void attackTimer();

    /// The effect of the attack event, by the monster's type and id.
    void attackAnimationComplete();

    /// After "hurt": walk on, or idle where it cannot.
    void hurtComplete();

    /// After "dead": the bomber explodes, any other monster fades out and goes.
    void deadComplete();

    void update(float seconds);

    float monsterScale_ = 1;

private:
    void onComplete(const std::string& name);
    void onEvent(const std::string& name);
    void setRect();
    void explode();
    void werewolfChange();
    void invisibilityCycle(float seconds);
    void updateIce(float seconds);
    void burnTick() { health_.burnTick(); }
    void burnClock(float seconds) { health_.burnClock(seconds); }
    void endSlow();
    void endHold();

    bool direction_ = false;
    bool speedUp_ = false;
    bool strengthen_ = false;
    bool sign_ = false;
    JinglingHua* jinglingHua_ = nullptr;
    float iceSeconds_ = 3;
    platform::Rect bodyBox_;
    MonsterMotion motion_{*this};
    platform::Sprite* shadow_ = nullptr;
    int maxHp_ = 0;
    bool wudi_ = false;
    bool langren_ = false;
    FriendPlayer* blocker_ = nullptr;
    float invisibleSeconds_ = 0;
    platform::Sprite* hpBarBg_ = nullptr;
    platform::ProgressBar* hpBar_ = nullptr;
    MonsterHealth health_{*this};
};
