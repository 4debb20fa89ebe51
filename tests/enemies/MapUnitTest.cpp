/*
 * Checks the units a player finds on a battle map: how they sleep, grow, stand armed, strike and
 * wear out, and what their strikes and missiles do to monsters. The fixture builds a bare map and
 * files units and monsters in the shared MonsterContainer. Time passes in the steps a test asks
 * for, so measured waits are compared with a tolerance of two steps. The tests of the cycle let a
 * unit run through its states, while most tests of a strike call attackCallBack() directly and so
 * skip the sleep and the growth.
 */
#include "battle/MapPath.h"
#include "battle/MonsterContainer.h"
#include "enemies/DaYanqiu.h"
#include "enemies/Dayanjiang.h"
#include "enemies/Guanshi.h"
#include "enemies/Jingji.h"
#include "enemies/JinglingHua.h"
#include "enemies/JinglinghuaBullet.h"
#include "enemies/MaxHpDamage.h"
#include "enemies/Monster.h"
#include "enemies/Shirenhua.h"
#include "enemies/Xianrenzhang.h"
#include "enemies/Xiaoyanjiang.h"
#include "enemies/Xiaoyanqiu.h"
#include "enemies/XiaoyanqiuExplode.h"
#include "enemies/YanjiangHuoYan.h"
#include "enemies/dici.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonAsset.h"
#include "platform/tilemap/TileMap.h"
#include "services/GameData.h"
#include "services/Ids.h"
#include "services/PlayerDateCenter.h"
#include "services/PointingHand.h"
#include "services/ResourceManager.h"
#include "services/Singleton.h"
#include "tests/support/SkillTable.h"
#include "tests/support/StageTest.h"

#include <cmath>
#include <functional>
#include <map>

using namespace platform;
using testing::Each;
using testing::ElementsAre;

namespace {

// The length of one simulated step in seconds. Waits are lengthened by it because an event due
// between two steps shows only after the later one.
constexpr double kStepSeconds = 1.0 / support::Sandbox::kStepsPerSecond;

/// Units and their missiles on a bare map, with every tutorial done unless a test says otherwise.
class MapUnitTest : public support::StageTest {
protected:
    // The map file has to be written before TileMap::create reads it, and the map has to exist
    // before GameData is given it. At 22 by 12 tiles of 64 the map measures 1408 by 768.
    MapUnitTest()
    {
        ResourceManager::getInstance()->loadAllResource();
        writeAsset("map/bare.tmx",
                   "<map orientation='orthogonal' width='22' height='12' tilewidth='64' tileheight='64'></map>");
        map = support::scene()->addChild(TileMap::create("map/bare.tmx"));
        GameData::getInstance()->setTiledMap(map);
        // Both ends are included. A tutorial numbered outside this range keeps its stored value.
        for (int tutorial = TUTORIAL_JINGLINGHUA; tutorial <= TUTORIAL_XIAOYANJIANG; ++tutorial) {
            PlayerDateCenter::getInstance()->saveTutorial(tutorial, false);
        }
    }

    // Skill levels, tutorials, filed monsters and the map pointer live in singletons, so they are
    // torn down here and nothing carries over into the next test.
    ~MapUnitTest() override { Singletons::destroyAll(); }

    // Puts a new unit on the map and files it under its own type. The returned pointer is a plain
    // one and does not keep the unit alive once it is taken off the map.
    template <class Kind>
    Kind* place(Vec2 at)
    {
        Kind* unit = map->addChild(Kind::create(), at);
        MonsterContainer::getInstance()->addMapUnit(unit, unit->getType());
        return unit;
    }

    /// An ordinary monster of the type, filed and standing still at the point.
    Monster* monsterAt(Vec2 at, int type = MTYPE_MELEE)
    {
        // The row is copied before its type is changed, so the werewolf in the table stays as it
        // was.
        MonsterUnitConf conf = GameData::getInstance()->requireMonster(MONSTER_WEREWOLF);
        conf.type = type;
        Monster* monster = map->addChild(Monster::crateWinthConf(&conf), at);
        MonsterContainer::getInstance()->addMonster(monster);
        return monster;
    }

