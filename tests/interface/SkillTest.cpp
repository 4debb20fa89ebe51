/*
 * Checks the battle HUD's skills, coin counter, boss bars and ultimate strike. A test unlocks
 * skills or stores charges first, enters a battle, taps buttons and the field as a player would,
 * and reads the result from the buttons, the party's state, posted notices and stored progress.
 * Call-friend and lightning are armed by their button and cast by a tap on the field, and at most
 * one of them is armed at a time; the shield works from its button at once. Monsters are put on
 * the field by hand, because the waves are delayed past the time these tests need.
 */
#include "interface/BishaSkillEffect.h"
#include "interface/BossHeadLayer.h"
#include "interface/BuySkillLayer.h"
#include "platform/draw/Label.h"
#include "platform/draw/ProgressBar.h"
#include "tests/interface/BattleTest.h"
#include "tests/support/Notices.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using namespace platform;
using support::findText;
using Skill = BattleUILayer::Skill;

namespace {

constexpr auto kClick = "sound/button.mp3";

class SkillTest : public BattleTest {
protected:
    // The same number appears in the picture name boss_icon_10051.png, by which the boss bar's
    // icon is checked.
    static constexpr int kKnight = 10051;

    /// Long after the slowest cooldown, so that no win slows the battle down.
    SkillTest() { setImpArrival(100); }

    void tapSkill(Skill skill) { tap(skillButton(skill)); }

    bool enabled(Skill skill) const { return skillButton(skill)->isEnabled(); }
    // The cancel buttons can be found by tag even while hidden, so visibility tells whether one is
    // offered.
    bool cancelShown(int tag) const { return hudButton(tag)->isVisible(); }

    /// Standing on the field, in the registry as the spawner registers it.
    static Monster* addMonster(int id)
    {
        // The monster has to be both a child of the layer and an entry in the registry, and the
        // two are separate steps. The returned pointer does not own the monster.
        Node* monsters = GameData::getInstance()->getMonsterLayer();
        Monster* monster =
            monsters->addChild(Monster::crateWinthConf(&GameData::getInstance()->requireMonster(id)), kField);
        MonsterContainer::getInstance()->addMonster(monster);
        return monster;
    }

    /// Of a boss class.
    static Monster* addKnight() { return addMonster(kKnight); }

    // Gives one figure per layer in the order the search finds them, with the layers that empty
    // last at the front: half the hit points read 100, 100, 50, 0, 0.
    std::vector<float> barPercentages(BossHeadLayer* bar) const
    {
        std::vector<float> percentages;
        for (const ProgressBar* layer : support::findAll<ProgressBar>(bar)) {
            percentages.push_back(layer->getPercentage());
        }
        return percentages;
    }

    // Taking the effects also empties their list, so a call counts the clicks since the previous
    // take and a second call in a row gives 0.
    int clicks() { return static_cast<int>(std::ranges::count(audio().takeEffects(), kClick)); }

