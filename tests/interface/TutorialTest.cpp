/*
 * Checks the hints and cards that teach the battle: the opening guide, the first-tap hint, the
 * hints for each skill and the cards for new kinds of monsters. A battle is entered with the
 * tutorials that are still due, and the test follows each hint from the moment it appears to the
 * action that ends it. A tutorial's stored flag is true while it is due and turns false when the
 * player has done what it asks. Hints wait for one another, so most of these tests depend on the
 * order of taps and on the frame that runs between them.
 */
#include "battle/Player.h"
#include "interface/BattleTutoral.h"
#include "interface/HintBox.h"
#include "interface/MonsterDemo.h"
#include "interface/NewMonsterTip.h"
#include "interface/PauseLayer.h"
#include "interface/TouchTutorial.h"
#include "platform/draw/Label.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "services/PointingHand.h"
#include "tests/interface/BattleTest.h"

using namespace platform;
using support::findAll;
using support::findText;

namespace {

class TutorialTest : public BattleTest {
protected:
    /// Long after the slowest cooldown, so that no win slows the battle down.
    TutorialTest() { setImpArrival(100); }

    /// Where the HUD's skill buttons stand on a screen of 1408 x 768.
    static constexpr Vec2 kFriendButton{1178, 75};
    static constexpr Vec2 kShieldButton{1213, 195};
    static constexpr Vec2 kLightningButton{1333, 230};

    void tapSkill(BattleUILayer::Skill skill) { tap(skillButton(skill)); }

    /// Exactly one hint shows, its box and its hand where they should be.
    void expectOneHint(Vec2 box, Vec2 hand, int z = 1000)
    {
        const auto boxes = findAll<HintBox>(hud);
        const auto hands = findAll<PointingHand>(hud);
        ASSERT_EQ(boxes.size(), 1u);
        ASSERT_EQ(hands.size(), 1u);
        EXPECT_EQ(boxes[0]->getPosition(), box);
        EXPECT_EQ(hands[0]->getPosition(), hand);
        EXPECT_EQ(boxes[0]->getZOrder(), z);
        EXPECT_EQ(hands[0]->getScaleX(), 0.5f);
    }

    // Looks under the HUD alone. The first-tap hint hangs on its own layer and is not seen here,
    // so this can be true while that hint is showing.
    bool noHint() const { return findAll<HintBox>(hud).empty() && findAll<PointingHand>(hud).empty(); }

    Vec2 hero() const { return party().getPlayerPos(); }

