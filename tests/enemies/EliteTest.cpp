/*
 * Puts single elites and bosses on an empty tile map and steps the stage by hand to pin down when
 * they cast, what the casts do and how long they last. The fixture fills the singletons with the
 * tables, the map, its monster layer, the hero's place and the paths. Tests then enter a monster
 * through `field` or `place`, call a skill or wait for the monster's own ticks, and read states
 * between steps. Skills are drawn with `std::rand`, so several tests seed it. Scene tree and
 * `MonsterContainer` are filled separately, so clearing the field means emptying both.
 */
#include "battle/FriendPlayer.h"
#include "battle/MapPath.h"
#include "battle/MonsterContainer.h"
#include "battle/TransferDoor.h"
#include "enemies/BossHudun.h"
#include "enemies/DeatKnightMonster.h"
#include "enemies/DemonMinMonster.h"
#include "enemies/DemonMonster.h"
#include "enemies/ElectricityEffect.h"
#include "enemies/ElitMonster.h"
#include "enemies/HuoYan.h"
#include "enemies/KilhajaedenBoss.h"
#include "enemies/PaoxiaoBoss.h"
#include "enemies/YouxiaBullet.h"
#include "enemies/YouxiaMonster.h"
#include "platform/core/Format.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tilemap/TileMap.h"
#include "services/Depths.h"
#include "services/GameData.h"
#include "services/Ids.h"
#include "services/ResourceManager.h"
#include "services/UserDate.h"
#include "tests/support/StageTest.h"

#include <cmath>
#include <cstdlib>

using namespace platform;
using testing::Each;
using testing::Ge;
using testing::Le;

namespace {

// No attack spot shares the hero's x of 700: three lie left of him and three right, so "which side
// of the hero" has a clear answer at each.
constexpr Vec2 kHero{700, 120};
constexpr Vec2 kHunterPoint{300, 500};

/// Six attack spots close to the hero follow the one ordinary point of the hunter path.
constexpr std::array kAttackSpots{Vec2{600, 200}, Vec2{620, 200}, Vec2{640, 200},
                                  Vec2{760, 200}, Vec2{780, 200}, Vec2{800, 200}};

/// One elite or boss by itself on a small battle field.
class EliteTest : public support::StageTest {
protected:
    // The order matters: the map file is written before it is opened, and map and layer exist
    // before `GameData` is given them.
    EliteTest()
    {
        writeAsset("map/elites.tmx",
                   "<map orientation='orthogonal' width='22' height='12' tilewidth='64' tileheight='64'></map>");
        map_ = openEmptyScene()->addChild(TileMap::create("map/elites.tmx"));
        layer_ = map_->addChild(Node::create(), depth::kUnits);

        GameData* data = GameData::getInstance();
        // A fatal assertion cannot be used in a constructor, so a failed load is recorded here and
        // the setup runs on.
        EXPECT_TRUE(data->loadAllConf());
        data->setTiledMap(map_);
        data->setMonsterLayer(layer_);
        ResourceManager::getInstance()->loadSpritePlistFile();
        UserDate::getInstance()->init();
        UserDate::getInstance()->setPlayerPos(kHero);

        MapPath* paths = MapPath::getInstance();
        paths->loadPath({{100, 700}, {200, 600}, {300, 500}, {400, 400}, {500, 300}, {600, 250}});
        paths->laodLastPos({650, 150}, true);
        paths->laodLastPos({750, 150}, false);
        // The ordinary point goes in first and the six attack spots after it; the demon's tests
        // expect it to appear at this first point and to strike from one of the others.
        paths->loadLieshouPath(kHunterPoint);
        for (const Vec2 spot : kAttackSpots) {
            paths->loadLieshouPath(spot);
        }
        paths->loadTransferPath({{1200, 600}, {1000, 400}, {800, 200}});
        paths->loadHuoYanPos({500, 200});
        paths->loadHuoYanPos({900, 200});
        paths->loadShidongPos({1000, 300});
        paths->loadBossBorthPos({704, 600});
    }

    // Tables, paths and registry live in singletons, so without this they would carry over into
    // the next test. It runs before the base fixture is torn down.
    ~EliteTest() override { Singletons::destroyAll(); }

