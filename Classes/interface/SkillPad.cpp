/*
 * Takes three skills from ready, through armed for two of them, to cooling. A tap first disarms a
 * skill that shows its cross, then either raises the shield at once or sets a flag in UserDate and
 * waits. The notification of the cast leads to markUsed(), which starts the cooldown and ends the
 * tutorial. For the two aimed skills, the hint moves from the button to the hero when they are
 * armed.
 */
#include "interface/SkillPad.h"

#include "interface/SkillButton.h"
#include "platform/scene/Stage.h"
#include "services/Notifications.h"
#include "services/PlayerDateCenter.h"
#include "services/SoundManager.h"
#include "services/UserDate.h"

using namespace platform;

namespace {

struct SkillRow {
    Vec2 fromLowerRight;
    Vec2 hintFromButton;
    float cooldownSeconds;
};

// Rows are indexed by Skill, so their order must follow the enum; the initialisers of tutorials_
// rest on the same order.
constexpr std::array<SkillRow, 3> kSkills{{
    {{-230, 75}, {0, 200}, 30},
    {{-195, 195}, {-50, 200}, 45},
    {{-75, 230}, {-200, 200}, 60},
}};

constexpr int kShieldLevel = 2;
constexpr int kLightningLevel = 3;

constexpr Vec2 kAimHintFromHero{0, 200};
constexpr Vec2 kAlliesHandFromHero{-80, 0};
constexpr Vec2 kLightningHandFromHero{-200, 0};
constexpr int kUnderButtons = 0;

/// Keeps the lightning's hint clear of the shield's, for a player who has yet to try either.
constexpr Vec2 kStackedHintLift{0, 95};

} // namespace

std::shared_ptr<SkillPad> SkillPad::create(Node& hud)
{
    return std::make_shared<SkillPad>(hud);
}

SkillPad::SkillPad(Node& hud)
    : tutorials_{{{TUTORIAL_SKILL_CALL_FRIEND, hud}, {TUTORIAL_SKILL_SHIELD, hud}, {TUTORIAL_SKILL_LIGHTNING, hud}}}
{
    const auto* progress = PlayerDateCenter::getInstance();
    addButton(CALL_FRIEND, true);
    addButton(SHIELD, progress->getPassLevelByMode(MODE_NORMAL, kShieldLevel));
    addButton(LIGHTNING, progress->getPassLevelByMode(MODE_NORMAL, kLightningLevel));
    observe<&SkillPad::callFriendNotification>(notice::kAlliesCalled);
    observe<&SkillPad::lightningSkillNotification>(notice::kLightningCast);
}

void SkillPad::addButton(Skill skill, bool unlocked)
{
    SkillButton::Handlers handlers{
        .tapped = [this, skill] { menuCallBack(skill); },
        .cancelled = [this, skill] { cancalCallBack(skill); },
        .ready = [this, skill] { progressEndCallBack(skill); },
    };
    buttons_[skill] = addChild(SkillButton::create(skill, unlocked, std::move(handlers)),
                               Vec2{visibleSize().width, 0} + kSkills[skill].fromLowerRight);
}

void SkillPad::menuCallBack(Skill skill)
{
    acknowledgeTap();
    disarm(CALL_FRIEND);
    disarm(LIGHTNING);
    // Must follow acknowledgeTap(), which would enable the button again, as its bar still stands
    // at 0.
    buttons_[skill]->disable();
    switch (skill) {
    case CALL_FRIEND: armCallFriend(); break;
    case SHIELD: raiseShield(); break;
    default: armLightning(); break;
    }
}

void SkillPad::cancalCallBack(Skill skill)
{
    acknowledgeTap();
    disarm(skill);
}

void SkillPad::progressEndCallBack(Skill skill)
{
    SoundManager::getInstance()->playButtonSound();
    const Vec2 button = buttons_[skill]->getPosition();
    // On a screen 1000 wide, the lightning button stands at {925, 230} and its hint at {725, 430};
    // while the shield's tutorial is pending, the lift makes that {725, 525}.
    const bool stacked = skill == LIGHTNING && tutorials_[SHIELD].isPending();
    tutorials_[skill].show(button + kSkills[skill].hintFromButton + (stacked ? kStackedHintLift : Vec2{}), button);
}

void SkillPad::callFriendNotification()
{
    markUsed(CALL_FRIEND);
}

void SkillPad::lightningSkillNotification()
{
    markUsed(LIGHTNING);
}

void SkillPad::acknowledgeTap()
{
    SoundManager::getInstance()->playButtonSound();
    // Brings back a button that an earlier tap disabled without starting a cooldown; those that
    // are cooling or locked stay disabled.
    for (SkillButton* button : buttons_) {
        button->enableIfReady();
    }
}

void SkillPad::armCallFriend()
{
    auto* party = UserDate::getInstance();
    const Vec2 hero = party->getPlayerPos();
    party->setCallFriendState(true);

    // The first summons cannot be called off.
    buttons_[CALL_FRIEND]->showCancel(!tutorials_[CALL_FRIEND].isPending());
    tutorials_[CALL_FRIEND].show(hero + kAimHintFromHero, hero + kAlliesHandFromHero);
}

void SkillPad::raiseShield()
{
    // While getHudunState() holds, no notice goes out, yet the tap still starts the cooldown and
    // ends the tutorial.
    if (!UserDate::getInstance()->getHudunState()) {
        notify(notice::kRaiseShield);
    }
    markUsed(SHIELD);
}

void SkillPad::armLightning()
{
    auto* party = UserDate::getInstance();
    const Vec2 hero = party->getPlayerPos();
    party->setLightningSkillState(true);
    buttons_[LIGHTNING]->showCancel(true);
    tutorials_[LIGHTNING].show(hero + kAimHintFromHero, hero + kLightningHandFromHero, kUnderButtons);
}

void SkillPad::disarm(Skill skill)
{
    // The first summons shows no cross, so it passes through here untouched and keeps its flag
    // when another button is tapped.
    if (!buttons_[skill]->showsCancel()) {
        return;
    }
    buttons_[skill]->showCancel(false);
    if (skill == CALL_FRIEND) {
        UserDate::getInstance()->setCallFriendState(false);
    } else {
        UserDate::getInstance()->setLightningSkillState(false);
    }
}

void SkillPad::markUsed(Skill skill)
{
    // This also hides the cross, so a later disarm() passes the skill over and leaves its UserDate
    // flag alone.
    buttons_[skill]->startCooldown(kSkills[skill].cooldownSeconds);
    tutorials_[skill].finish();
}