    /// Steps until the unit is in the state, and answers how long that took.
    double secondsUntil(const MapUintBase& unit, __SACTIONSTATE__ state)
    {
        // Gives up after 60 simulated seconds, so a state that is never reached fails the
        // expectation below instead of looping for ever. A unit already in the state answers 0.
        int steps = 0;
        while (unit.getSActionState() != state && steps < 60 * kStepsPerSecond) {
            step();
            ++steps;
        }
        EXPECT_EQ(unit.getSActionState(), state);
        return steps * kStepSeconds;
    }

    // Reads the length from the skeleton data, so expected times follow the animations instead of
    // repeating their figures. The unit needs a skeleton below it, and the name must be one of
    // that skeleton's animations.
    static float animationSeconds(const Node& unit, std::string_view name)
    {
        const auto* body = support::findAll<SkeletonAnimation>(const_cast<Node*>(&unit)).front();
        return body->getData()->skeleton.findAnimation(name)->duration;
    }

    TileMap* map;
};

// Sends seven kinds through a full round: sleep, growth, standby, attack, wearing out and sleep
// again. For the first four the wait shrinks by a second a level, so levels 1, 2, 3 and 4 give 9,
// 8, 7 and 6 seconds. No level is saved for the last three.
TEST_F(MapUnitTest, EveryTappableKindSleepsRegrowsAndIsArmedOnlyInStandby)
{
    // Distinct levels, so that a unit reading another's upgrade shows.
    PlayerDateCenter::getInstance()->saveSkillPurchaseById(SKILL_SHIRENHUA, 1);
    PlayerDateCenter::getInstance()->saveSkillPurchaseById(SKILL_JINGLINGHUA, 2);
    PlayerDateCenter::getInstance()->saveSkillPurchaseById(SKILL_GUANSHI, 3);
    PlayerDateCenter::getInstance()->saveSkillPurchaseById(SKILL_XIAOYANJIANG, 4);
    struct Case {
        const char* kind;
        std::function<std::shared_ptr<MapUintBase>()> create;
        // The wait on top of the sleep animation; the whole sleep lasts the animation plus this.
        float sleepSeconds;
        const char* sound;
    };
    const Case cases[] = {
        {"Shirenhua", [] { return Shirenhua::create(); }, 9, "sound/mapuint_20001.mp3"},
        {"JinglingHua", [] { return JinglingHua::create(); }, 8, "sound/mapuint_20003.mp3"},
        {"Guanshi", [] { return Guanshi::create(); }, 7, "sound/mapuint_20005.mp3"},
        {"Xiaoyanjiang", [] { return Xiaoyanjiang::create(); }, 6, "sound/mapuint_20007.mp3"},
        {"dici", [] { return dici::create(); }, 5, "sound/mapuint_0.mp3"},
        {"Jingji", [] { return Jingji::create(); }, 10, "sound/mapuint_0.mp3"},
        {"Xianrenzhang", [] { return Xianrenzhang::create(); }, 10, "sound/mapuint_0.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        MapUintBase* unit = map->addChild(c.create(), Vec2{300, 300});
        EXPECT_EQ(unit->getSActionState(), SACTION_SLEEP);
        EXPECT_TRUE(unit->getPlayerTouchType());

        // The unit is asleep from its creation, so counting from here covers the whole sleep.
        const double toGrow = secondsUntil(*unit, SACTION_GROW);
        EXPECT_NEAR(toGrow, animationSeconds(*unit, "sleep") + c.sleepSeconds, 2 * kStepSeconds);
        EXPECT_FALSE(unit->getStandbyState());
        secondsUntil(*unit, SACTION_STANDBY);
        EXPECT_TRUE(unit->getStandbyState());
        // Enough extra steps to show a unit that would leave standby without being asked.
        step(120);
        EXPECT_EQ(unit->getSActionState(), SACTION_STANDBY) << "standby loops until a tap";

        // As the registry's tap test does it.
        audio().takeEffects();
        unit->setStandbyState(false);
        // The second call finds the attack already under way and must change nothing, or the sound
        // would be heard twice.
        unit->attack();
        unit->attack();
        EXPECT_THAT(audio().takeEffects(), ElementsAre(c.sound)) << "a repeated request plays nothing";
        secondsUntil(*unit, SACTION_EFFETE);
        secondsUntil(*unit, SACTION_SLEEP);
        EXPECT_FALSE(unit->getStandbyState());
        // Taken off the map so that the next kind stands alone at the same point.
        unit->removeFromParent();
    }
}

// If the wait keeps shrinking by a second a level, level 12 brings it to 10 - 12 = -2 seconds.
// Growth must then start as soon as the sleep animation ends, so the animation's length is all
// that is left to measure.
TEST_F(MapUnitTest, AnUpgradeBeyondTheRegrowthTimeRegrowsAtOnce)
{
    writeAsset("config/skillinfo.xml", support::skillTable({{SKILL_GUANSHI, 12}}));
    PlayerDateCenter::getInstance()->saveSkillPurchaseById(SKILL_GUANSHI, 12);
    Guanshi* stone = place<Guanshi>({300, 300});
    EXPECT_NEAR(secondsUntil(*stone, SACTION_GROW), animationSeconds(*stone, "sleep"), 2 * kStepSeconds);
}

// The box is a stored value that updateBox() works out and getBox() merely hands over. A unit that
// has moved needs another updateBox() before its box can be relied on.
TEST_F(MapUnitTest, TheBoxIsEmptyUntilWorkedOutAndThenFollowsTheUnit)
{
    dici* spikes = place<dici>({300, 200});
    Guanshi* stone = place<Guanshi>({500, 200});
    EXPECT_EQ(spikes->getBox(), Rect{});

    spikes->updateBox();
    stone->updateBox();
    const Rect centred = spikes->getBox();
    EXPECT_EQ(centred.center(), (Vec2{300, 200})) << "centred on the unit";
    EXPECT_GT(centred.width, 0);
    const Rect offset = stone->getBox();
    EXPECT_NE(offset.center(), (Vec2{500, 200})) << "where the skeleton draws the body";

    // From (500, 200) to (600, 250) is a shift of (100, 50), and the box must take the same shift
    // with its size unchanged.
    stone->setPosition({600, 250});
    stone->updateBox();
    EXPECT_EQ(stone->getBox(), offset.movedBy({100, 50}));
}

// This vent takes no taps: it passes from growth straight to the attack and is never armed. The
// lava point lies 200 units away, near enough for the balls to be aimed at it.
TEST_F(MapUnitTest, TheLavaVentErupts3To5BallsByItselfEachTimeItHasRegrown)
{
    MapPath::getInstance()->loadYanjiangqiuPos({600, 300});
    Dayanjiang* vent = place<Dayanjiang>({400, 300});
    EXPECT_FALSE(vent->getPlayerTouchType());

    const double toAttack = secondsUntil(*vent, SACTION_ATTACK);
    EXPECT_NEAR(toAttack, animationSeconds(*vent, "sleep") + 5 + animationSeconds(*vent, "grow"), 2 * kStepSeconds);
    EXPECT_FALSE(vent->getStandbyState()) << "never armed";
    EXPECT_THAT(audio().takeEffects(), ElementsAre("sound/mapuint_20008.mp3"));

    ASSERT_TRUE(stepUntil([&] { return !support::findAll<DaYanqiu>(map).empty(); }, 5));
    const auto balls = support::findAll<DaYanqiu>(map);
    EXPECT_GE(balls.size(), 3u);
    EXPECT_LE(balls.size(), 5u);
    EXPECT_EQ(vent->getSActionState(), SACTION_EFFETE);

    // A ball flies for 0.8 seconds, and the extra step lets its landing be handled.
    advance(0.8 + kStepSeconds);
    EXPECT_THAT(support::findAll<DaYanqiu>(map), testing::IsEmpty());
    // A ball leaves one patch. With a single lava point loaded they all lie on the same spot, so
    // it is their number that ties them to the balls.
    const auto patches = support::findAll<YanjiangHuoYan>(map);
    ASSERT_EQ(patches.size(), balls.size());
    for (const YanjiangHuoYan* patch : patches) {
        EXPECT_EQ(patch->getPosition(), (Vec2{600, 300}));
        EXPECT_EQ(patch->getBox().center(), (Vec2{600, 300}));
        EXPECT_GT(patch->getBox().width, 0);
    }

    advance(YanjiangHuoYan::kLifetimeSeconds);
    EXPECT_THAT(support::findAll<YanjiangHuoYan>(map), testing::IsEmpty());
    // The second round starts with no call from outside, which shows that the eruption repeats by
    // itself.
    secondsUntil(*vent, SACTION_SLEEP);
    secondsUntil(*vent, SACTION_ATTACK);
}

// The loaded point is 600 units from the vent and out of reach. The balls are thrown all the same,
// and land and leave their patches at (0, 0).
TEST_F(MapUnitTest, LavaFallsAtTheOriginWhenNoLavaPointIsWithinReach)
{
    MapPath::getInstance()->loadYanjiangqiuPos({1000, 300});
    Dayanjiang* vent = place<Dayanjiang>({400, 300});
    secondsUntil(*vent, SACTION_EFFETE);
    advance(0.8 + kStepSeconds);
    const auto patches = support::findAll<YanjiangHuoYan>(map);
    ASSERT_FALSE(patches.empty());
    EXPECT_EQ(patches.front()->getPosition(), (Vec2{0, 0}));
}

// Damage is a share of the maximum, not of what is left. A strengthened high boss loses the same 1
// percent as a plain one. A seed takes four fifths of the full share in these rows, except from
// the strengthened poison carrier, where it takes 0.32 and not 0.4.
TEST_F(MapUnitTest, AStrikeTakesAShareOfMaxHpByTypeAndStrength)
{
    struct Case {
        int type;
        bool strengthened;
        float full;
        float seed;
    };
    const Case cases[] = {
        {MTYPE_MELEE, false, 1.0f, 0.8f},
        {MTYPE_POISON, true, 0.5f, 0.32f},
        {MTYPE_BOSS_MELEE, false, 0.02f, 0.016f},
        {MTYPE_BOSS_OTHER, false, 0.02f, 0.016f},
        {MTYPE_HIGHBOSS_MELEE, false, 0.01f, 0.008f},
        {MTYPE_HIGHBOSS_OTHER, true, 0.01f, 0.008f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Monster* monster = monsterAt({300, 300}, c.type);
        monster->setStrengthen(c.strengthened);
        EXPECT_FLOAT_EQ(maxHpShare(*monster, MaxHpStrike::Full), c.full);
        EXPECT_FLOAT_EQ(maxHpShare(*monster, MaxHpStrike::Seed), c.seed);

        const int before = monster->getCurrentHp();
        strikeByMaxHp(*monster, MaxHpStrike::Seed);
        // The fraction is cut from what remains and not from the damage: 100 hit points less 1.6
        // are 98.4, stored as 98, so the monster loses 2.
        EXPECT_EQ(monster->getCurrentHp(), static_cast<int>(before - monster->getMaxHp() * c.seed));
        // Unfiled before it leaves the map, so that the container does not go on listing it.
        MonsterContainer::getInstance()->removeMonster(monster);
        monster->removeFromParent();
    }
}

// Three units of one kind share one tutorial. The first has a monster 60 units away from the
// start; the other two get theirs, 40 units away, after the first hand is up, so that they compete
// with a hand already showing.
TEST_F(MapUnitTest, TheTutorialHandWaitsForAGrownUnitWithAMonsterNearAndGoesWithItsStrike)
{
    // The fixture has marked this tutorial as done. It is reopened before the units are placed,
    // because their hands are looked for directly afterwards.
    PlayerDateCenter::getInstance()->saveTutorial(TUTORIAL_GUANSHI, true);
    Guanshi* first = place<Guanshi>({300, 300});
    Guanshi* second = place<Guanshi>({800, 300});
    Guanshi* third = place<Guanshi>({300, 600});
    monsterAt({360, 300});
    const auto hand = [](Node* unit) { return support::find<PointingHand>(unit); };
    ASSERT_NE(hand(first), nullptr);
    ASSERT_NE(hand(second), nullptr);

    secondsUntil(*first, SACTION_GROW);
    EXPECT_FALSE(hand(first)->isVisible()) << "not while it sleeps or grows, monster or not";
    secondsUntil(*first, SACTION_STANDBY);
    step();
    EXPECT_TRUE(hand(first)->isVisible());
    EXPECT_FALSE(hand(second)->isVisible()) << "no monster near it";
    monsterAt({800, 340});
    monsterAt({300, 640});
    step(2);
    EXPECT_FALSE(hand(second)->isVisible()) << "one hand of a kind at a time";
    EXPECT_FALSE(hand(third)->isVisible()) << "one hand of a kind at a time";

    // The third unit strikes though its own hand has not shown, so the tutorial must end by kind
    // and not by the unit pointed at.
    third->setStandbyState(false);
    third->attack();
    secondsUntil(*third, SACTION_EFFETE);
    EXPECT_FALSE(PlayerDateCenter::getInstance()->getTutorial(TUTORIAL_GUANSHI));
    for (Guanshi* unit : {first, second, third}) {
        EXPECT_EQ(hand(unit), nullptr) << "a strike of any of them ends the tutorial of the kind";
    }
}

// Facing turns the attack box but not the tap box. Victims are placed from the attack box itself,
// so the test holds whatever the size of the flower.
TEST_F(MapUnitTest, TheBitingFlowerBitesOnTheSideItFacesAndHidesWhatItKills)
{
    Shirenhua* facingRight = place<Shirenhua>({300, 300});
    facingRight->updateDirection(true);
    Shirenhua* facingLeft = place<Shirenhua>({900, 300});
    facingLeft->updateDirection(false);
    facingLeft->updateBox();
    const Rect tapBoxFacingLeft = facingLeft->getBox();

    Monster* bitten = monsterAt(facingRight->getAttackBox().center());
    Monster* tough = monsterAt(facingRight->getAttackBox().center());
    // The flag halves the bite to 0.5 of the maximum, so this monster survives at the very spot
    // where the other one dies.
    tough->setStrengthen(true);
    // 600 units to the right of the bite, while this flower faces left.
    Monster* behind = monsterAt(facingLeft->getAttackBox().center() + Vec2{600, 0});
    Monster* inFront = monsterAt(facingLeft->getAttackBox().center());
    EXPECT_LT(facingLeft->getAttackBox().center().x, 900) << "the bite lies left of a flower facing left";
    const int toughHp = tough->getCurrentHp();
    const int behindHp = behind->getCurrentHp();

    facingRight->attackCallBack();
    facingLeft->attackCallBack();
    EXPECT_LE(bitten->getCurrentHp(), 0);
    EXPECT_FALSE(bitten->isVisible()) << "swallowed";
    EXPECT_EQ(tough->getCurrentHp(), static_cast<int>(toughHp - tough->getMaxHp() * 0.5f));
    EXPECT_TRUE(tough->isVisible());
    EXPECT_LE(inFront->getCurrentHp(), 0);
    EXPECT_EQ(behind->getCurrentHp(), behindHp);
    facingLeft->updateBox();
    EXPECT_EQ(facingLeft->getBox(), tapBoxFacingLeft) << "the tap box does not turn";
}

// A seed picks its target when it is thrown, not when it lands, and marks it with the flower. One
// monster within reach therefore uses up one seed, and the other three fall at fixed offsets.
TEST_F(MapUnitTest, EachSeedTakesAMonsterItsOwnFlowerHasNotMarkedOrFallsOnItsSpot)
{
    JinglingHua* flower = place<JinglingHua>({400, 300});
    JinglingHua* other = place<JinglingHua>({450, 300});
    Monster* near = monsterAt({420, 330});
    Monster* far = monsterAt({400, 700});
    const int nearHp = near->getCurrentHp();
    const int farHp = far->getCurrentHp();

    flower->attackCallBack();
    const auto seeds = support::findAll<JinglinghuaBullet>(map);
    ASSERT_EQ(seeds.size(), 4u);
    EXPECT_TRUE(near->getSign());
    EXPECT_EQ(near->getMJinglingHua(), flower) << "seed 0 took it and the other three found nothing";
    EXPECT_FALSE(far->getSign());

    // Seeds are gone once they land, so their positions are recorded before each step and the last
    // record stands in for the landing point.
    std::map<int, Vec2> lastSeen;
    while (!support::findAll<JinglinghuaBullet>(map).empty()) {
        for (const JinglinghuaBullet* seed : support::findAll<JinglinghuaBullet>(map)) {
            lastSeen[seed->getIndex()] = seed->getPosition();
        }
        step();
    }
    // Offsets from the flower by seed index: seed 2 is expected at (400 - 50, 300 + 27) = (350,
    // 327). The loop starts at 1 because seed 0 flew at the monster.
    const Vec2 fallbacks[] = {{50, 27}, {65, -13}, {-50, 27}, {-65, -13}};
    for (int index = 1; index < 4; ++index) {
        // Seen last a step before it lands, falling fast.
        EXPECT_LT(distance(lastSeen[index], Vec2{400, 300} + fallbacks[index]), 40) << "seed " << index;
    }
    EXPECT_EQ(near->getCurrentHp(), static_cast<int>(nearHp - near->getMaxHp() * 0.8f));
    EXPECT_FALSE(near->getSign()) << "a seed that lands clears the mark";
    EXPECT_EQ(far->getCurrentHp(), farHp);

    // The landing cleared the mark, so it is put back before the second flower throws.
    near->setSign(true);
    other->attackCallBack();
    EXPECT_EQ(near->getMJinglingHua(), other) << "another flower's mark is no bar";
}

// After the throw one target is moved 300 units away and the other is taken off the field. On
// landing only the distance to the target counts, not whether it is still filed. A miss leaves the
// mark in place.
TEST_F(MapUnitTest, ASeedHurtsItsTargetWhereverItIsWithinReachAndOtherwiseLeavesItMarked)
{
    JinglingHua* flower = place<JinglingHua>({400, 300});
    Monster* runaway = monsterAt({420, 330});
    Monster* fallen = monsterAt({380, 330});
    const int runawayHp = runaway->getCurrentHp();
    const int fallenHp = fallen->getCurrentHp();

    flower->attackCallBack();
    ASSERT_EQ(fallen->getMJinglingHua(), flower);
    runaway->setPosition({720, 330});
    MonsterContainer::getInstance()->removeMonster(fallen);
    // Held because its hit points are read after the map has let go of it.
    const auto keepFallen = retain(fallen);
    fallen->removeFromParent();
    advance(0.5 + kStepSeconds);
    EXPECT_EQ(runaway->getCurrentHp(), runawayHp) << "too far from where its seed fell";
    EXPECT_TRUE(runaway->getSign());
    EXPECT_EQ(fallen->getCurrentHp(), static_cast<int>(fallenHp - fallen->getMaxHp() * 0.8f))
        << "measured and hurt though it has left the field";

    // Still marked, so this flower's next seeds pass it by.
    runaway->setPosition({420, 330});
    flower->attackCallBack();
    advance(0.5 + kStepSeconds);
    EXPECT_EQ(runaway->getCurrentHp(), runawayHp);
}

// A full strike takes all of an ordinary monster's maximum and 2 percent of a boss's. Unlike the
// flower's bite, a kill here leaves the body visible.
TEST_F(MapUnitTest, TheRollingStoneCrushesWhatLiesInItsPathAndLeavesItInSight)
{
    Guanshi* stone = place<Guanshi>({400, 300});
    const Rect path = stone->getAttackBox();
    Monster* crushed = monsterAt(path.center());
    Monster* boss = monsterAt(path.center(), MTYPE_BOSS_MELEE);
    // Moved by the path's own height and 200 more, which is outside the path whatever its height.
    Monster* aside = monsterAt(path.center() + Vec2{0, path.height + 200});
    const int bossHp = boss->getCurrentHp();
    const int asideHp = aside->getCurrentHp();

    stone->attackCallBack();
    EXPECT_LE(crushed->getCurrentHp(), 0);
    EXPECT_TRUE(crushed->isVisible());
    EXPECT_EQ(boss->getCurrentHp(), static_cast<int>(bossHp - boss->getMaxHp() * 0.02f));
    EXPECT_EQ(aside->getCurrentHp(), asideHp);
}

// A ball bursts on its target's spot. With no target in reach it falls to the left or right of the
// pool, at the pool's own height.
TEST_F(MapUnitTest, TheSmallLavaBallBurstsWhereItsTargetStoodOrBesideThePool)
{
    Xiaoyanjiang* pool = place<Xiaoyanjiang>({400, 300});
    Monster* target = monsterAt({500, 300});
    // (60, 40) from the target and so inside the burst; the next monster is 120 to the right and
    // outside it.
    Monster* bystander = monsterAt({560, 340});
    Monster* outside = monsterAt({620, 300});
    const int outsideHp = outside->getCurrentHp();

    // Where a ball lands, it bursts.
    const auto landing = [this] {
        // More than one ball in the air would leave it open which throw the burst belongs to.
        EXPECT_EQ(support::findAll<Xiaoyanqiu>(map).size(), 1u);
        advance(0.6 + kStepSeconds);
        EXPECT_EQ(support::find<Xiaoyanqiu>(map), nullptr);
        const auto bursts = support::findAll<XiaoyanqiuExplode>(map);
        // Without a burst the answer is (0, 0), which is no expected landing place, so the
        // caller's check fails.
        const Vec2 point = bursts.empty() ? Vec2{} : bursts.back()->getPosition();
        for (XiaoyanqiuExplode* burst : bursts) {
            burst->removeFromParent();
        }
        return point;
    };
    pool->attackCallBack();
    EXPECT_EQ(landing(), (Vec2{500, 300}));
    EXPECT_LE(target->getCurrentHp(), 0);
    EXPECT_LE(bystander->getCurrentHp(), 0) << "the burst reaches 70 right and 50 up";
    EXPECT_EQ(outside->getCurrentHp(), outsideHp);

    Xiaoyanjiang* lonely = place<Xiaoyanjiang>({1200, 100});
    // The miss varies from throw to throw, hence the repetition. The bounds allow x from 1071 to
    // 1170 on the left and from 1230 to 1329 on the right.
    for (int throwCount = 0; throwCount < 20; ++throwCount) {
        lonely->attackCallBack();
        const Vec2 missed = landing();
        EXPECT_EQ(missed.y, 100);
        EXPECT_GE(std::abs(missed.x - 1200), 30);
        EXPECT_LE(std::abs(missed.x - 1200), 129);
    }
}

} // namespace