    // Points into the loaded table, so it holds until the singletons are destroyed. A test that
    // wants a different row copies it first.
    static const MonsterUnitConf* conf(int id) { return &GameData::getInstance()->requireMonster(id); }

    // Into the layer but not into the registry, so whatever goes through `MonsterContainer` does
    // not find this one. The layer takes over ownership and the returned pointer merely observes.
    template <class Elite>
    Elite* place(std::shared_ptr<Elite> elite, Vec2 position)
    {
        return layer_->addChild(std::move(elite), position);
    }

    /// Added and registered as the wave spawner does it.
    template <class Elite>
    Elite* field(std::shared_ptr<Elite> elite)
    {
        Elite* placed = layer_->addChild(std::move(elite));
        MonsterContainer::getInstance()->addMonster(placed);
        return placed;
    }

    // The elite has its position before it enters the layer and the registry. Use the other
    // overload for one that picks its own place, as the demon does.
    template <class Elite>
    Elite* field(std::shared_ptr<Elite> elite, Vec2 position)
    {
        elite->setPosition(position);
        return field(std::move(elite));
    }

    // Rounds instead of cutting off, because a product can land just under a whole number: at 100
    // steps a second, 0.29 s gives 28.999..., which a plain cast would turn into 28.
    static int steps(double seconds) { return static_cast<int>(std::lround(seconds * kStepsPerSecond)); }

    /// The attacks that the monster starts in the time, in order.
    std::vector<__ACTIONSTATE__> castsOver(
        const Monster& monster, double seconds, const std::function<void()>& afterEachStep = [] {})
    {
        // An attack is noted when the state changes into it, so one already running at the start
        // is left out, and two equal attacks in a row count twice if another state was seen
        // between them.
        std::vector<__ACTIONSTATE__> casts;
        __ACTIONSTATE__ last = monster.getActionState();
        for (int i = steps(seconds); i > 0; --i) {
            step();
            // Runs after each step, whether or not the state has changed, and before the state is
            // read.
            afterEachStep();
            const __ACTIONSTATE__ now = monster.getActionState();
            // Relies on the attack states lying next to each other in the enum, from the first to
            // the fourth.
            if (now != last && now >= ACTION_ATTACK && now <= ACTION_ATTACK4) {
                casts.push_back(now);
            }
            last = now;
        }
        return casts;
    }

    /// Steps until the monster's skill tick has started the skill, making the tick's draw come out as wanted.
    void tickWithDraw(const Monster& monster, int modulus, int drawn, __ACTIONSTATE__ skill)
    {
        // Looks for the first seed whose first draw gives the wanted remainder. `drawn` must lie
        // between 0 and `modulus - 1`, or the search would not end.
        unsigned seed = 1;
        for (std::srand(seed); std::rand() % modulus != drawn; std::srand(++seed)) {
        }
        const bool started = stepUntil(
            [&] {
                // The search has used up the seed's first draw, and each tick may draw again, so
                // the seed is set anew whenever the condition is asked. Just the first draw after
                // that is certain; another `std::rand` call ahead of the monster's would take it.
                std::srand(seed);
                return monster.getActionState() == skill;
            },
            2 * monster.unitConf->attackInterval);
        // Ends this helper alone; the calling test continues after a failure.
        ASSERT_TRUE(started);
    }

    /// Of every monster, hazard and effect.
    void clearField()
    {
        // The registry goes first, so that it does not keep pointers to monsters that the layer is
        // about to release.
        MonsterContainer::destroy();
        layer_->removeAllChildren();
        // Collected before removal, since `removeFromParent` changes the very list the loop walks.
        // The monster layer stays, which keeps `layer_` and the pointer in `GameData` valid.
        std::vector<Node*> others;
        for (const auto& child : map_->getChildren()) {
            if (child.get() != layer_) {
                others.push_back(child.get());
            }
        }
        for (Node* other : others) {
            other->removeFromParent();
        }
        step();
    }