    support::Notices notices;
};

TEST_F(SkillTest, OnANewGameOnlyCallFriendWakesAndTheLockedSkillsNeverDo)
{
    // The scene is opened directly here, so the test controls the first moments itself and can see
    // the button before and after it wakes. The HUD pointer then has to be set by hand.
    SceneManager::getInstance()->replaceScene(SCENE_BATTLE);
    hud = support::find<BattleUILayer>();
    EXPECT_FALSE(enabled(BattleUILayer::CALL_FRIEND));
    // Drops the sounds played so far, so that the count below covers just the 0.05 s in which the
    // button wakes.
    audio().takeEffects();
    advance(0.05);
    EXPECT_TRUE(enabled(BattleUILayer::CALL_FRIEND));
    EXPECT_EQ(clicks(), 1);
    // The shield and the lightning are the two locked skills.
    EXPECT_EQ(support::findPictures("common/lock.png", hud).size(), 2u);

    // Cancelling one skill and tapping another both refresh the buttons of the rest. The locked
    // two must stay disabled through it, with no cooldown sweep and nothing armed.
    tapSkill(BattleUILayer::CALL_FRIEND);
    tap(hudButton(BattleUILayer::kCancelFriendTag));
    tapSkill(BattleUILayer::SHIELD);
    tapSkill(BattleUILayer::LIGHTNING);
    EXPECT_FALSE(enabled(BattleUILayer::SHIELD));
    EXPECT_FALSE(enabled(BattleUILayer::LIGHTNING));
    EXPECT_FALSE(sweep(BattleUILayer::SHIELD)->isVisible());
    EXPECT_FALSE(party().getLightningSkillState());
    EXPECT_TRUE(enabled(BattleUILayer::CALL_FRIEND));
}

// Goes through each way an armed skill can be put away: arming the other one, tapping its cancel
// button and raising the shield. Each time the state flag, the cancel button and the skill button
// have to change together.
TEST_F(SkillTest, ArmingOneTapSkillDisarmsTheOtherAndWakesItsButton)
{
    unlockAllSkills();
    enterBattle();
    tapSkill(BattleUILayer::LIGHTNING);
    EXPECT_TRUE(party().getLightningSkillState());
    EXPECT_TRUE(cancelShown(BattleUILayer::kCancelLightningTag));
    EXPECT_FALSE(enabled(BattleUILayer::LIGHTNING));

    tapSkill(BattleUILayer::CALL_FRIEND);
    EXPECT_FALSE(party().getLightningSkillState());
    EXPECT_FALSE(cancelShown(BattleUILayer::kCancelLightningTag));
    EXPECT_TRUE(enabled(BattleUILayer::LIGHTNING));
    EXPECT_TRUE(party().getCallFriendState());
    EXPECT_TRUE(cancelShown(BattleUILayer::kCancelFriendTag));
    EXPECT_FALSE(enabled(BattleUILayer::CALL_FRIEND));

    tapSkill(BattleUILayer::LIGHTNING);
    EXPECT_FALSE(party().getCallFriendState());
    EXPECT_FALSE(cancelShown(BattleUILayer::kCancelFriendTag));
    EXPECT_TRUE(party().getLightningSkillState());

    tap(hudButton(BattleUILayer::kCancelLightningTag));
    EXPECT_FALSE(party().getLightningSkillState());
    EXPECT_TRUE(enabled(BattleUILayer::LIGHTNING));
    EXPECT_TRUE(enabled(BattleUILayer::CALL_FRIEND));

    tapSkill(BattleUILayer::CALL_FRIEND);
    tapSkill(BattleUILayer::SHIELD);
    EXPECT_FALSE(party().getCallFriendState()) << "the shield disarms an armed skill too";
    EXPECT_TRUE(enabled(BattleUILayer::CALL_FRIEND));
}

// Each skill gets a battle of its own, so the first cooldown cannot affect the second.
TEST_F(SkillTest, ACastOnTheFieldCoolsItsSkillDownForItsTime)
{
    unlockAllSkills();
    for (const auto& [skill, seconds] :
         {std::pair{BattleUILayer::CALL_FRIEND, 30.0}, {BattleUILayer::LIGHTNING, 60.0}}) {
        SCOPED_TRACE(seconds);
        enterBattle();
        tapSkill(skill);
        tap(kField);
        EXPECT_FALSE(cancelShown(skill == BattleUILayer::CALL_FRIEND ? BattleUILayer::kCancelFriendTag
                                                                     : BattleUILayer::kCancelLightningTag));
        EXPECT_FALSE(party().getCallFriendState() || party().getLightningSkillState());
        tapSkill(BattleUILayer::SHIELD); // wakes only the buttons that are ready
        // Brackets the cooldown: still disabled one slack before its time, ready one slack after
        // it. The slack absorbs the frames that the taps themselves take.
        advance(seconds - kCooldownSlack);
        EXPECT_FALSE(enabled(skill));
        advance(2 * kCooldownSlack);
        EXPECT_TRUE(enabled(skill));
    }
}

// The first half times a normal shield at 45 s; the second taps again with a shield already up,
// where no notice goes out but the cooldown has to start all the same.
TEST_F(SkillTest, TheShieldCoolsDownEvenWhenItRaisesNone)
{
    unlockAllSkills();
    enterBattle();
    const int& raised = notices.count(notice::kRaiseShield);
    tapSkill(BattleUILayer::SHIELD);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(party().getHudunState());
    advance(45 - kCooldownSlack);
    EXPECT_FALSE(enabled(BattleUILayer::SHIELD));
    advance(2 * kCooldownSlack);
    ASSERT_TRUE(enabled(BattleUILayer::SHIELD));

    party().setHudunState(true);
    tapSkill(BattleUILayer::SHIELD);
    EXPECT_EQ(raised, 1) << "a shield is up already";
    // After a further second the button is still disabled, so the tap began a real cooldown and
    // not a brief flicker.
    advance(1);
    EXPECT_FALSE(enabled(BattleUILayer::SHIELD));
}

TEST_F(SkillTest, TheCoinCounterFollowsThePickUpsEveryFrame)
{
    enterBattle();
    EXPECT_TRUE(findText("1/1", hud));
    EXPECT_TRUE(findText("0", hud));
    party().setCoin(15);
    step();
    EXPECT_TRUE(findText("15", hud));
}

TEST_F(SkillTest, TheBossBarShowsAFifthOfTheHitPointsALayerAndTheLayersLeft)
{
    enterBattle();
    stage().notifications().post(notice::kBossArrived);
    EXPECT_FALSE(support::find<BossHeadLayer>()) << "no boss, no bar";

    Monster* knight = addKnight();
    stage().notifications().post(notice::kBossArrived);
    BossHeadLayer* bar = support::find<BossHeadLayer>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->getTag(), BattleUILayer::kBossBarTag);
    EXPECT_TRUE(support::findPicture("boss_icon_10051.png", bar));

