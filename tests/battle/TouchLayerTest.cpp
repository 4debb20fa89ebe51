/*
 * Drives PlayerTouchLayer with simulated fingers over a built field and checks what each tap does:
 * strike, cast, pick up, select a titan, or pan and zoom the map. A test prepares stored upgrades
 * and tables, calls start() to build the field and the layer, then presses at map points turned
 * into screen points and steps the clock. Results are read back from the layer's energy, the
 * shared party state, the monsters' hit points, the sounds heard and the sprites on the map.
 * Energy changes in every step, so most costs are measured with the refill taken out.
 */
#include "battle/FriendPlayer.h"
#include "battle/HuDun.h"
#include "battle/Huoyanquan.h"
#include "battle/Item.h"
#include "battle/ItemContainer.h"
#include "battle/Lightning.h"
#include "battle/MapSpriteConf.h"
#include "battle/PlayerTouchLayer.h"
#include "enemies/MapSprite.h"
#include "enemies/Shirenhua.h"
#include "platform/core/Format.h"
#include "platform/draw/DigitLabel.h"
#include "platform/draw/Sprite.h"
#include "platform/widgets/Button.h"
#include "services/Notifications.h"
#include "tests/battle/PlayerSideTest.h"
#include "tests/support/SkillTable.h"

#include <array>
#include <climits>
#include <cmath>
#include <map>
#include <set>

using namespace platform;
using support::findAll;
using support::findPictures;
using support::scene;

namespace {

/// The energy bar's lamps that the player sees lit.
int litLamps()
{
    return static_cast<int>(support::findPictures("xuli/xuli_deng.png").size());
}

// The refill without upgrades, 200 a second, comes to about 3.33 in one step of 1/60 s.
constexpr float kRegenPerStep = 200.0f / 60;
constexpr Vec2 kEmptyGround{300, 600};
constexpr Vec2 kMonsterSpot{700, 400};
constexpr Vec2 kPowerButton{1408 - 75, 350};

const std::map<int, Vec2> kTitanButtons{{90001, {95, 88}}, {90002, {75, 230}}, {90003, {195, 195}}, {90004, {230, 75}}};
const std::map<int, int> kStrikeCosts{{90001, 100}, {90002, 300}, {90003, 200}, {90004, 400}};

/// The touch layer over the field.
class TouchLayerTest : public PlayerSideTest {
protected:
    // Upgrades and skill tables have to be stored before this call, because the layer opens with
    // the energy they allow.
    void start(const std::vector<int>& titans = {ROLE_GIANT})
    {
        buildField(titans);
        touchLayer = support::scene()->addChild(PlayerTouchLayer::create(), 1);
    }

    void select(int titan) { tap(kTitanButtons.at(titan)); }

    /// Presses on the map point and answers what the press cost, the step's refill aside.
    float pressCost(Vec2 mapPoint)
    {
        const float before = touchLayer->getEnergy();
        press(onScreen(mapPoint));
        // A press takes one step, so that step's refill is added back: 1000 falling to 903.33
        // answers 100. This holds only while the refill is not cut off by the cap; a free tap at
        // 1200 would read 3.33 instead of 0.
        return before + kRegenPerStep - touchLayer->getEnergy();
    }

    float tapCost(Vec2 mapPoint)
    {
        // Taken before the finger lifts, since the release takes a step of its own whose refill
        // would distort the cost.
        const float cost = pressCost(mapPoint);
        release(onScreen(mapPoint));
        return cost;
    }

    // Counts by difference: every sprite on the map less those whose picture name lacks the
    // titan's mark, such as "90001_keng".
    std::size_t craters(int titan) const { return findAll<Sprite>(tileMap).size() - others(titan); }

    /// The sprites on the map that are not this titan's craters.
    std::size_t others(int titan) const
    {
        std::size_t count = 0;
        for (const Sprite* sprite : findAll<Sprite>(tileMap)) {
            // The comparison adds 1 for a name without the mark and 0 for a crater.
            count += sprite->getPicture()->name.find(std::to_string(titan) + "_keng") == std::string::npos;
        }
        return count;
    }