    /// The card's text in its colour.
    static bool showsRating(Node* card, const char* word, Color color)
    {
        // The word and the colour must belong to the same label, since another label on the card
        // may carry either one alone.
        for (const auto* label : findAll<Label>(card)) {
            if (label->getText() == word && label->getColor() == color) {
                return true;
            }
        }
        return false;
    }
};

// The guide holds the battle still and takes the taps meant for what lies beneath it. Its flag
// must survive until the OK button is tapped, so that a battle left early would explain itself
// again.
TEST_F(TutorialTest, TheBattleScreenIsExplainedOverAFrozenBattleUntilOk)
{
    setImpArrival(0.5);
    enterBattle({TUTORIAL_BATTLE_CONTROLS});
    BattleTutoral* overlay = top<BattleTutoral>();
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(battleRuns());
    for (int note = 1; note <= 6; ++note) {
        EXPECT_TRUE(support::findPicture("tutorial/battle_tutorial_" + std::to_string(note) + ".png", overlay));
    }
    tapPicture("common/pause_btn_0.png");
    tap(kField);
    // The first monster is due after 0.5 s, so three seconds with none on the field prove that the
    // waves stand still.
    advance(3);
    EXPECT_EQ(opened<PauseLayer>(), 0);
    EXPECT_EQ(MonsterContainer::getInstance()->getMonsterCount(), 0) << "the waves wait";
    EXPECT_TRUE(progress().getTutorial(TUTORIAL_BATTLE_CONTROLS));

    tapPicture("tutorial/btn_ok.png");
    EXPECT_FALSE(top<BattleTutoral>());
    EXPECT_TRUE(battleRuns());
    EXPECT_FALSE(progress().getTutorial(TUTORIAL_BATTLE_CONTROLS));
    waitForMonster();
}

// All three tutorials are due at once. The summons hint has to wait for the guide to close, for
// the tap hint to appear after three seconds and for the player's first tap.
TEST_F(TutorialTest, OnTheFirstBattleTheGuideComesFirstThenTheTapHintAndThenTheSummonsHint)
{
    enterBattle({TUTORIAL_BATTLE_CONTROLS, TUTORIAL_TAP_ATTACK, TUTORIAL_SKILL_CALL_FRIEND});
    EXPECT_TRUE(noHint());
    tapPicture("tutorial/btn_ok.png");
    advance(3.1);
    auto* tapHint = support::find<TouchTutorial>();
    EXPECT_EQ(findAll<HintBox>(tapHint).size(), 1u);
    EXPECT_TRUE(noHint());

    tap(kField);
    EXPECT_TRUE(findAll<HintBox>(tapHint).empty());
    // The summons hint is put up in a frame after the tap, not by the tap itself.
    step();
    expectOneHint(kFriendButton + Vec2{0, 200}, kFriendButton);
}

// Arming the summons before its own hint has shown must not start that tutorial: the cancel button
// stays available and the flag stays set.
TEST_F(TutorialTest, ASummonsArmedUnderTheTapHintCanBeCalledOffAndItsHintComesAfterTheFirstTap)
{
    enterBattle({TUTORIAL_TAP_ATTACK, TUTORIAL_SKILL_CALL_FRIEND});
    advance(3.1);
    tapSkill(BattleUILayer::CALL_FRIEND);
    EXPECT_TRUE(party().getCallFriendState());
    EXPECT_TRUE(noHint());
    Button* cancel = hudButton(BattleUILayer::kCancelFriendTag);
    ASSERT_TRUE(cancel->isVisible()) << "an armed summons shows that it is armed";
    tap(cancel);
    EXPECT_FALSE(party().getCallFriendState());

    // The summons has been called off, so this counts as the plain first tap and casts nothing.
    // That is why the summons tutorial is still due at the end.
    tap(kField);
    step();
    expectOneHint(kFriendButton + Vec2{0, 200}, kFriendButton);
    EXPECT_TRUE(progress().getTutorial(TUTORIAL_SKILL_CALL_FRIEND));
}

TEST_F(TutorialTest, TheFirstTapHintComesThreeSecondsInAndGoesWithTheFirstTap)
{
    enterBattle({TUTORIAL_TAP_ATTACK});
    auto* hints = support::find<TouchTutorial>();
    ASSERT_TRUE(hints);
    // The hint is due at 3 s: absent at 2.9 s and present at 3.1 s.
    advance(2.9);
    EXPECT_TRUE(findAll<HintBox>(hints).empty());
    advance(0.2);
    ASSERT_EQ(findAll<HintBox>(hints).size(), 1u);
    EXPECT_EQ(findAll<HintBox>(hints)[0]->getPosition(), Vec2(750, 535));
    EXPECT_EQ(findAll<PointingHand>(hints)[0]->getPosition(), Vec2(300, 500));
    EXPECT_TRUE(findText("点击怪物，泰坦就会发动攻击！\n每次攻击都要消耗下方的能量，\n能量会慢慢恢复。", hints));

    tap(kField);
    // The search includes the node it starts from, so a count of 1 means that the layer has no
    // children left.
    EXPECT_TRUE(findAll<Node>(hints).size() == 1) << "the layer alone is left";
    EXPECT_FALSE(progress().getTutorial(TUTORIAL_TAP_ATTACK));
}

// While its tutorial runs, the summons offers no way back: its cancel button is hidden and the
// shield does not disarm it, as it would otherwise do. The way on is a tap on the field.
TEST_F(TutorialTest, TheFirstSummonsLeadsFromItsButtonToTheFieldAndItsCastCoolsItDown)
{
    unlockAllSkills();
    enterBattle({TUTORIAL_SKILL_CALL_FRIEND});
    expectOneHint(kFriendButton + Vec2{0, 200}, kFriendButton);
    EXPECT_TRUE(findText("点击召唤，再点地面\n战士会拦住敌人", hud));

    tapSkill(BattleUILayer::CALL_FRIEND);
    // The second hint is placed by the hero. With him at (300, 200), the box would stand at (300,
    // 400) and the hand at (220, 200).
    expectOneHint(hero() + Vec2{0, 200}, hero() + Vec2{-80, 0});
    EXPECT_FALSE(hudButton(BattleUILayer::kCancelFriendTag)->isVisible()) << "the first summons cannot be called off";

    tapSkill(BattleUILayer::SHIELD);
    EXPECT_TRUE(party().getCallFriendState()) << "with its cancel hidden, the summons stays armed";
    tap(kField);
    EXPECT_TRUE(noHint());
    EXPECT_FALSE(progress().getTutorial(TUTORIAL_SKILL_CALL_FRIEND));
    EXPECT_FALSE(skillButton(BattleUILayer::CALL_FRIEND)->isEnabled()) << "the cast disables its button";
    // The button is cooling down, so this tap must not arm the summons again.
    tapSkill(BattleUILayer::CALL_FRIEND);
    EXPECT_FALSE(party().getCallFriendState());
    advance(30 - kCooldownSlack);
    EXPECT_FALSE(skillButton(BattleUILayer::CALL_FRIEND)->isEnabled());
    advance(2 * kCooldownSlack);
    EXPECT_TRUE(skillButton(BattleUILayer::CALL_FRIEND)->isEnabled());
    EXPECT_TRUE(noHint()) << "done for good";
}

TEST_F(TutorialTest, TheShieldHintGoesWithTheFirstShield)
{
    unlockAllSkills();
    enterBattle({TUTORIAL_SKILL_SHIELD});
    expectOneHint(kShieldButton + Vec2{-50, 200}, kShieldButton);
    EXPECT_TRUE(findText("点击护盾，\n短时间内不受伤害", hud));
    tapSkill(BattleUILayer::SHIELD);
    EXPECT_TRUE(noHint());
    EXPECT_FALSE(progress().getTutorial(TUTORIAL_SKILL_SHIELD));
    // The shield is ready again after 45 s, and the hint must not come back with it.
    advance(46);
    EXPECT_TRUE(noHint());
}

TEST_F(TutorialTest, EachLightningHintReplacesTheOneShownAndTheCastEndsThemAll)
{
    unlockAllSkills();
    enterBattle({TUTORIAL_SKILL_LIGHTNING});
    expectOneHint(kLightningButton + Vec2{-200, 200}, kLightningButton);
    EXPECT_TRUE(findText("点击闪电，再点地面\n雷击大片敌人", hud));

    // Arms the skill three times and cancels after the first two, so the third is still armed for
    // the cast below. Exactly one hint after each arming shows that the hints replace one another
    // and do not pile up.
    for (int arming = 0; arming < 3; ++arming) {
        SCOPED_TRACE(arming);
        tapSkill(BattleUILayer::LIGHTNING);
        expectOneHint(hero() + Vec2{0, 200}, hero() + Vec2{-200, 0}, 0);
        EXPECT_TRUE(hudButton(BattleUILayer::kCancelLightningTag)->isVisible());
        if (arming < 2) {
            tap(hudButton(BattleUILayer::kCancelLightningTag));
        }
    }
    tap(kField);
    EXPECT_TRUE(noHint());
    EXPECT_FALSE(progress().getTutorial(TUTORIAL_SKILL_LIGHTNING));
    // One second past the lightning's 60 s cooldown, when its button is ready again.
    advance(61);
    EXPECT_TRUE(noHint());
}

TEST_F(TutorialTest, EveryBattleHintsTextStartsAtTheSameIndentWhereverItsCallerCentresIt)
{
    enterBattle();
    // A label's position is its centre, so half the width is taken off to get the left edge: a
    // text 100 wide centred at 160 starts at 110. Texts of different widths need different centres
    // to start at the same indent.
    const auto textIndent = [&](std::shared_ptr<HintBox> box) {
        HintBox* shown = hud->addChild(std::move(box));
        const Label* text = findAll<Label>(shown).front();
        return text->getPosition().x - text->getContentSize().width / 2;
    };
    const float titans = textIndent(HintBox::createSmall(TUTORIAL_ROLE_SELECT));
    for (const int skill : {TUTORIAL_SKILL_CALL_FRIEND, TUTORIAL_SKILL_SHIELD, TUTORIAL_SKILL_LIGHTNING}) {
        EXPECT_FLOAT_EQ(textIndent(HintBox::createSmall(skill, {30, -10})), titans) << "tutorial " << skill;
    }
}

// The hints follow the order summons, shield, lightning, each waiting until the one before it is
// done.
TEST_F(TutorialTest, TheSkillsHintsComeOneAtATimeInTheirOrder)
{
    unlockAllSkills();
    enterBattle({TUTORIAL_SKILL_CALL_FRIEND, TUTORIAL_SKILL_SHIELD, TUTORIAL_SKILL_LIGHTNING});
    expectOneHint(kFriendButton + Vec2{0, 200}, kFriendButton);

    // A skill armed out of turn shows its own field hint in place of the one that was up. Calling
    // it off does not finish its tutorial, so its button hint still comes last.
    tapSkill(BattleUILayer::LIGHTNING);
    expectOneHint(hero() + Vec2{0, 200}, hero() + Vec2{-200, 0}, 0);
    tap(hudButton(BattleUILayer::kCancelLightningTag));
    tapSkill(BattleUILayer::CALL_FRIEND);
    expectOneHint(hero() + Vec2{0, 200}, hero() + Vec2{-80, 0});

    tap(kField);
    expectOneHint(kShieldButton + Vec2{-50, 200}, kShieldButton);
    tapSkill(BattleUILayer::SHIELD);
    expectOneHint(kLightningButton + Vec2{-200, 200}, kLightningButton);
    tapSkill(BattleUILayer::LIGHTNING);
    tap(kField);
    EXPECT_TRUE(noHint());
    for (const int tutorial : {TUTORIAL_SKILL_CALL_FRIEND, TUTORIAL_SKILL_SHIELD, TUTORIAL_SKILL_LIGHTNING}) {
        EXPECT_FALSE(progress().getTutorial(tutorial)) << tutorial;
    }
}

TEST_F(TutorialTest, EachSkillsFirstHintLeavesTheHeroAndHisBarInSightOnTheLevelThatBringsTheSkill)
{
    // A box of a node's own space, carried into the scene.
    const auto inScene = [](const Node& node) {
        const Rect box = node.getBoundingBox();
        const Affine toScene = node.getParent()->toScene();
        const Vec2 a = toScene * Vec2{box.x, box.y};
        const Vec2 b = toScene * Vec2{box.maxX(), box.maxY()};
        return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    };
    // The summons is there from the first level on; winning the first opens the shield, the second the lightning.
    for (const auto& [level, tutorial] :
         {std::pair{1, TUTORIAL_SKILL_CALL_FRIEND}, {2, TUTORIAL_SKILL_SHIELD}, {3, TUTORIAL_SKILL_LIGHTNING}}) {
        // The level is chosen before entering, because the hero's place and the hint are judged on
        // the level where the skill is new.
        progress().saveCurrentSelectLevel(level);
        progress().savePassLevelByMode(MODE_NORMAL, level, true);
        enterBattle({tutorial});
        advance(0.1);
        const auto boxes = findAll<HintBox>(hud);
        ASSERT_EQ(boxes.size(), 1u) << "level " << level;
        const Rect hint = inScene(*boxes[0]);
        Player* hero = support::find<Player>();
        ASSERT_TRUE(hero);
        EXPECT_FALSE(hint.intersects(inScene(*findAll<SkeletonAnimation>(hero).front())))
            << "the hint of tutorial " << tutorial << " covers the hero in level " << level;
        EXPECT_FALSE(hint.intersects(inScene(*support::findPicture("common/playerhpbg.png", hero))))
            << "the hint of tutorial " << tutorial << " covers the hero's bar in level " << level;
        // The hint was shown but not acted on, so its tutorial is still due. Clearing it by hand
        // keeps it from coming before the next skill's hint in the following round.
        progress().saveTutorial(tutorial, false);
    }
}

TEST_F(TutorialTest, ANewKindOfMonsterIsIntroducedOverThePausedBattleAndRememberedOnClosing)
{
    setImpArrival(0.5);
    // True marks the kind as not yet met, so the imp's arrival brings up its card.
    progress().saveNewMonster(MONSTER_IMP, true);
    enterBattle();
    ASSERT_TRUE(stepUntil([this] { return top<NewMonsterTip>() != nullptr; }, 5));
    NewMonsterTip* imp = top<NewMonsterTip>();
    EXPECT_FALSE(battleRuns());
    EXPECT_TRUE(findText("小鬼", imp));
    EXPECT_TRUE(findText("挥着木棒的小喽啰，\n总是成群结队而来。", imp));
    EXPECT_TRUE(showsRating(imp, "低", {33, 233, 66}));
    EXPECT_TRUE(showsRating(imp, "中", {255, 189, 32}));

    auto* demo = findAll<SkeletonAnimation>(support::find<MonsterDemo>(imp)).front();
    EXPECT_EQ(demo->getAnimationName(), "attack");
    // The demonstration repeats about every two seconds, idle at 1.9 s and attacking again at 2.1
    // s. It goes on while the battle behind the card is paused.
    advance(1.9);
    EXPECT_EQ(demo->getAnimationName(), "idle");
    advance(0.2);
    EXPECT_EQ(demo->getAnimationName(), "attack");

    stage().notifications().post(notice::kNewMonster, "10004"); // a brute, met in the same moment
    NewMonsterTip* brute = top<NewMonsterTip>();
    ASSERT_NE(brute, imp);
    EXPECT_TRUE(showsRating(brute, "高", {255, 18, 18}));
    EXPECT_TRUE(progress().getNewMonster(MONSTER_BRUTE));
    // The tap reaches the card on top, the brute's. The imp's card stays open beneath it, although
    // the battle already runs again.
    tapPicture("common/btn_cancle_0.png");
    EXPECT_EQ(opened<NewMonsterTip>(), 1);
    EXPECT_TRUE(battleRuns()) << "one close resumes the whole battle";
    EXPECT_FALSE(progress().getNewMonster(MONSTER_BRUTE)) << "closing the card marks the kind as met";

    tapPicture("common/btn_cancle_0.png");
    EXPECT_EQ(opened<NewMonsterTip>(), 0);
    EXPECT_TRUE(battleRuns());
}

TEST_F(TutorialTest, ARatingBeyondTheWordsTakesTheNearestOne)
{
    // Replaces the monster descriptions before the battle starts, so that the card is built from
    // these figures. A life of 7 lies above the range and takes the highest word, an attack of -3
    // lies below it and takes the lowest, and a speed of 1 is within it and gets the middle one.
    writeAsset("config/monsterinfo.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>10004_name</key><string>蛮力巨怪</string>
  <key>10004_info</key><string>皮糙肉厚</string>
  <key>10004_life</key><string>7</string>
  <key>10004_attack</key><string>-3</string>
  <key>10004_speed</key><string>1</string>
</dict>
</plist>
)");
    enterBattle();
    stage().notifications().post(notice::kNewMonster, "10004");
    NewMonsterTip* card = top<NewMonsterTip>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(showsRating(card, "高", {255, 18, 18}));
    EXPECT_TRUE(showsRating(card, "低", {33, 233, 66}));
    EXPECT_TRUE(showsRating(card, "中", {255, 189, 32}));
}

} // namespace