    const int max = knight->getMaxHp();
    // Sets the first knight's hit points, runs one frame so the bars can follow, then holds every
    // bar on screen to the same layers and count.
    const auto shows = [&](int hp, const std::vector<float>& layers, const char* lives) {
        SCOPED_TRACE(hp);
        knight->setCurrentHp(hp);
        step();
        for (BossHeadLayer* each : support::findAll<BossHeadLayer>()) {
            EXPECT_EQ(barPercentages(each), layers);
            EXPECT_TRUE(findText(lives, each));
        }
    };
    shows(max, {100, 100, 100, 100, 100}, "x5");
    // A layer is a fifth of the maximum, so half is 2.5 layers: two full, one at 50 and two empty.
    // The count rounds the started layer up to x3.
    shows(max / 2, {100, 100, 50, 0, 0}, "x3");

    addKnight();
    stage().notifications().post(notice::kBossArrived);
    const auto bars = support::findAll<BossHeadLayer>();
    ASSERT_EQ(bars.size(), 2u) << "every elite brings another bar";
    EXPECT_EQ(bars[0]->getPosition(), bars[1]->getPosition());
    EXPECT_EQ(bars[1]->getTag(), BattleUILayer::kBossBarTag);
    // The second knight still has all its hit points, so a bar that followed it would read x5
    // here.
    shows(max / 2, {100, 100, 50, 0, 0}, "x3"); // both follow the first boss
    shows(0, {0, 0, 0, 0, 0}, "x0");
}

TEST_F(SkillTest, TheUltimateStrikeFellsTheFieldAndTakesAFifthOffABoss)
{
    progress().saveBishaSkillCount(1);
    enterBattle();
    Monster* imp = addMonster(MONSTER_IMP);
    Monster* knight = addKnight();
    const int knightHp = knight->getMaxHp();

    tapUltimate();
    EXPECT_TRUE(findText("0", support::findPicture("common/big_btn_bg.png", hud)));
    EXPECT_EQ(progress().getBishaSkillCount(), 0);
    advance(2);
    EXPECT_LE(imp->getCurrentHp(), 0);
    // Integer division rounds the loss down: a boss with 1001 hit points would lose 200 and keep
    // 801.
    EXPECT_EQ(knight->getCurrentHp(), knightHp - knightHp / 5);
    EXPECT_FALSE(support::find<BuySkillLayer>());
}

