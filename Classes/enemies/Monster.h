#pragma once

#include "enemies/MonsterBase.h"
#include "platform/scene/Action.h"
#include "services/MonsterConf.h"

#include <functional>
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
    virtual bool getBurn() const { return burning_; }
    virtual void setBurn(bool burning) { burning_ = burning; }
    virtual bool getIceState() const { return frozen_; }
    virtual void setIceState(bool frozen) { frozen_ = frozen; }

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

    int getCurrentHp() const { return static_cast<int>(unitConf->hp); }
    void setCurrentHp(int hp) { unitConf->hp = static_cast<float>(hp); }
    int getMaxHp() const { return maxHp_; }
    float getAttackH() const { return unitConf->attack; }
    bool getPathEnd() const { return pathEnd_; }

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
    /// A critical hit's number is larger and warm, so that it stands out of a crowd of plain ones.
    void hurtTip(int amount, bool critical = false);
    void hitAnimation();

    /// Shows the heal in any case; a dead monster gains nothing.
    void addHp(int amount);
    float getLightningSkillHurt() const;

    /// True at 0 hit points or less, when it also starts the death.
    bool isdie();

    // Status effects
    void ice();
    void burn();
    void downSpeed();
    void holdOn();
    void speedUp();
    void fensui();
    void jump();

    /// To the end of the path, through a pair of portals.
    void transfer();

    // Blocking by an ally
    void setTarget(FriendPlayer* ally) { blocker_ = ally; }
    FriendPlayer* getTarget() const { return blocker_; }
    void meetWithResistance();
    void resumeBefMeet();

    /// Whether a blocker makes it attack on the ordinary attack timer. Elites and bosses answer false: they attack
    /// with their skills alone, on their own timer, so that an ally changes neither when nor where they cast.
    virtual bool fightsBlocker() const { return true; }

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

protected:
    static constexpr int kStepTag = 1;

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

    /// The walk step: a move under tag 1 that replaces a running one. None for a monster that cannot walk now.
    void startStep(platform::Vec2 target, float seconds, std::function<void()> then);

    /// Whether a step may start: not for a dead, frozen, teleporting or blocked monster.
    bool mayStep() const;

    /// The seconds a straight step from here to the target takes at the move speed.
    float stepSeconds(platform::Vec2 target) const { return stepSeconds(getPosition(), target); }
    float stepSeconds(platform::Vec2 from, platform::Vec2 to) const;

    /// The final approach without its walk animation: a melee monster goes to the next last position on its side of
    /// the hero, any other a few units off the point; then `lastMoveCallback`.
    void approach(platform::Vec2 point, bool turnsDirectionFlag);

    /// Up to 9 units off the point on each axis, one way or the other.
    static platform::Vec2 scatter(platform::Vec2 point);

    /// Faces left when the point lies right of `from` or level with it.
    void faceFrom(platform::Vec2 from, platform::Vec2 point);

    /// Idles at the attack spot, with one attack a quarter of an interval later the first time; the path end for good.
    void settleAtAttackSpot();

    /// The first attack at the attack spot, and the attack timer.
    void attackAndplaySound();
    void attackTimer();

    /// The effect of the attack event, by the monster's type and id.
    void attackAnimationComplete();

    /// After "hurt": idle at the path end or while blocked, else walk on.
    void hurtComplete();

    /// After "dead": the bomber explodes, any other monster fades out and goes.
    void deadComplete();

    void update(float seconds);

    bool pathEnd_ = false;
    float monsterScale_ = 1;

private:
    void onComplete(const std::string& name);
    void onEvent(const std::string& name);
    void setRect();
    void die();
    void dropItem();
    void explode();
    void werewolfChange();
    void invisibilityCycle(float seconds);
    void updateIce(float seconds);
    void thaw();
    void burnTick();
    void burnClock(float seconds);
    void endBurn();
    void endSlow();
    void endHold();
    void showPortal(platform::Vec2 place, std::function<void(Monster&)> then);
    bool teleportDropped() const;
    void leaveThroughPortal();
    void reappear(platform::Vec2 point);
    void restartStep();
    void walkOnIfStill();
    void showNumber(int amount, const char* strip, const char* sign, bool critical = false);
    void removeOverlays();

    bool direction_ = false;
    bool speedUp_ = false;
    bool strengthen_ = false;
    bool burning_ = false;
    bool frozen_ = false;
    bool sign_ = false;
    JinglingHua* jinglingHua_ = nullptr;
    float iceSeconds_ = 3;
    platform::Rect bodyBox_;
    bool jumping_ = false;
    bool slowed_ = false;
    bool held_ = false;
    bool transferring_ = false;
    bool endingStep_ = false;
    platform::Sprite* shadow_ = nullptr;
    int maxHp_ = 0;
    bool wudi_ = false;
    bool langren_ = false;
    FriendPlayer* blocker_ = nullptr;
    float invisibleSeconds_ = 0;
    platform::Sprite* hpBarBg_ = nullptr;
    platform::ProgressBar* hpBar_ = nullptr;
    platform::Sprite* burnSprite_ = nullptr;
    platform::Sprite* iceSprite_ = nullptr;
    platform::Sprite* slowSprite_ = nullptr;
    bool iceCracking_ = false;
    bool iceStill_ = false;
    bool resumeAtCurrent_ = false;
};
