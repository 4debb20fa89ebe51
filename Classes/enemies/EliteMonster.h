#pragma once

#include "enemies/Monster.h"

#include <string>

/// What the elites and bosses share: they grow and build like any monster, but wear a larger shadow, show no
/// hit-point bar of their own, answer their own skeleton's events, and cast a skill at each tick of their own timer.
class EliteMonster : public Monster {
protected:
    /// Growth, skeleton, body box, listeners and shadow; then the opening animation and the per-frame callback.
    void setUpElite(const MonsterUnitConf* conf, float skeletonScale = 1.0f);

    /// Every attack interval from now on, `castSkill` runs.
    void startSkillTimer();

    /// At the attack spot: idle, the skill timer, one ordinary attack the first time.
    void settleAtAttackSpot();

    /// By default the ordinary attack effect on "att_ev" and nothing else; no attack sound.
    virtual void onAnimationEvent(const std::string& name);

    /// By default a finished skill idles, a hurt walks on, a death fades out.
    virtual void onAnimationComplete(const std::string& name);

    /// Plays the skill that the tick picks.
    virtual void castSkill() {}

    /// The opening animation of `setUpElite`.
    virtual void openingAnimation() { walk(); }

private:
    void skillTimer();
    void firstAttack();
};
