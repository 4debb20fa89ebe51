#pragma once

#include "platform/scene/Node.h"

namespace platform {
class SkeletonAnimation;
} // namespace platform

/// What a unit is doing; the listeners of the units compare these values.
enum __ACTIONSTATE__ {
    ACTION_NONE = 0,
    ACTION_BORN,
    ACTION_IDLE,
    ACTION_WALK,
    ACTION_WALK2,
    ACTION_ATTACK,
    ACTION_ATTACK2,
    ACTION_ATTACK3,
    ACTION_ATTACK4,
    ACTION_HURT,
    ACTION_DEAD,
    ACTION_TESHU,
};

/// A monster's kind, from its configuration row: 1 to 7 ordinary, 8 to 13 boss classes.
enum __MonstTpye__ {
    MTYPE_MELEE = 1,
    MTYPE_RANGED_PHYS,
    MTYPE_RANGED_MAGIC,
    MTYPE_HEALER,
    MTYPE_INVISIBLE,
    MTYPE_OTHER,
    MTYPE_POISON,
    MTYPE_BOSS_MELEE,
    MTYPE_BOSS_RANGED_PHYS,
    MTYPE_BOSS_RANGED_MAGIC,
    MTYPE_BOSS_OTHER,
    MTYPE_HIGHBOSS_MELEE,
    MTYPE_HIGHBOSS_OTHER,
};

/// The elites and bosses are the boss classes, the ids from 10051 on: they cast skills of their own, a freezing strike
/// only slows them, they are never knocked up, a blocker holds only their walk, and one of them dying ends the battle.
constexpr bool isEliteOrBossType(int type)
{
    return type >= MTYPE_BOSS_MELEE && type <= MTYPE_HIGHBOSS_OTHER;
}

/// A unit drawn by one skeleton that moves through the action states. A dead unit stays dead, and asking for the state
/// it is in already restarts nothing.
class MonsterBase : public platform::Node {
public:
    virtual void teshu();
    virtual void born();
    virtual void idle();
    virtual void walk();
    virtual void walk2();
    virtual void attack();
    virtual void attack2();
    virtual void attack3();
    virtual void attack4();
    virtual void hurtAction();
    virtual void dead();

    /// The gate of every animation: false, and nothing changes, for a dead unit or the state it is in.
    virtual bool changeState(__ACTIONSTATE__ state);

    virtual __ACTIONSTATE__ getActionState() const { return actionState_; }
    virtual void setActionState(__ACTIONSTATE__ state) { actionState_ = state; }

protected:
    /// The body, a child that the derived class creates before the first animation.
    platform::SkeletonAnimation* skeleton = nullptr;

private:
    void play(__ACTIONSTATE__ state);

    __ACTIONSTATE__ actionState_ = ACTION_NONE;
};