// Records where each meteor is first and last seen, works back from the landing to the point aimed
// at, and compares the points hit with a grid of four columns and three rows.
TEST_F(SkillTest, TwelveMeteorsFallOnceOnEachPointOfTheGridAndLandDownToTheLeft)
{
    enterBattle();
    struct Flight {
        Vec2 start;
        Vec2 landing;
    };
    std::map<std::shared_ptr<BishaSkillEffect>, Flight> flights; // held, so that no meteor takes another's place
    const auto watch = [&flights] {
        for (BishaSkillEffect* meteor : support::findAll<BishaSkillEffect>()) {
            // An entry is created at the first sighting and kept, so the start stays fixed while
            // the landing below moves on with every frame until the meteor is gone.
            const auto [flight, fresh] = flights.try_emplace(retain(meteor), meteor->getPosition(), Vec2{});
            flight->second.landing = meteor->getPosition();
        }
    };
    tapUltimate();
    for (int i = 0; i < 2 * Sandbox::kStepsPerSecond; ++i) {
        // Watching before the step records a meteor where it stands before this frame moves it.
        watch();
        step();
    }
    ASSERT_EQ(flights.size(), 12u);
    std::set<std::pair<float, float>> hit;
    int seenWhole = 0;
    for (const auto& [meteor, flight] : flights) {
        seenWhole += flight.landing - flight.start == Vec2{-256, -256};
        // The aim is taken from the landing, because the first meteors have already moved when
        // they are first seen. A landing at (600, 464) gives (856, 720), whose nearest grid point
        // is (852, 706), leaving a jitter of (4, 14).
        const Vec2 aimed = flight.landing + Vec2{256, 256};
        const Vec2 point{500 + std::round((aimed.x - 500) / 352) * 352, 450 + std::round((aimed.y - 450) / 256) * 256};
        const Vec2 jitter = aimed - point;
        // A jitter under 50 is well below half the smaller spacing of 256, so the rounding above
        // cannot pick a neighbouring point.
        EXPECT_LT(std::max(std::abs(jitter.x), std::abs(jitter.y)), 50) << aimed.x << ", " << aimed.y;
        EXPECT_GE(jitter.x * jitter.y, 0) << "one sign for both";
        hit.insert({point.x, point.y});
    }
    EXPECT_GE(seenWhole, 9) << "all but the first tick's, which fall a little in the tap's own frame";
    std::set<std::pair<float, float>> grid;
    for (const float x : {500, 852, 1204, 1556}) {
        for (const float y : {450, 706, 962}) {
            grid.insert({x, y});
        }
    }
    // Twelve meteors and twelve distinct points mean that each point is hit exactly once. The
    // floats can be compared exactly because the rounded points are whole numbers.
    EXPECT_EQ(hit, grid);
}

TEST_F(SkillTest, WithNoChargeTheUltimateOffersFiveForFreeOverThePausedBattle)
{
    progress().saveBishaSkillCount(0);
    enterBattle();
    // The first round cancels and leaves 0 charges, so the same battle can make the offer again;
    // the second accepts and gets five. Both must close the dialog and resume the battle.
    for (const bool buy : {false, true}) {
        SCOPED_TRACE(buy);
        tapUltimate();
        ASSERT_TRUE(support::find<BuySkillLayer>());
        EXPECT_FALSE(battleRuns());
        EXPECT_TRUE(findText("￥6"));
        tapPicture(buy ? "common/shop_item_btn_0.png" : "common/btn_cancle_0.png");
        EXPECT_FALSE(support::find<BuySkillLayer>());
        EXPECT_TRUE(battleRuns());
        EXPECT_EQ(progress().getBishaSkillCount(), buy ? 5 : 0);
    }
    Node* ultimate = support::findPicture("common/big_btn_bg.png", hud);
    EXPECT_TRUE(findText("5", ultimate));
    // With charges in store the tap strikes at once and takes the counter from 5 to 4.
    tapUltimate();
    EXPECT_TRUE(findText("4", ultimate));
}

} // namespace
