#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <functional>

class Monster;

namespace platform {
class Sprite;
} // namespace platform

/// A monster's feet: its walk along its path to its attack spot, and what stops it on the way. The step owns the walk
/// animation, so a monster plays walk exactly while a step moves it: a step that starts sets it, one that stops for
/// good puts it back to idle, and one that cannot start plays nothing.
class MonsterMotion {
public:
    /// What holds a monster where it stands. Frozen, teleporting and blocked bar a new step; a hold and a knock-up
    /// only stop the one that runs.
    enum Stop : std::uint8_t {
        kFrozen = 1 << 0,
        kTeleporting = 1 << 1,
        kBlocked = 1 << 2,
        kHeld = 1 << 3,
        kJumping = 1 << 4,
    };

    /// What a new step does to the animation that is playing: `Keep` turns only an idle monster to its walk, so that a
    /// skill cast on the move plays to its end; `Take` walks whatever plays.
    enum class Walk { Keep, Take };

    /// The action tag of the running step: every effect that stops the monster stops exactly this action.
    static constexpr int kStepTag = 1;

    explicit MonsterMotion(Monster& monster) : monster_(monster) {}

    bool is(Stop stop) const { return (stops_ & stop) != 0; }
    void set(Stop stop, bool on);

    /// Not dead, frozen, teleporting or blocked.
    bool mayStep() const;

    /// A step is moving the monster now; a wandering monster's pause between its steps is no step.
    bool moving() const;

    /// Set the first time the final approach ends, and never cleared.
    bool atSpot() const { return atSpot_; }
    void reachSpot() { atSpot_ = true; }

    /// The next step of the walk, which replaces a running one: to the path's next waypoint, or back to the one it
    /// was heading to when a step was cut short; at the path's end the final approach, or for the poison carrier the
    /// way out of the battle.
    void walkOn(Walk walk = Walk::Keep);

    /// A straight step to the target at the move speed, or in the seconds given. None for a monster that cannot step.
    void step(platform::Vec2 target, std::function<void()> then, Walk walk = Walk::Keep);
    void step(platform::Vec2 target, float seconds, std::function<void()> then, Walk walk = Walk::Keep);

    /// A wait in place of a step, which whatever stops a step stops too.
    void pause(float seconds, std::function<void()> then);

    /// Stops the running step, so that the next one heads back to the waypoint that this one was heading to.
    void halt();

    /// Stops the running step and starts the next at once, as a change of speed needs.
    void restart(Walk walk = Walk::Keep);

    /// Walks on after a thaw, unless what is playing sets it walking by itself when it ends.
    void walkOnIfStill();

    /// The final approach: a melee monster goes to the next last position on its side of the hero, any other a few
    /// units off the point; then `lastMoveCallback`.
    void approach(platform::Vec2 point, bool turnsDirectionFlag, Walk walk);

    /// Up to 9 units off the point on each axis, one way or the other.
    static platform::Vec2 scatter(platform::Vec2 point);

    /// The seconds a straight step between the points takes at the move speed.
    float stepSeconds(platform::Vec2 from, platform::Vec2 to) const;

    // The teleport to the path's end, through a pair of portals
    void teleport();

    // Blocking by an ally
    void meetBlocker();
    void leaveBlocker();

    // The effects that stop the walk or change its pace
    void freeze();
    void updateFreeze(float seconds);
    void slow();
    void endSlow();
    void hold();
    void endHold();
    void quicken();
    void knockUp();

    /// The ice, at death.
    void removeOverlay();

private:
    /// Which of its two looks the ice shows.
    enum class IceLook { None, Still, Cracking };

    void thaw();
    void showPortal(platform::Vec2 place, std::function<void(Monster&)> then);
    bool teleportDropped() const;
    void leaveThroughPortal();
    void reappear(platform::Vec2 point);

    /// Idles a monster that walks without a step.
    void rest();
    /// Twice the speed, at most the largest int.
    void doubleSpeed();

    Monster& monster_;
    std::uint8_t stops_ = 0;
    bool atSpot_ = false;
    bool moving_ = false;
    /// The next step heads back to the waypoint the last one was heading to.
    bool resumeAtCurrent_ = false;
    /// The step that is ending calls the next one from its own end, and goes by itself.
    bool endingStep_ = false;
    bool slowed_ = false;
    IceLook iceLook_ = IceLook::None;
    platform::Sprite* iceSprite_ = nullptr;
    platform::Sprite* slowSprite_ = nullptr;
};