    // Both are owned by the scene tree: the scene holds the map, and the map holds the layer.
    TileMap* map_ = nullptr;
    Node* layer_ = nullptr;
};

// First the free rotation over 40 attack intervals, then one channel started by hand, so that the
// interruption does not depend on which skill is drawn.
TEST_F(EliteTest, TheKnightRotatesItsThreeSkillsAndAStrikeBreaksItsChannel)
{
    DeatKnightMonster* knight = field(DeatKnightMonster::createWithConf(conf(MONSTER_DEATH_KNIGHT)), {640, 200});
    EXPECT_FLOAT_EQ(support::find<SkeletonAnimation>(knight)->getScaleX(), 1.2f);
    knight->lastMoveCallback();

    // The fixed seed makes the draws repeatable. Each of the three skills must turn up at least
    // once, in any order, and nothing beyond the third may appear.
    std::srand(5);
    const auto casts = castsOver(*knight, 40 * knight->unitConf->attackInterval);
    EXPECT_THAT(casts, testing::IsSupersetOf({ACTION_ATTACK, ACTION_ATTACK2, ACTION_ATTACK3}));
    EXPECT_THAT(casts, Each(Le(ACTION_ATTACK3)));

    // A channel of its own, from a clean start.
    ASSERT_TRUE(stepUntil([&] { return support::findAll<ElectricityEffect>(map_).empty(); }, 10));
    // Set on purpose before the skill: the channel has to clear it when it starts. A flag left
    // standing would end the channel at once.
    knight->setInterrupt(true);
    knight->idle();
    knight->attack2();
    ASSERT_TRUE(stepUntil([&] { return !support::findAll<ElectricityEffect>(map_).empty(); }, 5));
    EXPECT_TRUE(knight->getElectricityState());
    EXPECT_FALSE(knight->getInterrupt()) << "a strike before the channel does not break it";
    // The channel must outlive a few steps without a strike; otherwise its end below would prove
    // nothing about the interruption.
    step(10);
    ASSERT_EQ(support::findAll<ElectricityEffect>(map_).size(), 1u);

    knight->setInterrupt(true);
    step(2);
    EXPECT_THAT(support::findAll<ElectricityEffect>(map_), testing::IsEmpty());
    EXPECT_FALSE(knight->getElectricityState());
}

// Measured from the step in which the knight becomes invulnerable: after 4.9 s it still is, after
// 5.1 s it no longer is, which brackets the five seconds.
TEST_F(EliteTest, AShieldMakesItsElitesInvulnerableForFiveSeconds)
{
    DeatKnightMonster* knight = field(DeatKnightMonster::createWithConf(conf(MONSTER_DEATH_KNIGHT)), {640, 200});
    knight->attack3();
    ASSERT_TRUE(stepUntil([&] { return knight->getWudiState(); }, 5));
    const BossHudun* shield = support::find<BossHudun>(map_);
    ASSERT_NE(shield, nullptr);
    // The shield is a child of the map and not of the knight, so it has to be given the knight's
    // place and the layer's depth itself.
    EXPECT_EQ(shield->getParent(), map_);
    EXPECT_EQ(shield->getZOrder(), depth::kUnits);
    EXPECT_EQ(shield->getPosition(), knight->getPosition());

    advance(4.9);
    EXPECT_TRUE(knight->getWudiState());
    advance(0.2);
    EXPECT_FALSE(knight->getWudiState());
    EXPECT_EQ(support::find<BossHudun>(map_), nullptr);
}

// Counts arrows as they appear over four seconds of steps. At time scale 12 a single step covers
// twelve times the usual game time, so several arrows can fall due in one frame and none may be
// lost or added.
TEST_F(EliteTest, AVolleyIsSixArrowsEvenInLongFramesAndANewVolleyStartsTheCountAgain)
{
    constexpr double kEventSeconds = 0.7; // into the ranger's "attack2"
    struct Case {
        float timeScale;
        bool secondVolley; ///< Starts a tenth of a second into the first, which has fired five arrows by its event.
        std::size_t arrows;
    };
    // The last case adds up to 11: five arrows from the first volley, cut off at 0.8 s, and a full
    // six from the second.
    for (const Case& c : {Case{1, false, 6}, Case{12, false, 6}, Case{1, true, 11}}) {
        stage().setTimeScale(c.timeScale);
        YouxiaMonster* ranger = place(YouxiaMonster::createWithConf(conf(MONSTER_RANGER)), {640, 500});
        ranger->attack2();
        std::size_t fired = 0;
        for (int frame = 0; frame < 4 * kStepsPerSecond; ++frame) {
            // Comes before the step, so the old volley gets no further frame once the new one has
            // begun.
            if (c.secondVolley && frame == steps(kEventSeconds + 0.1)) {
                ranger->idle();
                ranger->attack2();
            }
            step();
            for (YouxiaBullet* arrow : support::findAll<YouxiaBullet>(map_)) {
                ++fired;
                // Each arrow is taken out of the registry and ended as soon as it is counted, so
                // that the next frame does not count it again.
                MonsterContainer::getInstance()->removeYouxiaBullet(arrow);
                arrow->dead();
            }
        }
        EXPECT_EQ(fired, c.arrows) << "time scale " << c.timeScale << (c.secondVolley ? ", two volleys" : "");
        ranger->removeFromParent();
        stage().setTimeScale(1);
    }
}

// Runs the same three spells twice, with the summoner's row and with a copy that differs in its
// type alone. Every expectation hangs on `casts`, so the second round shows that the animations
// play without any effect.
TEST_F(EliteTest, TheSummonersSpellsWorkOnlyForItsOwnKindAndItNeverTeleportsItself)
{
    MonsterUnitConf otherKind = *conf(MONSTER_SUMMONER);
    otherKind.type = MTYPE_BOSS_RANGED_PHYS;
    for (const MonsterUnitConf* row : std::array<const MonsterUnitConf*, 2>{conf(MONSTER_SUMMONER), &otherKind}) {
        const bool casts = row->type == MTYPE_BOSS_RANGED_MAGIC;
        // Waits for the idle state after each spell, so that the next one does not start in the
        // middle of the last.
        const auto castAndWait = [&](Monster& caster, void (MonsterBase::*skill)()) {
            (caster.*skill)();
            ASSERT_TRUE(stepUntil([&] { return caster.getActionState() == ACTION_IDLE; }, 5));
        };
        ElitMonster* summoner = field(ElitMonster::createWithConf(row), {640, 400});

        // Read anew in each round, because the hero keeps the damage from the round before.
        const float heroHp = UserDate::getInstance()->getPlayerHp();
        castAndWait(*summoner, &MonsterBase::attack);
        // Long enough for a second hit to show, if there were one.
        advance(3);
        EXPECT_FLOAT_EQ(UserDate::getInstance()->getPlayerHp(), heroHp - (casts ? summoner->getAttackH() : 0))
            << "the blast lands once";

        castAndWait(*summoner, &MonsterBase::attack2);
        std::vector<Vec2> turrets;
        for (Monster* monster : MonsterContainer::getInstance()->getAllMonsterVec()) {
            if (monster->getMonsterId() == MONSTER_TURRET) {
                turrets.push_back(monster->getPosition());
            }
        }
        // The summoner stands at x 640 and the turrets 70 to either side, at 570 and 710. The
        // comparison is ordered: the left one must be registered first.
        const std::vector<Vec2> besideIt{{570, 400}, {710, 400}};
        EXPECT_EQ(turrets, casts ? besideIt : std::vector<Vec2>{});

        // The path is given only now, after the turrets have been measured from the fixed place.
        summoner->createAI(0, 1);
        Monster* walker = field(Monster::crateWinthConf(conf(MONSTER_IMP)));
        walker->createAI(0, 1);
        castAndWait(*summoner, &MonsterBase::attack3);
        const Vec2 pathEnd = MapPath::getInstance()->getPathById(0).back();
        // Compares whether the end was reached with whether it should be. The six path points span
        // about 677 units, so arriving on foot within three seconds would take some 226 units a
        // second.
        EXPECT_EQ(stepUntil([&] { return walker->getPosition() == pathEnd; }, 3), casts)
            << "the other walker is carried to its path's end at once";
        EXPECT_TRUE(summoner->isVisible());
        EXPECT_NE(summoner->getPosition(), pathEnd);

        MonsterContainer::destroy();
        layer_->removeAllChildren();
        step();
    }
}

// The reach is 150 around (400, 400), edge included: the imp at y 550 is eaten and the one at y
// 551 is not.
TEST_F(EliteTest, TheDemonDevoursTheLivingAroundItUpToItsMaximum)
{
    DemonMonster* demon = field(DemonMonster::createWithConf(conf(MONSTER_DEMON)));
    EXPECT_EQ(demon->getPosition(), kHunterPoint) << "it shows up at the hunter path's ordinary point";
    demon->setPosition({400, 400});
    // Of the 50 lost points the minion gives back 30, which leaves 20; the imp's 40 then
    // overshoots and must be capped at the maximum.
    demon->setCurrentHp(demon->getMaxHp() - 50);

    Monster* minion = field(DemonMinMonster::createWithConf(conf(MONSTER_MINION)), {500, 400});
    minion->setCurrentHp(30);
    Monster* atTheEdge = field(Monster::crateWinthConf(conf(MONSTER_IMP)), {400, 550});
    atTheEdge->setCurrentHp(40); // more than the demon has still lost
    Monster* outOfReach = field(Monster::crateWinthConf(conf(MONSTER_IMP)), {400, 551});
    outOfReach->setCurrentHp(40);
    // Killed but not yet gone from the registry, as when a burn tick or the boss's fall took its last hit points.
    const auto dying = Monster::crateWinthConf(conf(MONSTER_IMP));
    // Well within reach and with negative hit points. Registered last, it would pull a full demon
    // down to 40 below its maximum if it were eaten like the rest.
    dying->setPosition({380, 400});
    dying->setCurrentHp(-40);
    MonsterContainer::getInstance()->addMonster(dying.get());

    demon->attack2();
    ASSERT_TRUE(stepUntil([&] { return minion->getCurrentHp() == 0; }, 3));
    EXPECT_EQ(atTheEdge->getCurrentHp(), 0);
    EXPECT_EQ(outOfReach->getCurrentHp(), 40);
    EXPECT_EQ(demon->getCurrentHp(), demon->getMaxHp()) << "capped, and nothing taken back by the dying one";
    EXPECT_NE(support::findText("40", map_), nullptr) << "the full meal is shown";
    // This one is held by the test and not by the layer, so it must leave the registry before the
    // local pointer releases it.
    MonsterContainer::getInstance()->removeMonster(dying.get());
}

// A hit sends the demon back to the hunter point. Later a draw of 0 out of 4 makes it walk, which
// ends in a blow from one of the attack spots.
TEST_F(EliteTest, TheDemonVanishesWhenHitAndStrikesTheHeroFromAnAttackSpot)
{
    DemonMonster* demon = field(DemonMonster::createWithConf(conf(MONSTER_DEMON)));
    // The demon enters in another state; the hit is given once it has settled.
    ASSERT_TRUE(stepUntil([&] { return demon->getActionState() == ACTION_IDLE; }, 3));
    demon->setPosition({400, 400});
    demon->hitAnimation();
    ASSERT_TRUE(stepUntil([&] { return demon->getActionState() == ACTION_IDLE; }, 3));
    EXPECT_EQ(demon->getPosition(), kHunterPoint);

    const float heroHp = UserDate::getInstance()->getPlayerHp();
    tickWithDraw(*demon, 4, 0, ACTION_WALK);
    ASSERT_TRUE(stepUntil([&] { return UserDate::getInstance()->getPlayerHp() < heroHp; }, 3));
    EXPECT_FLOAT_EQ(UserDate::getInstance()->getPlayerHp(), heroHp - demon->getAttackH());
    EXPECT_THAT(kAttackSpots, testing::Contains(demon->getPosition()));
    // Unmirrored on the right of the hero, mirrored on the left: at x 800 the scale is 1, at x 600
    // it is -1.
    const bool rightOfHero = demon->getPosition().x > kHero.x;
    EXPECT_EQ(support::find<SkeletonAnimation>(demon)->getScaleX(), rightOfHero ? 1.0f : -1.0f) << "it faces the hero";
}

// The second and third attacks come once, at the start. The ordinary attack then follows once per
// interval, four times in four intervals, with a second to spare for the last.
TEST_F(EliteTest, TheDemonsMinionVanishesOnceAndNeverHurtsTheHero)
{
    DemonMinMonster* minion = field(DemonMinMonster::createWithConf(conf(MONSTER_MINION)), {300, 500});
    const float heroHp = UserDate::getInstance()->getPlayerHp();
    const auto casts = castsOver(*minion, 4 * minion->unitConf->attackInterval + 1);
    EXPECT_THAT(casts, testing::ElementsAre(ACTION_ATTACK2, ACTION_ATTACK3, ACTION_ATTACK, ACTION_ATTACK, ACTION_ATTACK,
                                            ACTION_ATTACK));
    EXPECT_THAT(kAttackSpots, testing::Contains(minion->getPosition()));
    EXPECT_FLOAT_EQ(UserDate::getInstance()->getPlayerHp(), heroHp);
}

// The charge and its bar run on their own clock, apart from the action state: the interruption
// returns the boss to idle at once, yet the charge ends between 2.4 and 2.55 s later.
TEST_F(EliteTest, TheChargingBossChargesUnderItsBarEvenWhenAStrikeCutsItShort)
{
    PaoxiaoBoss* boss = field(PaoxiaoBoss::create(conf(MONSTER_CHARGING_BOSS)), {640, 200});
    const auto barShown = [&] { return support::findPicture("common/storagebar.png", boss) != nullptr; };
    EXPECT_FALSE(barShown());
    boss->lastMoveCallback();
    tickWithDraw(*boss, 4, 1, ACTION_ATTACK2);
    EXPECT_TRUE(boss->getXuliState());
    EXPECT_TRUE(barShown());

    boss->interrrput();
    EXPECT_EQ(boss->getActionState(), ACTION_IDLE);
    advance(2.4);
    EXPECT_TRUE(boss->getXuliState()) << "the bar fills on";
    advance(0.15);
    EXPECT_FALSE(boss->getXuliState());
    EXPECT_FALSE(barShown());
}

// The stance that is already running is the starting state of `castsOver` and so is not counted.
// It holds at 9.9 s and is over at 10.1 s.
TEST_F(EliteTest, TheChargingBossStandsInItsCounterStanceForTenSeconds)
{
    PaoxiaoBoss* boss = field(PaoxiaoBoss::create(conf(MONSTER_CHARGING_BOSS)), {640, 200});
    boss->lastMoveCallback();
    tickWithDraw(*boss, 4, 2, ACTION_ATTACK3);
    EXPECT_TRUE(boss->getFanjiState());
    EXPECT_THAT(castsOver(*boss, 9.9), testing::IsEmpty()) << "its skill ticks pass by";
    step(steps(0.2));
    EXPECT_FALSE(boss->getFanjiState());
}

// Steps are counted because they measure real time whatever the time scale. Were the frenzy timed
// in game seconds, it would end after 4 / 1.5, about 2.7 real seconds, far outside the tolerance
// of one step.
TEST_F(EliteTest, TheChargingBossesFrenzyQuickensTheBattleForFourSecondsOfRealTime)
{
    PaoxiaoBoss* boss = field(PaoxiaoBoss::create(conf(MONSTER_CHARGING_BOSS)), {640, 200});
    boss->attack4();
    ASSERT_TRUE(stepUntil([] { return stage().timeScale() == 1.5f; }, 3));
    int frenzySteps = 0;
    // The cap keeps a frenzy that does not end from hanging the test.
    while (stage().timeScale() != 1 && frenzySteps < 1000) {
        step();
        ++frenzySteps;
    }
    EXPECT_NEAR(frenzySteps, steps(4), 1);
}

// Watches 24 attack intervals in one run and checks the casts and the fires against each other.
TEST_F(EliteTest, ThePortalBossNeverCastsTheSameSkillTwiceRunningAndLightsThreeToFiveFires)
{
    KilhajaedenBoss* boss =
        field(KilhajaedenBoss::createWithConf(conf(MONSTER_PORTAL_BOSS)), MapPath::getInstance()->getBossBorthPos());
    EXPECT_EQ(boss->getActionState(), ACTION_BORN);

    // Patches burn out just as others are lit, so the new ones are told apart from the old.
    std::vector<std::size_t> firesLit;
    std::vector<HuoYan*> burning;
    const auto countFires = [&] {
        const std::vector<HuoYan*> now = MonsterContainer::getInstance()->getHuoYanVec();
        // Compares addresses with those of the step before and does not touch the patches
        // themselves, as some of the old ones may be gone. All new patches of one step make one
        // entry.
        const auto lit = std::count_if(now.begin(), now.end(), [&](HuoYan* fire) {
            return std::find(burning.begin(), burning.end(), fire) == burning.end();
        });
        if (lit > 0) {
            firesLit.push_back(static_cast<std::size_t>(lit));
        }
        burning = now;
    };
    std::srand(3);
    const auto casts = castsOver(*boss, 24 * boss->unitConf->attackInterval + 1, countFires);
    // One cast per interval. The exact count matters for the check on repeats below, since
    // `castsOver` would merge two equal casts that had no other state between them.
    ASSERT_EQ(casts.size(), 24u);
    EXPECT_THAT(casts, testing::IsSupersetOf({ACTION_ATTACK, ACTION_ATTACK2, ACTION_ATTACK3, ACTION_ATTACK4}));
    EXPECT_EQ(std::adjacent_find(casts.begin(), casts.end()), casts.end());
    // One entry for each third attack, so the patches of a cast must all be lit in the same step.
    EXPECT_EQ(firesLit.size(), static_cast<std::size_t>(std::count(casts.begin(), casts.end(), ACTION_ATTACK3)));
    EXPECT_THAT(firesLit, Each(testing::AllOf(Ge(3u), Le(5u))));
    EXPECT_EQ(boss->getPosition(), MapPath::getInstance()->getBossBorthPos()) << "it never walks";
}

// Plays each elite twice, alone and with an ally, and compares the logs of its state changes line
// by line.
TEST_F(EliteTest, AnAllyThatEngagesAnEliteOrABossChangesNeitherWhenNorWhereItCasts)
{
    const Vec2 spot = kAttackSpots[0];
    const auto atSpot = [this, spot](auto elite) {
        auto* placed = field(std::move(elite), spot);
        placed->lastMoveCallback();
        return static_cast<Monster*>(placed);
    };
    // Each entry builds a fresh elite when called, since both runs need one from the start.
    const std::pair<const char*, std::function<Monster*()>> elites[] = {
        {"knight", [&] { return atSpot(DeatKnightMonster::createWithConf(conf(MONSTER_DEATH_KNIGHT))); }},
        {"ranger", [&] { return atSpot(YouxiaMonster::createWithConf(conf(MONSTER_RANGER))); }},
        {"summoner",
         [&] {
             return field(ElitMonster::createWithConf(conf(MONSTER_SUMMONER)), {640, 400});
         }},
        {"demon", [&] { return field(DemonMonster::createWithConf(conf(MONSTER_DEMON))); }},
        {"charging boss", [&] { return atSpot(PaoxiaoBoss::create(conf(MONSTER_CHARGING_BOSS))); }},
        {"portal boss",
         [&] {
             return field(KilhajaedenBoss::createWithConf(conf(MONSTER_PORTAL_BOSS)),
                          MapPath::getInstance()->getBossBorthPos());
         }},
    };
    // After the first ordinary attack and before the first skill; the ally's whole life is watched.
    const int summonedAt = steps(1.5);
    const int watched = steps(20);
    for (const auto& [name, enter] : elites) {
        std::vector<std::string> casts[2];
        for (const bool withAlly : {false, true}) {
            Monster* elite = enter();
            bool engaged = false;
            __ACTIONSTATE__ last = elite->getActionState();
            for (int i = 0; i < watched; ++i) {
                // The same draws at every step of both runs, so that only the ally tells them apart.
                std::srand(static_cast<unsigned>(i + 1));
                if (withAlly && i == summonedAt) {
                    // The ally's post is 100 to the right of where the elite stands at that
                    // moment.
                    const Vec2 home = elite->getPosition() + Vec2{100, 0};
                    auto ally = FriendPlayer::createWithCongfg(&GameData::getInstance()->requireAlly(kAllyId));
                    ally->setOriginPos(home);
                    layer_->addChild(std::move(ally), home);
                }
                step();
                // Stays true once set, because the elite loses its target again when the ally
                // goes.
                engaged = engaged || elite->getTarget() != nullptr;
                if (elite->getActionState() != last) {
                    last = elite->getActionState();
                    const Vec2 at = elite->getPosition();
                    // Step, state and place in one line, so a cast that comes a step late or at
                    // another spot makes the logs differ.
                    casts[withAlly].push_back(format("%d: %d at (%.0f, %.0f)", i, int(last), at.x, at.y));
                }
            }
            // Shows that the ally really engaged the elite; without that, equal logs would say
            // nothing.
            EXPECT_EQ(engaged, withAlly) << name;
            clearField();
        }
        // Two logs that are empty or nearly so would also be equal, so a minimum of changes is
        // required.
        EXPECT_GE(casts[0].size(), 4u) << name;
        EXPECT_EQ(casts[1], casts[0]) << name << " with an ally and without";
    }
}

// The same comparison of two runs, here with and without repeated holds. The draws are again
// seeded by step number, so the hold is the one difference.
TEST_F(EliteTest, TheMechTitansHoldLeavesThoseThatWalkNoPathCastingAsBefore)
{
    const std::pair<const char*, std::function<Monster*()>> standers[] = {
        {"portal boss",
         [&] {
             return field(KilhajaedenBoss::createWithConf(conf(MONSTER_PORTAL_BOSS)),
                          MapPath::getInstance()->getBossBorthPos());
         }},
        {"demon", [&] { return field(DemonMonster::createWithConf(conf(MONSTER_DEMON))); }},
        {"minion",
         [&] {
             return field(DemonMinMonster::createWithConf(conf(MONSTER_MINION)), {640, 400});
         }},
    };
    const int watched = steps(20);
    for (const auto& [name, enter] : standers) {
        std::vector<std::string> casts[2];
        for (const bool held : {false, true}) {
            Monster* monster = enter();
            __ACTIONSTATE__ last = monster->getActionState();
            for (int i = 0; i < watched; ++i) {
                std::srand(static_cast<unsigned>(i + 1));
                // A hold every 0.3 s, so that one always ends in the middle of a skill.
                if (held && i % steps(0.3) == 0) {
                    monster->holdOn();
                }
                step();
                if (monster->getActionState() != last) {
                    last = monster->getActionState();
                    casts[held].push_back(format("%d: %d", i, int(last)));
                }
            }
            clearField();
        }
        EXPECT_GE(casts[0].size(), 4u) << name;
        EXPECT_EQ(casts[1], casts[0]) << name << " held and not";
    }
}

// Covers the moment when the ally lets go: the summoner must not jump back to a point of its path
// but walk on from its present place.
TEST_F(EliteTest, TheSummonerThatAnAllyLetsGoNearItsPathsEndWandersOnFromWhereItStands)
{
    auto* summoner = field(ElitMonster::createWithConf(conf(MONSTER_SUMMONER)));
    summoner->createAI(0, 1);
    advance(30); // Its path is walked, and it wanders.
    const Vec2 home = summoner->getPosition() + Vec2{60, 0};
    auto ally = FriendPlayer::createWithCongfg(&GameData::getInstance()->requireAlly(kAllyId));
    ally->setOriginPos(home);
    layer_->addChild(std::move(ally), home);
    ASSERT_TRUE(stepUntil([&] { return summoner->getTarget() != nullptr; }, 1));

    // No faster than its own speed, before the ally goes, and after it until the next pause is over.
    const float stepReach = 1.5f * static_cast<float>(summoner->unitConf->moveSpeed) / kStepsPerSecond;
    float longest = 0;
    float walked = 0;
    for (int i = 0; i < steps(40); ++i) {
        const Vec2 before = summoner->getPosition();
        step();
        longest = std::max(longest, distance(before, summoner->getPosition()));
        // Counts just the steps without a target, so that moves made while the ally holds it
        // cannot pass for wandering.
        walked += summoner->getTarget() ? 0 : distance(before, summoner->getPosition());
    }
    // The 40 seconds must outlast the ally, or the part after its departure would go untested.
    ASSERT_EQ(summoner->getTarget(), nullptr) << "the ally has gone";
    EXPECT_LE(longest, stepReach);
    EXPECT_GT(walked, 0) << "it wanders on";
}

} // namespace
