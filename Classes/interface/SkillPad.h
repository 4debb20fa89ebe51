#pragma once

#include "interface/SkillTutorial.h"
#include "platform/scene/Node.h"

#include <array>

class SkillButton;

/// The three skills in the lower right corner. The pad only arms the allies and the lightning: the next tap on the
/// field casts them, and the notice of that starts their cooldown.
class SkillPad : public platform::Node {
public:
    /// The pad stands at the origin of `hud`, on which it shows its hints.
    static std::shared_ptr<SkillPad> create(platform::Node& hud);

    explicit SkillPad(platform::Node& hud);

private:
    enum Skill { CALL_FRIEND, SHIELD, LIGHTNING, SKILL_COUNT };

    void addButton(Skill skill, bool unlocked);
    void menuCallBack(Skill skill);
    void cancalCallBack(Skill skill);
    void progressEndCallBack(Skill skill);
    void callFriendNotification();
    void lightningSkillNotification();

    void acknowledgeTap();
    void armCallFriend();
    void raiseShield();
    void armLightning();

    /// Only a skill that shows its cross can be disarmed.
    void disarm(Skill skill);
    void markUsed(Skill skill);

    std::array<SkillButton*, SKILL_COUNT> buttons_{};
    std::array<SkillTutorial, SKILL_COUNT> tutorials_;
};
