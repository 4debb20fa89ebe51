#pragma once

#include "enemies/Monster.h"

#include <string>

/// What the elites and bosses share: they grow and build like any monster, but wear a larger shadow, show no
/// hit-point bar of their own, answer their own skeleton's events, and cast a skill at each tick of their own timer.
class EliteMonster : public Monster {
public:
    /// At the attack spot: idle, the skill timer, one ordinary attack the first time.
    void lastMoveCallback() override;

protected:
    /// Growth, skeleton, body box, listeners and shadow; then the opening animation and the per-frame callback.
    void setUpElite(const MonsterUnitConf* conf, float skeletonScale = 1.0f);

    /// Every attack interval from now on, `castSkill` runs.
    void startSkillTimer();

    /// By default one of the first three skills, at random.
    virtual void castSkill();

    /// Skill 0 is the ordinary attack, 1 to 3 the other three attacks.
    void playSkill(int skill);

    /// Invulnerable until the shield drops by itself.
    void raiseShield(platform::Node* parent, int z);

    /// By default the ordinary attack effect on "att_ev" and nothing else, so no attack sound either.
    virtual void onAnimationEvent(const std::string& name);

    /// By default a finished skill or birth idles, a hurt walks on or idles at the path end, a death fades out.
    virtual void onAnimationComplete(const std::string& name);

    /// The animation that `setUpElite` starts with.
    virtual void openingAnimation() { walk(); }
};