    int heard(const std::string& effect) { return audio().timesHeard(effect); }

    PlayerTouchLayer* touchLayer = nullptr;
};

TEST_F(TouchLayerTest, EachTitanStrikesForItsCostAndOnlyWithTheEnergyForIt)
{
    start({ROLE_GIANT, ROLE_LAVA, ROLE_FROST, ROLE_MECH});
    EXPECT_EQ(touchLayer->getEnergy(), 1000);
    // Costliest first, 400 + 300 + 200 + 100 use up the opening 1000. Only the refill of the few
    // steps in between is left, too little for the second lava strike below at 300.
    for (const int titan : {ROLE_MECH, ROLE_LAVA, ROLE_FROST, ROLE_GIANT}) {
        select(titan);
        EXPECT_NEAR(tapCost(kEmptyGround), kStrikeCosts.at(titan), 0.01f) << titan;
        EXPECT_EQ(craters(titan), 1u) << titan;
        // One lava strike plays its effect twice, which is why the refused strike further down
        // must leave the count at 2, not at 1.
        EXPECT_EQ(heard(format("sound/%d_attack.mp3", titan)), titan == ROLE_LAVA ? 2 : 1) << titan;
    }

    ASSERT_LT(touchLayer->getEnergy(), 300);
    select(ROLE_LAVA);
    EXPECT_NEAR(tapCost(kEmptyGround), 0, 0.01f);
    EXPECT_EQ(heard("sound/90002_attack.mp3"), 2) << "no second strike";
}

TEST_F(TouchLayerTest, EnergyRefillsTwoHundredASecondUpToTwoHundredPastItsMaximumAndLightsALampAHundred)
{
    start();
    EXPECT_EQ(litLamps(), 10);
    tapCost(kEmptyGround);
    advance(0.1);
    // The 2.0 / 60 covers the two steps of the tap itself, its press and its release. The energy
    // is then about 926.7, which lights nine lamps.
    EXPECT_NEAR(touchLayer->getEnergy(), 900 + 200 * (0.1 + 2.0 / 60), 0.1);
    EXPECT_EQ(litLamps(), 9);
    advance(2);
    EXPECT_EQ(touchLayer->getEnergy(), 1200);
    // The 200 above the maximum light no lamps of their own: ten stay lit at 1200.
    EXPECT_EQ(litLamps(), 10);
}

TEST_F(TouchLayerTest, AStrikeAtTheCapIsCriticalAndCostsAHundredAndOneMore)
{
    start();
    Monster* brute = addMonster(kMonsterSpot);
    const int hp = brute->getCurrentHp();
    const Vec2 mapRest = tileMap->getPosition();
    // 1.5 s would refill 300, more than the 200 between the opening 1000 and the cap.
    advance(1.5);
    ASSERT_EQ(touchLayer->getEnergy(), 1200);

    EXPECT_NEAR(tapCost(kMonsterSpot), 100 + 101, 0.01f);
    // The hit is worth twice the player's attack, and the cast cuts off the fraction because hit
    // points are whole numbers.
    EXPECT_EQ(brute->getCurrentHp(), static_cast<int>(static_cast<float>(hp) - party.getPlayerAttack() * 2));
    bool shook = tileMap->getPosition() != mapRest;
    // The map has to leave its place at some moment of these 18 steps, 0.3 s, and to be back
    // exactly after them.
    for (int i = 0; i < 18; ++i) {
        step();
        shook = shook || tileMap->getPosition() != mapRest;
    }
    EXPECT_TRUE(shook);
    EXPECT_EQ(tileMap->getPosition(), mapRest);
}

TEST_F(TouchLayerTest, AnArmedUnitADroppedItemOrAMapSpriteTakesTheTapWithoutACraterAndSetsItsCost)
{
    // A tutorial flag is true while its hint is still to come, so false makes this one count as
    // already shown.
    PlayerDateCenter::getInstance()->saveTutorial(TUTORIAL_SHIRENHUA, false);
    start({ROLE_GIANT, ROLE_MECH});
    select(ROLE_MECH);
    MonsterContainer& registry = *MonsterContainer::getInstance();
    Shirenhua* flower = tileMap->addChild(Shirenhua::create(), kMonsterSpot);
    registry.addMapUnit(flower, flower->getType());
    // The unit takes a tap only while it is on standby, so the test waits for that before it aims.
    ASSERT_TRUE(stepUntil([&] { return flower->getStandbyState(); }, 30));
    flower->updateBox();
    const Vec2 underFlower = flower->getBox().center();
    // Placed under the unit on purpose: if the press also let the titan strike, this monster would
    // lose hit points.
    Monster* brute = addMonster(underFlower);

    const Vec2 itemSpot = kEmptyGround + Vec2{200, 0};
    Item* potion = monsterLayer->addChild(Item::createWithConfg(ITEM_POTION), itemSpot);
    ItemContainer::getInstance()->addItem(potion);
    potion->jump();
    MapSprite* critter = tileMap->addChild(
        MapSprite::createWithConf({.id = 30001, .direction = true, .touch = true, .touchDie = true}), kEmptyGround);
    registry.addMapSprite(critter, true);
    advance(1);
    // A strike from the cap, so that the refill of the taps below is not cut short.
    tapCost(itemSpot + Vec2{0, 150});
    const std::size_t cratersBefore = craters(ROLE_MECH);

    EXPECT_NEAR(tapCost(itemSpot), 0, 0.01f) << "the item";
    EXPECT_TRUE(potion->isPicked());
    EXPECT_NEAR(tapCost(critter->getRect().center()), 100, 0.01f) << "the map sprite, even for the costliest titan";
    const int hp = brute->getCurrentHp();
    EXPECT_NEAR(pressCost(underFlower), 0, 0.01f) << "the unit";
    EXPECT_EQ(brute->getCurrentHp(), hp) << "the titan strikes nothing under the unit";
    // The press has used up the standby that the test waited for.
    EXPECT_FALSE(flower->getStandbyState());
    EXPECT_EQ(craters(ROLE_MECH), cratersBefore);
}

TEST_F(TouchLayerTest, AComboOfFourDigitsFitsInsideThePowerButtonsRim)
{
    // The rim is clear inside a circle of this size.
    constexpr float kClearInsideRim = 82;
    start();
    addMonster(kMonsterSpot);
    // The press below lands one more hit, which turns 1036 into the 1037 on the label.
    MonsterContainer::getInstance()->setCombosCount(1036);
    press(onScreen(kMonsterSpot));
    step(10);
    // While the finger stays down the count is refreshed, and pulses, every frame.
    const DigitLabel* count = findAll<DigitLabel>(touchLayer).front();
    ASSERT_EQ(count->getText(), "1037");
    EXPECT_LT(count->getContentSize().width * count->getScaleX(), kClearInsideRim);
    release(onScreen(kMonsterSpot));
}

TEST_F(TouchLayerTest, AHundredCombosReadyThePowerWhoseBurstMakesStrikesFreeForFiveSeconds)
{
    start();
    addMonster(kMonsterSpot);
    tap(kPowerButton);
    EXPECT_FALSE(party.getPowerSkillState()) << "not before the charge has passed 99";

    // One hit short of ready: the press brings the count to 100, the first value past 99.
    MonsterContainer::getInstance()->setCombosCount(99);
    press(onScreen(kMonsterSpot));
    step(10);
    EXPECT_EQ(MonsterContainer::getInstance()->getCombosCount(), 100);
    EXPECT_EQ(heard("sound/combos_4.mp3"), 1) << "once however long the finger stays";
    release(onScreen(kMonsterSpot));

    // Down to less than a strike by the time the burst starts, while the charge meter blinks.
    for (int tap = 0; tap < 20 && touchLayer->getEnergy() >= 80; ++tap) {
        // A strike costs 100 and its two steps give back about 6.67, so roughly ten taps drain the
        // bar. Between 80 and 100 a tap cannot strike and only gains, until a later strike leaves
        // less than 80. That margin keeps the energy under 100 through the tap on the power
        // button. The limit of 20 ends the loop even if strikes stopped costing anything.
        tapCost(kEmptyGround);
    }
    const Node* meter = findPictures("common/power_bar.png").front();
    // Caught in mid-blink, so that the full opacity after the tap shows the blinking was ended and
    // the meter restored.
    ASSERT_LT(meter->getOpacity(), 255);
    tap(kPowerButton);
    ASSERT_TRUE(party.getPowerSkillState());
    EXPECT_EQ(meter->getOpacity(), 255);
    EXPECT_EQ(MonsterContainer::getInstance()->getCombosCount(), 0);

    const int strikes = heard("sound/90001_attack.mp3");
    EXPECT_NEAR(tapCost(kEmptyGround), 0, 0.01f);
    EXPECT_EQ(heard("sound/90001_attack.mp3"), strikes) << "no strike without the energy for one";
    // A second refills about 200. The burst takes away the cost of a strike, but the energy for
    // one still has to be there.
    advance(1);
    EXPECT_NEAR(tapCost(kEmptyGround), 0, 0.01f);
    EXPECT_EQ(heard("sound/90001_attack.mp3"), strikes + 1) << "a free strike";
    advance(4);
    EXPECT_FALSE(party.getPowerSkillState());
    // The free strike took nothing, so some seven seconds of refill have brought the bar to its
    // cap and the next strike is critical again.
    advance(2);
    EXPECT_NEAR(tapCost(kEmptyGround), 100 + 101, 0.01f) << "a strike at the refilled cap";
}

TEST_F(TouchLayerTest, ACastTakesTheTapAndStillCostsAStrike)
{
    start();
    Monster* brute = addMonster(kMonsterSpot);
    const int hp = brute->getCurrentHp();
    party.setCallFriendState(true);
    // The energy is still at 1000, below the cap, so the plain cost of 100 applies without the
    // critical surcharge.
    EXPECT_NEAR(tapCost(kMonsterSpot), 100, 0.01f);
    EXPECT_EQ(brute->getCurrentHp(), hp);
    EXPECT_EQ(findAll<FriendPlayer>().size(), 1u);
    // The cast uses up its flag, so the next tap is an ordinary one unless a skill is armed again.
    EXPECT_FALSE(party.getCallFriendState());

    party.setLightningSkillState(true);
    tapCost(kEmptyGround);
    advance(1.7);
    EXPECT_EQ(heard("sound/skill_90003.mp3"), 5) << "five bolts without the upgrade";
}

TEST_F(TouchLayerTest, UpgradesAddBoltsAndAlliesAndABoltWithNoMonsterNearFallsBesideTheTap)
{
    // The table gives lightning two levels and the summon four, for 5 + 2 = 7 bolts and 1 + 4 = 5
    // allies.
    writeAsset("config/skillinfo.xml", support::skillTable({{SKILL_LIGHTNING, 2}, {SKILL_CALL_FRIEND, 4}}));
    PlayerDateCenter::getInstance()->saveSkillPurchaseById(SKILL_LIGHTNING, 2);
    PlayerDateCenter::getInstance()->saveSkillPurchaseById(SKILL_CALL_FRIEND, 4);
    start();

    party.setCallFriendState(true);
    tap(onScreen(kEmptyGround));
    std::vector<Vec2> offsets;
    for (const FriendPlayer* ally : findAll<FriendPlayer>()) {
        offsets.push_back(ally->getOriginPos() - kEmptyGround);
    }
    // The fifth ally shares the fourth one's place, so {20, 5} is expected twice.
    EXPECT_THAT(offsets,
                testing::UnorderedElementsAre(Vec2{5, 20}, Vec2{-5, -20}, Vec2{-20, 5}, Vec2{20, 5}, Vec2{20, 5}));

    party.setLightningSkillState(true);
    tap(onScreen(kMonsterSpot));
    // Bolts are looked at in every frame and a set keeps each place once, so seven entries mean
    // seven bolts at seven different places.
    std::set<std::pair<float, float>> falls;
    for (int i = 0; i < 3 * 60; ++i) {
        for (const Lightning* bolt : findAll<Lightning>(tileMap)) {
            falls.emplace(bolt->getPosition().x, bolt->getPosition().y);
        }
        step();
    }
    EXPECT_EQ(heard("sound/skill_90003.mp3"), 7);
    EXPECT_EQ(falls.size(), 7u);
    for (const auto& [x, y] : falls) {
        const Vec2 offset = Vec2{x, y} - kMonsterSpot;
        EXPECT_LE(std::abs(offset.x), 62);
        EXPECT_LE(std::abs(offset.y), 62);
        EXPECT_GE(offset.x * offset.y, 0) << "one sign for both axes";
    }
}

TEST_F(TouchLayerTest, AnUpgradeStoredPastItsHighestLevelWorksAtItsHighest)
{
    writeAsset("config/skillinfo.xml",
               support::skillTable(
                   {{SKILL_ENERGY_REGEN, 2}, {SKILL_ENERGY_MAX, 3}, {SKILL_CALL_FRIEND, 2}, {SKILL_LIGHTNING, 1}}));
    // Stored levels far above the table must count as its last row: regeneration as 2, the maximum
    // as 3. Adding to INT_MAX unchecked would overflow.
    for (const int skill : {SKILL_ENERGY_REGEN, SKILL_ENERGY_MAX}) {
        PlayerDateCenter::getInstance()->saveSkillPurchaseById(skill, INT_MAX);
    }
    // Few enough that the summon of an ally for each stored level stays within the machine's memory.
    for (const int skill : {SKILL_CALL_FRIEND, SKILL_LIGHTNING}) {
        PlayerDateCenter::getInstance()->saveSkillPurchaseById(skill, 40);
    }
    start();
    EXPECT_EQ(touchLayer->getEnergy(), 1300);
    EXPECT_EQ(litLamps(), 13) << "a lamp for each hundred";
    tapCost(kEmptyGround);
    const float before = touchLayer->getEnergy();
    step();
    EXPECT_NEAR(touchLayer->getEnergy() - before, 240.0f / 60, 0.01f)
        << "two hundred a second and twenty more for each level";

    party.setCallFriendState(true);
    tap(onScreen(kEmptyGround));
    // One ally plus the two levels the table has, not the forty stored; the bolts likewise come to
    // 5 + 1.
    EXPECT_EQ(findAll<FriendPlayer>().size(), 3u);
    party.setLightningSkillState(true);
    tapCost(kEmptyGround);
    advance(3);
    EXPECT_EQ(heard("sound/skill_90003.mp3"), 6);
}

TEST_F(TouchLayerTest, AFireRingBurnsWhateverEntersItForEightSecondsAtTheLavaTitansAttackOfTheMoment)
{
    start({ROLE_GIANT, ROLE_LAVA});
    select(ROLE_LAVA);
    tap(onScreen(kEmptyGround));
    ASSERT_EQ(findAll<Huoyanquan>().size(), 1u) << "on empty ground too";

    // The monster enters half a second before the ring's eight seconds are over, which shows that
    // the ring burns late arrivals too.
    advance(7.5);
    Monster* late = addMonster(kEmptyGround);
    late->setWudiState(true);
    step();
    EXPECT_TRUE(late->getBurn());
    const float attack = party.getHuotaitanAttack();
    EXPECT_EQ(late->burnDamage, attack);
    notify(notice::kAttackBoost);
    step();
    // The monster was already burning at the single value, so the ring has to renew the damage in
    // its later frames for the boost to reach it.
    EXPECT_EQ(late->burnDamage, 2 * attack);

    advance(0.5);
    EXPECT_TRUE(findAll<Huoyanquan>().empty());
    Monster* tooLate = addMonster(kEmptyGround);
    step();
    EXPECT_FALSE(tooLate->getBurn());
}

TEST_F(TouchLayerTest, ALightningBoltFallsOnAMonsterNearTheTapAndTakesItsShareOfHitPoints)
{
    start();
    Monster* brute = addMonster(kMonsterSpot);
    const int hp = brute->getCurrentHp();
    party.setLightningSkillState(true);
    // The tap lands 120 to the right of the monster, and the bolt still finds it.
    tap(onScreen(kMonsterSpot + Vec2{120, 0}));
    EXPECT_EQ(brute->getCurrentHp(), static_cast<int>(static_cast<float>(hp) - brute->getLightningSkillHurt()));
}

TEST_F(TouchLayerTest, TheTitanButtonsSelectOnlyOwnedTitansAndTheHintEndsOnlyIfItWasShown)
{
    start();
    EXPECT_EQ(support::findPicture("common/tip_bg2.png"), nullptr);
    select(ROLE_GIANT);
    EXPECT_NE(support::findPicture("90001_tx_1.png"), nullptr) << "the selected titan keeps its glow";
    // With one titan owned the hint was not shown, so selecting must not mark it as seen.
    EXPECT_TRUE(PlayerDateCenter::getInstance()->getTutorial(TUTORIAL_ROLE_SELECT)) << "unseen, still to come";
    select(ROLE_LAVA);
    EXPECT_EQ(party.getCurrentRoleId(), ROLE_GIANT) << "locked";
}

TEST_F(TouchLayerTest, ChoosingTheLavaTitanTurnsTheTrapsOffAndEndsTheHint)
{
    start({ROLE_GIANT, ROLE_LAVA});
    ASSERT_NE(support::findPicture("common/tip_bg2.png"), nullptr);
    select(ROLE_LAVA);
    EXPECT_EQ(party.getCurrentRoleId(), ROLE_LAVA);
    EXPECT_TRUE(party.getTrapImmune());
    EXPECT_EQ(support::findPicture("common/tip_bg2.png"), nullptr);
    EXPECT_FALSE(PlayerDateCenter::getInstance()->getTutorial(TUTORIAL_ROLE_SELECT));

    select(ROLE_GIANT);
    EXPECT_FALSE(party.getTrapImmune());
    press(onScreen(kEmptyGround));
    // The touch mark is a child of the map, so its position is compared in map coordinates, not on
    // the screen.
    EXPECT_EQ(support::findPicture("90001_touch.png", tileMap)->getPosition(), kEmptyGround);
}

TEST_F(TouchLayerTest, AShieldStandsSevenSecondsAndATenthPlusItsUpgradeAndIsNeverDoubled)
{
    // Level 3 adds 3 s to the 7.1 s, so the shield ends at 10.1 s: it still stands at 10.05 and is
    // gone at 10.15.
    PlayerDateCenter::getInstance()->saveSkillPurchaseById(SKILL_SHIELD, 3);
    start();
    notify(notice::kRaiseShield);
    notify(notice::kRaiseShield);
    EXPECT_EQ(findAll<HuDun>().size(), 1u);
    advance(10.05);
    EXPECT_TRUE(party.getHudunState());
    advance(0.1);
    EXPECT_FALSE(party.getHudunState());
    EXPECT_TRUE(findAll<HuDun>().empty());
}

TEST_F(TouchLayerTest, AnAttackBonusLastsFiveSecondsFromTheLatestPickUp)
{
    start();
    notify(notice::kAttackBoost);
    advance(4);
    notify(notice::kAttackBoost);
    // This is 8.9 s after the first pick-up but 4.9 s after the second, so the bonus holds only if
    // the second restarted the five seconds.
    advance(4.9);
    EXPECT_TRUE(party.getAttackAddState());
    EXPECT_TRUE(support::findPicture("item/item_gongji.png"));
    advance(0.2);
    EXPECT_FALSE(party.getAttackAddState());
    EXPECT_FALSE(support::findPicture("item/item_gongji.png"));
}

TEST_F(TouchLayerTest, APinchZoomsTheMapBetweenOneAndTwoAndADragPansItWithinItsEdges)
{
    start();
    const Vec2 centre = visibleSize().center();
    // The fingers spread to four times their distance, and the scale stops at 2.
    pinch(centre, 100, 400);
    EXPECT_EQ(tileMap->getScaleX(), 2);

    drag(centre, centre + Vec2{2000, 0}, 20);
    // At scale 2 the map is 2816 wide and placed by its middle, so its left edge meets the view's
    // at x = 1408.
    EXPECT_EQ(tileMap->getPosition().x, 1408) << "the left edge stays at the view's";

    // 2 * 300 / 400 gives 1.5. The edge position moves in to 1408 * 1.5 / 2 = 1056, and the map
    // has to follow it.
    pinch(centre, 400, 300);
    EXPECT_FLOAT_EQ(tileMap->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(tileMap->getPosition().x, 1408 * tileMap->getScaleX() / 2)
        << "zooming out by the edge uncovers nothing";

    pinch(centre, 400, 100);
    EXPECT_EQ(tileMap->getScaleX(), 1);
    EXPECT_EQ(tileMap->getPosition(), centre);

    // Both fingers land on one point, so the starting distance is zero and cannot serve as a
    // divisor.
    press(centre, 0);
    press(centre, 1);
    moveTo(centre + Vec2{100, 0}, 1);
    EXPECT_EQ(tileMap->getScaleX(), 1) << "fingers that started together give no ratio";
}

TEST_F(TouchLayerTest, AShakeEndsWhereTheClampPutsTheMapAtTheScaleOfItsEnd)
{
    start();
    const Vec2 centre = visibleSize().center();
    pinch(centre, 100, 400);
    drag(centre, centre + Vec2{2000, 0}, 20);
    ASSERT_EQ(tileMap->getPosition().x, 1408);
    const Vec2 spot{300, 400};
    addMonster(spot);
    advance(2);
    ASSERT_EQ(touchLayer->getEnergy(), 1200) << "so that the strike is critical and shakes the map";

    press(onScreen(spot));
    release(onScreen(spot));
    ASSERT_NE(tileMap->getPosition().x, 1408) << "shaking";
    // Zooming out during the shake makes the place where it began, x = 1408, invalid: at scale 1
    // that would uncover half of the view.
    wheel(centre, -8);
    ASSERT_EQ(tileMap->getScaleX(), 1);
    advance(0.5);
    EXPECT_EQ(tileMap->getPosition(), centre) << "at scale 1 the map can only stand in the middle";
}

TEST_F(TouchLayerTest, OnAViewWiderThanTheMapADragKeepsTheMapCentredAcross)
{
    // The wider view is set up before start(), so that the field and the layer are built for it.
    stage().display().open("wide", {2048, 768}, {});
    stage().setDesignResolution(kScreenSize);
    start();
    const Vec2 centre = visibleSize().center();

    drag(centre, centre + Vec2{300, 200}, 10);
    EXPECT_EQ(tileMap->getPosition(), centre) << "too narrow to move across, too low to move up";

    pinch(centre, 100, 400);
    drag(centre, centre + Vec2{-2000, 0}, 20);
    // At scale 2 half the map is 1408 wide, so its right edge reaches the view's 2048 when its
    // middle is at 640.
    EXPECT_EQ(tileMap->getPosition().x, 2048 - 1408) << "wide enough once zoomed: the right edges meet";
}

} // namespace
