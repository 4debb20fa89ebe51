#pragma once

#include "interface/SkillTutorial.h"
#include "platform/scene/Layer.h"

#include <array>
#include <functional>

namespace platform {
class Button;
class Label;
class ProgressBar;
} // namespace platform

/// The battle's heads-up display: the three tap-cast skills, the ultimate strike, the wave and coin counters, the
/// boss bars and the pause button. The skill buttons only arm a skill: the next tap on the field casts it, and the
/// notice of that starts the cooldown. The HUD also opens every dialog, on its parent, the battle layer. Once the
/// battle has its result, no dialog opens but the screen of that result.
class BattleUILayer : public platform::Layer {
public:
    /// By the tag of its button; the cooldown sweep over skill i has the tag `kSweepTag + i`.
    enum Skill { CALL_FRIEND, SHIELD, LIGHTNING, SKILL_COUNT };

    static constexpr int kSweepTag = 10;
    static constexpr int kCancelFriendTag = 555;
    static constexpr int kCancelLightningTag = 556;
    static constexpr int kBossBarTag = 100;
    static constexpr int kUltimatePointCount = 12;

    static std::shared_ptr<BattleUILayer> create();

    BattleUILayer();
    void extralInit();

private:
    // Building
    void createSkillButtons();
    void startOpeningSweeps();
    void createBishaSkill();
    void createWaveInfo();
    void createPauseButton();
    void update();

    // The three tap-cast skills
    void menuCallBack(platform::Button& sender);
    void cancalCallBack(platform::Button& sender);
    void progressEndCallBack(platform::Node& sender);
    void callFriendNotification();
    void lightningSkillNotification();
    void reenableReadyButtons();
    void disarmCallFriend();
    void disarmLightning();
    void startCooldown(Skill skill, float fromPercentage, float seconds);

    // Their first-use hints, one on screen at a time
    void showFirstHint(Skill skill);
    void showWaitingHint();
    void tapHintGone();
    bool hintShownBesides(Skill skill) const;
    void finishTutorial(Skill skill);
    void crateSkill1Tutorial();
    void createSkill11Tutorial();
    void crateSkill2Tutorial();
    void crateSkill3Tutorial();
    void crateSkill33Tutorial();
    void showArmedHint(Skill skill, platform::Vec2 handFromHero, int z);
    platform::Vec2 buttonPosition(Skill skill) const;

    // The ultimate strike
    void bishaMenuCallBack();
    void update_bishaEffect_jiange();
    void createBishaEffect();
    void bishaHurt();
    void shuffleUltimatePoints();
    void updateSkillCountNotification();

    // What the battle tells
    void updateWaveIndexByNotification();
    void bossBarNotification();
    void creatBossBar();
    void createNewMonsterTipNatification(const std::string& monsterId);
    void createNewMonsterTip(int id);
    void gameFuhuoNotification();
    void gameWinNotification();
    void gameLostNotification();
    void pauseBttonCallBack();

    /// Pauses the battle, then builds and adds the dialog, so that it alone stays live. Once the battle has its
    /// result, does nothing: a hero who fell as the field was cleared lies under the win screen and is offered no
    /// revive, and a dialog opened during the win's slow motion would run slowed and could leave the win unrewarded.
    void interruptBattle(const std::function<std::shared_ptr<platform::Node>()>& makeDialog, int z);

    platform::Label* ultimateCountLabel = nullptr;
    std::array<platform::Button*, SKILL_COUNT> skillButtons{};
    std::array<platform::ProgressBar*, SKILL_COUNT> skillCd{};
    std::array<bool, SKILL_COUNT> unlocked{};
    platform::Button* cancelFriendBtn = nullptr;
    platform::Button* cancelLightningBtn = nullptr;
    platform::Label* waveLabel = nullptr;
    platform::Label* coinLabel = nullptr;
    std::array<SkillTutorial, SKILL_COUNT> tutorials;
    std::array<platform::Vec2, kUltimatePointCount> ultimatePoints{};
    int ultimateEffectIndex = 0;
    bool firstTapPending = false; ///< The touch layer's hint is still to be tapped away.
};
