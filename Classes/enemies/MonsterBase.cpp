/*
 * Turns action states into skeleton animations. The named methods all go through play, which asks
 * changeState first and touches the skeleton only if the state changed. Once a unit is dead,
 * changeState refuses every further state, while setActionState sets one without that check.
 */
#include "enemies/MonsterBase.h"

#include "platform/skeleton/SkeletonAnimation.h"

#include <array>

namespace {

// The table is indexed by the state's value, so its rows must keep the order of the enum:
// ACTION_WALK is 3 and finds "walk", which loops.
struct StateAnimation {
    const char* name;
    bool loop;
};

/// By state: the animation on track 0 and whether it loops.
constexpr std::array<StateAnimation, ACTION_TESHU + 1> kAnimations{{
    {"", false},
    {"born", false},
    {"idle", true},
    {"walk", true},
    {"walk2", true},
    {"attack", true},
    {"attack2", false},
    {"attack3", false},
    {"attack4", false},
    {"hurt", false},
    {"dead", false},
    {"teshu", true},
}};

} // namespace

void MonsterBase::teshu()
{
    play(ACTION_TESHU);
}
void MonsterBase::born()
{
    play(ACTION_BORN);
}
void MonsterBase::idle()
{
    play(ACTION_IDLE);
}
void MonsterBase::walk()
{
    play(ACTION_WALK);
}
void MonsterBase::walk2()
{
    play(ACTION_WALK2);
}
void MonsterBase::attack()
{
    play(ACTION_ATTACK);
}
void MonsterBase::attack2()
{
    play(ACTION_ATTACK2);
}
void MonsterBase::attack3()
{
    play(ACTION_ATTACK3);
}
void MonsterBase::attack4()
{
    play(ACTION_ATTACK4);
}
void MonsterBase::hurtAction()
{
    play(ACTION_HURT);
}
void MonsterBase::dead()
{
    play(ACTION_DEAD);
}

bool MonsterBase::changeState(__ACTIONSTATE__ state)
{
    // Refusing the current state lets callers ask for walk or idle repeatedly without jerking the
    // animation back to its start.
    if (actionState_ == ACTION_DEAD || actionState_ == state) {
        return false;
    }
    setActionState(state);
    return true;
}

void MonsterBase::play(__ACTIONSTATE__ state)
{
    if (!changeState(state)) {
        return;
    }
    // Starting an animation puts the skeleton back in its setup pose first.
    const StateAnimation& animation = kAnimations[state];
    skeleton->play(animation.name, animation.loop);
}
