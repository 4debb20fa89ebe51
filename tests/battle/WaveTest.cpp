/*
 * Plays whole battles from refresh rows and small maps written by the tests, and checks when and
 * where monsters arrive, how waves follow each other and how a battle is won. A test first
 * subscribes to the notices it counts, then calls enter() or enterLevel(), steps the stage and
 * reads the outcome from GameData, the live nodes, the warnings and the time scale. A time scale
 * of 0.1 marks the moment of a win, and many tests wait for it before looking at what may still
 * happen on the field.
 */
#include "battle/BattleLayer.h"
#include "battle/MapPath.h"
#include "battle/TransferDoor.h"
#include "enemies/Bullet.h"
#include "enemies/DeatKnightMonster.h"
#include "enemies/HuoYan.h"
#include "enemies/KilhajaedenBoss.h"
#include "enemies/MapSprite.h"
#include "enemies/MapUintBase.h"
#include "enemies/PaoxiaoBoss.h"
#include "enemies/Shidong.h"
#include "interface/NewMonsterTip.h"
#include "interface/WaveTip.h"
#include "platform/draw/Sprite.h"
#include "services/Notifications.h"
#include "services/UserDate.h"
#include "tests/battle/BattleTest.h"

#include <cmath>
#include <map>
#include <set>

using namespace platform;
using namespace testmap;
using support::findAll;

namespace {

/// So far off to the left that nothing reaches the hero while a test runs.
constexpr float kFarLeft = -4000;

// Answers a fresh list at each call, covering the monsters on the monster layer at that moment.
std::vector<Monster*> monsters()
{
    return findAll<Monster>(GameData::getInstance()->getMonsterLayer());
}

// Only sets the hit points to zero; the monsters leave the field in the steps that follow, so
// callers have to step before they look.
void killAll()
{
    for (Monster* monster : monsters()) {
        monster->setCurrentHp(0);
    }
}

/// Where the portal boss stands and casts; its door's road ends beside the hero.
std::string portalBossGround()
{
    // Each group gives the boss a place it needs: its stand, the points of a portal path and the
    // spots for its two ground skills.
    return group("bossPos", point(1100, 500)) +
           group("chuansongmen0", point(900, 320) + point(800, 310) + point(660, 300)) +
           group("huoyanPos", point(1000, 200)) + group("shidongPos", point(1200, 200));
}

// One mode with its refresh row and the arrivals expected from it, in seconds on the wave's clock.
// A negative time was due before the wave began.
struct ModeCase {
    int mode;
    std::string row;
    std::vector<double> times;
};

class WaveModeTest : public BattleTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(WaveModeTest, TheModeScalesTheCountAndBringsTheSpawnsForward)
{
    const ModeCase& mode = GetParam();
    enter(mode.row, fieldWithRoads({{kFarLeft, 400}}), mode.mode);
    const std::vector<double> times = arrivals(6);
    ASSERT_EQ(times.size(), mode.times.size());
    // A time of -0.5 counts as 0, since nothing can come out before the first frame.
    for (std::size_t i = 0; i < times.size(); ++i) {
        // Due once the wave's clock has passed the time, on the first frame at the soonest.
        EXPECT_NEAR(times[i], std::max(mode.times[i], 0.0) + 1.0 / kStepsPerSecond, 1.0 / kStepsPerSecond) << i;
    }
}

// In the rows the fourth value is the gap between spawns and the fifth the time of the first. The
// difficult mode turns three imps from 2 s, 1 s apart, into four from 1.5 s, 0.75 s apart. In the
// hell mode a count of 0 still sends one imp, due at -0.5 s.
INSTANTIATE_TEST_SUITE_P(
    Modes, WaveModeTest,
    testing::Values(ModeCase{MODE_NORMAL, BattleTest::row(1, 2, MONSTER_IMP, 0.5f, 1), {1, 1.5}},
                    ModeCase{MODE_DIFFICULT, BattleTest::row(1, 3, MONSTER_IMP, 1, 2), {1.5, 2.25, 3, 3.75}},
                    ModeCase{MODE_HELL, BattleTest::row(1, 0, MONSTER_IMP, 1, 0.5f), {-0.5}}));

TEST_F(BattleTest, EachPathOfAWaveIsAnnouncedAtItsStartInsideTheView)
{
    // The imp's row may use paths 0 to 2, so all three are announced though only one imp comes.
    enter(row(1, 1, MONSTER_IMP, 1, 5, 2, 0, 2) + row(1, 5, MONSTER_CHARGING_BOSS, 1, 30, 1, 0, 2),
          fieldWithRoads({{10, 700}, {1400, 780}, {700, 400}}));
    // The defaulted comparison lets whole lists of tips be compared, in the order they were found.
    struct Tip {
        Vec2 at;
        float scaleX;
        bool operator==(const Tip&) const = default;
    };
    std::vector<Tip> tips;
    for (const WaveTip* tip : findAll<WaveTip>()) {
        EXPECT_EQ(tip->getParent(), support::find<BattleLayer>());
        EXPECT_EQ(tip->getZOrder(), 0);
        tips.push_back({tip->getPosition(), tip->getScaleX()});
    }
    // Tips are kept 50 inside the 1408 x 768 view: x = 10 becomes 50, and (1400, 780) becomes
    // (1358, 718). The third path starts well inside, so its tip keeps its place and is not
    // mirrored.
    EXPECT_EQ(tips, (std::vector<Tip>{{{50, 700}, -1}, {{1358, 718}, -1}, {{700, 400}, 1}}))
        << "the boss's row announces nothing";

    // Their pulse swells and shrinks them, the mirrored ones mirrored.
    for (int i = 0; i < kStepsPerSecond; ++i) {
        step();
        const auto pulsing = findAll<WaveTip>();
        ASSERT_EQ(pulsing.size(), tips.size());
        for (std::size_t t = 0; t < tips.size(); ++t) {
            const float scaleX = pulsing[t]->getScaleX();
            ASSERT_EQ(scaleX < 0, tips[t].scaleX < 0) << "tip " << t << " after " << i + 1 << " steps";
            ASSERT_GE(std::abs(scaleX), 1);
            ASSERT_LE(std::abs(scaleX), 1.2f + 1e-5f);
            // Mirroring touches only the horizontal scale, so both axes must have the same size in
            // every frame of the pulse.
            ASSERT_EQ(std::abs(scaleX), pulsing[t]->getScaleY());
        }
    }
}

TEST_F(BattleTest, ABossComesAloneBehindABannerWhileTheWavesClockStandsStill)
{
    // The list behind this reference grows as notices arrive, so it has to be set up before the
    // battle begins.
    const auto& bars = heard(notice::kBossArrived);
    // The imps are due at 0.5 s and 1.5 s with the boss between them at 1 s, which puts one imp on
    // each side of the banner. The boss's row asks for five, yet a single one may come.
    enter(row(1, 5, MONSTER_CHARGING_BOSS, 1, 1) + row(1, 2, MONSTER_IMP, 1, 0.5f), fieldWithRoads({{kFarLeft, 400}}));
    EXPECT_EQ(findAll<WaveTip>().size(), 1u);

    ASSERT_TRUE(stepUntil([] { return support::findPicture("common/boss_tip.png") != nullptr; }, 2));
    const Node* banner = support::findPicture("common/boss_tip.png");
    EXPECT_EQ(banner->getParent(), support::find<BattleLayer>());
    EXPECT_EQ(banner->getZOrder(), 100);
    EXPECT_EQ(banner->getPosition(), (Vec2{704, 384}));
    EXPECT_EQ(liveMonsters(), 1) << "the imp due before the boss";

    // The banner went up when the wave's clock passed 1 s.
    const std::vector<double> times = arrivals(6);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0], 1.8, 2.0 / kStepsPerSecond) << "the boss, after its banner";
    // This imp is due half a second of the wave's clock after the banner went up. The clock stood
    // still for the banner's 1.8 s, so it comes at 2.3 s.
    EXPECT_NEAR(times[1], 1.8 + 0.5, 2.0 / kStepsPerSecond) << "the second imp, 1.8 s late";
    EXPECT_EQ(findAll<PaoxiaoBoss>().size(), 1u);
    EXPECT_EQ(support::findPicture("common/boss_tip.png"), nullptr);
    EXPECT_EQ(bars.size(), 1u);
    EXPECT_EQ(audio().music(), "sound/boss_bg.mp3");
}

TEST_F(BattleTest, PathsArePickedByTheRowsModeAmongItsIds)
{
    std::vector<Vec2> starts;
    for (int path = 0; path < 6; ++path) {
        // Path n starts at height 100 * (n + 1), so a newcomer's height tells which path it was
        // given.
        starts.push_back({kFarLeft, 100.0f + 100.0f * static_cast<float>(path)});
    }
    // One row a kind, each in frames of its own, a second apart so that every pick has a seed of its own.
    struct PickCase {
        int monster;
        int pathMode;
        int first;
        int last;
        std::set<int> paths;
    };
    // Mode 1 leaves the last id out, so 0 to 3 gives 0, 1 and 2, while mode 2 includes it. Where
    // the last id is not above the first, both take the first. Mode 3 counts up from the first id
    // for each monster of a batch and ignores the last, and an unknown mode such as 9 falls back
    // to path 0.
    const std::vector<PickCase> cases{
        {MONSTER_WEREWOLF, 3, 2, 0, {2, 3, 4}},
        {MONSTER_IMP, 1, 0, 3, {0, 1, 2}},
        {10003, 2, 0, 3, {0, 1, 2, 3}},
        {10004, 1, 3, 3, {3}},
        {10005, 1, 4, 1, {4}},
        {10006, 2, 4, 1, {4}},
        {10007, 9, 3, 5, {0}},
    };
    std::string waves = row(1, 3, MONSTER_WEREWOLF, 0, 0, 3, 2, 0);
    for (std::size_t i = 1; i < cases.size(); ++i) {
        const PickCase& pick = cases[i];
        // Sixteen random picks a row make it very likely that every allowed path turns up. The
        // starts lie 0.1 s apart, from 0.6 s to 1.1 s, so no two rows spawn in the same frame.
        waves += row(1, 16, pick.monster, 1, 0.5f + 0.1f * static_cast<float>(i), pick.pathMode, pick.first, pick.last);
    }
    enter(waves, fieldWithRoads(starts));

    std::map<int, std::set<int>> picked;
    std::set<const Monster*> seen;
    const auto lookAtNewcomers = [&] {
        for (Monster* monster : monsters()) {
            // Only the first sight of a monster counts, while it is still close to the start of
            // its path.
            if (seen.insert(monster).second) {
                // A height of 400 rounds to 4 and so answers path 3; rounding absorbs small
                // deviations.
                picked[monster->getMonsterId()].insert(static_cast<int>(std::lround(monster->getPosition().y / 100)) -
                                                       1);
            }
        }
    };
    // The werewolves are due at 0 s with no gap between them, so all three come out in this one
    // step.
    step();
    lookAtNewcomers();
    EXPECT_EQ(picked[MONSTER_WEREWOLF], cases[0].paths) << "in one frame the batch takes paths one after another";
    // The last spawn falls at 1.1 + 15 = 16.1 s, so 17 s cover every row.
    for (int i = 0; i < 17 * kStepsPerSecond; ++i) {
        step();
        lookAtNewcomers();
    }
    for (const PickCase& pick : cases) {
        EXPECT_EQ(picked[pick.monster], pick.paths) << pick.monster;
    }
}

TEST_F(BattleTest, AWaveFollowsTenSecondsAfterItsLastSpawnOrAtOnceOnAnEmptyField)
{
    const auto& waves = heard(notice::kWaveStarted);
    enter(row(1, 1, MONSTER_IMP, 1, 0.5f) + row(2, 1, MONSTER_IMP, 1, 0.5f) + row(3, 1, MONSTER_IMP, 1, 0.5f),
          fieldWithRoads({{kFarLeft, 400}}));
    std::vector<double> times = arrivals(12);
    ASSERT_EQ(times.size(), 2u);
    // The gap is the ten seconds of waiting plus the next row's own 0.5 s, with a few frames for
    // the changeover.
    EXPECT_NEAR(times[1] - times[0], 10.5 + 2.0 / kStepsPerSecond, 2.0 / kStepsPerSecond);
    // The second wave is running and one notice has been heard, so the opening wave is not among
    // them.
    EXPECT_EQ(waves.size(), 1u);

    killAll();
    times = arrivals(1);
    ASSERT_EQ(times.size(), 1u);
    // The cleared field skips the ten seconds, which leaves only the third row's 0.5 s.
    EXPECT_NEAR(times[0], 0.5 + 2.0 / kStepsPerSecond, 2.0 / kStepsPerSecond);
    EXPECT_EQ(waves.size(), 2u);
    EXPECT_EQ(GameData::getInstance()->getWaveIndex(), 3);
}

TEST_F(BattleTest, ClearingTheLastWaveWinsInSlowMotionAndTellsTheHudAboutSixSecondsLater)
{
    const auto& wins = heard(notice::kGameWon);
    enter(row(1, 1, MONSTER_IMP, 1, 0.5f), fieldWithRoads({{kFarLeft, 400}}));
    ASSERT_TRUE(stepUntil([] { return liveMonsters() == 1; }, 1));
    // The last spawn alone does not win: with every wave sent out, the battle still waits for the
    // field to be empty.
    advance(1);
    EXPECT_EQ(stage().timeScale(), 1) << "the wave's monster is still out";
    // The decision is told as the monster leaves, before anything that follows from it.
    std::vector<std::string> decided;
    const auto decision =
        stage().notifications().subscribe(notice::kOutcomeDecided, [&decided](const std::string& result) {
            // The state is read inside the callback, because by the time the test looks again the
            // slow motion has already begun. The suffix appears only if the field was empty and
            // the time scale still 1.
            decided.push_back(result + (liveMonsters() == 0 && stage().timeScale() == 1 ? " on a clear field" : ""));
        });
    killAll();
    ASSERT_TRUE(stepUntil([] { return stage().timeScale() != 1; }, 1));
    EXPECT_EQ(decided, std::vector<std::string>{"won on a clear field"});
    EXPECT_EQ(stage().timeScale(), 0.1f);
    const Node* burst = support::findPicture("common/kill_bg2.png");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getParent(), GameData::getInstance()->getMonsterLayer());
    EXPECT_EQ(burst->getZOrder(), 10000);

    // Counted from the start of the slow motion, normal speed is back by 2.1 s, the map is fully
    // zoomed by 5.9 s and the win is announced between 5.9 s and 6.2 s.
    advance(2.1);
    EXPECT_EQ(stage().timeScale(), 1);
    EXPECT_NEAR(burst->getScaleX(), 2.2f, 0.001f);
    advance(3.8);
    EXPECT_NEAR(GameData::getInstance()->getTiledMap()->getScaleX(), 1.5f, 0.001f);
    EXPECT_TRUE(wins.empty());
    advance(0.3);
    EXPECT_EQ(wins.size(), 1u);
}

/// Whether the map, where it stands, covers the whole view.
testing::AssertionResult coversTheView(const Node& map)
{
    // Two opposite corners are carried from the map's own space into the scene, so its position,
    // scale and parents all take part.
    const Vec2 low = map.toScene() * Vec2{};
    const Vec2 high = map.toScene() * Vec2{map.getContentSize().width, map.getContentSize().height};
    // Room for rounding, since an edge that lies exactly on the view's may come out a hair inside
    // it.
    constexpr float kSlack = 1e-3f;
    if (low.x <= kSlack && low.y <= kSlack && high.x >= 1408 - kSlack && high.y >= 768 - kSlack) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the map spans (" << low.x << ", " << low.y << ") to (" << high.x << ", "
                                       << high.y << ")";
}

TEST_F(BattleTest, TheWinsZoomKeepsAMapZoomedAndPannedToAnEdgeOverTheView)
{
    const auto& wins = heard(notice::kGameWon);
    enter(row(1, 1, MONSTER_IMP, 1, 0.5f), fieldWithRoads({{kFarLeft, 400}}));
    ASSERT_TRUE(stepUntil([] { return liveMonsters() == 1; }, 1));
    const Vec2 centre = visibleSize().center();
    pinch(centre, 100, 400);
    drag(centre, centre + Vec2{2000, 0}, 20);
    const TileMap& map = *GameData::getInstance()->getTiledMap();
    ASSERT_EQ(map.getScaleX(), 2);
    ASSERT_EQ(map.getPosition().x, 1408) << "its left edge on the view's";

    killAll();
    ASSERT_TRUE(stepUntil([] { return stage().timeScale() != 1; }, 1));
    // Checked in every frame, not just at the end. Shrinking from 2 to 1.5 without moving would
    // put the left edge at 1408 - 1056 = 352 and uncover a strip of the view.
    while (wins.empty()) {
        ASSERT_TRUE(coversTheView(map)) << "at the scale " << map.getScaleX();
        step();
    }
    EXPECT_NEAR(map.getScaleX(), 1.5f, 0.001f);
    EXPECT_TRUE(coversTheView(map));
}

TEST_F(BattleTest, OnceABossHasDiedItsDoorLetsNoMoreOutAndItsTurretHoleNeitherShootsNorHurts)
{
    enter(row(1, 1, MONSTER_PORTAL_BOSS, 1, 0.1f), fieldWithRoads({{kFarLeft, 400}}, portalBossGround()));
    ASSERT_TRUE(stepUntil([] { return !findAll<KilhajaedenBoss>().empty(); }, 3));
    KilhajaedenBoss* boss = findAll<KilhajaedenBoss>().front();
    // A door and a turret hole, as the boss opens them.
    GameData::getInstance()->getMonsterLayer()->addChild(
        TransferDoor::createWithPath(MapPath::getInstance()->getTransferPathByRandom()));
    auto hole = Shidong::create();
    // The boss is set before the hole is added, because the move below hands the hole over to the
    // map.
    hole->setMonster(boss);
    GameData::getInstance()->getTiledMap()->addChild(std::move(hole), Vec2{1200, 200}, 40);
    advance(2.1);
    ASSERT_EQ(findAll<TransferDoor>().size(), 1u);

    boss->setCurrentHp(0);
    ASSERT_TRUE(stepUntil([] { return stage().timeScale() == 0.1f; }, 0.1));
    // The last values serve as limits that tighten with each step. Monsters and bullets may only
    // become fewer and the hero's hit points may not fall, so even a short-lived newcomer or hit
    // is noticed.
    int monstersOut = liveMonsters();
    float hp = UserDate::getInstance()->getPlayerHp();
    std::size_t bullets = findAll<Bullet>().size();
    for (int i = 0; i < 30 * kStepsPerSecond; ++i) {
        step();
        ASSERT_LE(liveMonsters(), monstersOut) << "a monster came in " << i + 1 << " steps after the win";
        ASSERT_GE(UserDate::getInstance()->getPlayerHp(), hp) << i + 1 << " steps after the win";
        ASSERT_LE(findAll<Bullet>().size(), bullets) << "a bullet came " << i + 1 << " steps after the win";
        monstersOut = liveMonsters();
        hp = UserDate::getInstance()->getPlayerHp();
        bullets = findAll<Bullet>().size();
    }
    EXPECT_EQ(liveMonsters(), 0);
}

TEST_F(BattleTest, ThePortalBossCastsNothingOntoTheFieldOnceTheBattleIsWon)
{
    enter(row(1, 1, MONSTER_PORTAL_BOSS, 1, 0.1f), fieldWithRoads({{kFarLeft, 400}}, portalBossGround()));
    ASSERT_TRUE(stepUntil([] { return !findAll<KilhajaedenBoss>().empty(); }, 3));
    // What its skills leave on the field, besides its shield.
    const auto castings = [] {
        return findAll<Shidong>().size() + findAll<HuoYan>().size() + findAll<TransferDoor>().size();
    };
    // Without a first casting the loop below would pass even if the boss cast nothing at all, so
    // the test makes sure that its skills are running.
    ASSERT_TRUE(stepUntil([&castings] { return castings() > 0; }, 30)) << "the boss casts while the battle runs";

    // Another boss-class monster leaves the field: the battle is won while this one still stands.
    notify(notice::kBossDied);
    std::size_t cast = castings();
    for (int i = 0; i < 30 * kStepsPerSecond; ++i) {
        step();
        ASSERT_LE(castings(), cast) << "cast " << i + 1 << " steps after the win";
        // Castings already on the field may run out, and each one that does lowers the limit for
        // the steps after it.
        cast = castings();
    }
}

TEST_F(BattleTest, AnEliteWhoseBannerStillPlaysAtTheWinNeverComesIn)
{
    const auto& bars = heard(notice::kBossArrived);
    enter(row(1, 1, MONSTER_CHARGING_BOSS, 1, 0.1f) + row(1, 1, MONSTER_DEATH_KNIGHT, 1, 0.5f),
          fieldWithRoads({{kFarLeft, 400}}));
    ASSERT_TRUE(stepUntil([] { return !findAll<PaoxiaoBoss>().empty(); }, 3));
    ASSERT_TRUE(stepUntil([] { return support::findPicture("common/boss_tip.png") != nullptr; }, 2))
        << "the knight's banner";
    // A banner plays for 1.8 s, so half a second in, the knight is announced but not yet on the
    // field.
    advance(0.5);
    findAll<PaoxiaoBoss>().front()->setCurrentHp(0);
    ASSERT_TRUE(stepUntil([] { return stage().timeScale() == 0.1f; }, 0.1));
    advance(20);
    EXPECT_TRUE(findAll<DeatKnightMonster>().empty());
    EXPECT_EQ(liveMonsters(), 0);
    // The one notice belongs to the first boss; the knight's would be a second.
    EXPECT_EQ(bars.size(), 1u);
}

TEST_F(BattleTest, ABossesDeathWinsWithWavesStillToCome)
{
    enter(row(1, 1, MONSTER_CHARGING_BOSS, 1, 0.1f) + row(2, 1, MONSTER_IMP, 1, 0.5f),
          fieldWithRoads({{kFarLeft, 400}}));
    ASSERT_TRUE(stepUntil([] { return !findAll<PaoxiaoBoss>().empty(); }, 3));
    advance(0.5);
    findAll<PaoxiaoBoss>().front()->setCurrentHp(0);
    ASSERT_TRUE(stepUntil([] { return stage().timeScale() == 0.1f; }, 0.1));
    // The index still names wave 1, so the win did not wait for the second wave's imp.
    EXPECT_EQ(GameData::getInstance()->getWaveIndex(), 1);
}

TEST_F(BattleTest, NewKindsAreAnnouncedOnlyOnceEveryMonsterOfTheFrameIsOutSoTheCardHoldsThemAll)
{
    // The kinds to be treated as not yet met are chosen before enter(), since the first spawns
    // already depend on them.
    unmet = {MONSTER_IMP, MONSTER_WEREWOLF};
    const auto& news = heard(notice::kNewMonster);
    // All rows are due at 0.5 s with no gap, so 2 + 1 + 1 monsters come out in a single frame.
    enter(row(1, 2, MONSTER_IMP, 0, 0.5f) + row(1, 1, MONSTER_WEREWOLF, 0, 0.5f) + row(1, 1, MONSTER_IMP, 0, 0.5f),
          fieldWithRoads({{300, 400}}));
    ASSERT_TRUE(stepUntil([] { return liveMonsters() > 0; }, 1));
    EXPECT_EQ(liveMonsters(), 4);
    // One notice a kind, in the order they came out, although three of the four monsters are imps.
    EXPECT_EQ(news, (std::vector<std::string>{"10002", "10001"}));
    EXPECT_NE(support::find<NewMonsterTip>(), nullptr);
    EXPECT_FALSE(PlayerDateCenter::getInstance()->getNewMonster(MONSTER_IMP));

    std::vector<Vec2> where;
    for (const Monster* monster : monsters()) {
        // A monster that came out after the card had opened would miss the pause and walk on
        // beneath it.
        EXPECT_TRUE(monster->isPaused());
        where.push_back(monster->getPosition());
    }
    advance(2);
    for (std::size_t i = 0; i < where.size(); ++i) {
        EXPECT_EQ(monsters()[i]->getPosition(), where[i]) << "under the card nothing walks";
    }
}

TEST_F(BattleTest, RowsAndSpawnsThatCannotBeMadeAreLoggedAndSkippedAndTheBattleGoesOn)
{
    // A knight's row under an id that no elite class answers to.
    writeAsset("config/MonsterConf.csv", stage().files().require("config/MonsterConf.csv") +
                                             "10055,骑士,knight elite,8,16,1000,42,3.0,150,0,10011,0,0,0,0,0,0,0.02\n");
    const auto& bars = heard(notice::kBossArrived);
    // Path 0 exists but has no points, which is a different case from a path the map lacks: here
    // the spawn is dropped and not moved to another path.
    const std::string roads = group("path0", "") + group("path1", point(kFarLeft, 400) + point(640, 330));
    enter(row(1, 1, 10999, 1, 0.5f) + row(1, 1, MONSTER_IMP, 1, 0.5f) + row(2, 1, MONSTER_CHARGING_BOSS, 1, 0.5f) +
              row(2, 1, 10055, 1, 0.6f) + row(3, 1, MONSTER_IMP, 1, 0.5f, 1, 1, 1),
          mapOf(roads + group("PlayerPos", point(704, 300))));
    // The unknown id is reported as the battle opens, while the other rows are reported only when
    // their spawn falls due.
    EXPECT_THAT(takeWarnings(), testing::ElementsAre("config/MonsterRefreshConfig_3.csv, wave 1: monster 10999 has no "
                                                     "row in config/MonsterConf.csv; it is left out"));

    // Nothing comes out in waves 1 and 2, so the battle has to move on by itself to the third,
    // whose imp walks path 1.
    ASSERT_TRUE(stepUntil([] { return liveMonsters() == 1; }, 8));
    EXPECT_EQ(GameData::getInstance()->getWaveIndex(), 3);
    const std::string pathless = ", which has no points on map/map_3.tmx; it is left out";
    EXPECT_THAT(
        takeWarnings(),
        testing::ElementsAre("config/MonsterRefreshConfig_3.csv, wave 1: monster 10002 is sent on path 0" + pathless,
                             "config/MonsterRefreshConfig_3.csv, wave 2: monster 10081 is sent on path 0" + pathless,
                             "monster 10055 has a boss's type but is no elite or boss"));
    // A boss that could not be made must not be announced either, or a health bar would be called
    // up for nobody.
    EXPECT_TRUE(bars.empty());
    EXPECT_TRUE(findAll<PaoxiaoBoss>().empty());

    killAll();
    EXPECT_TRUE(stepUntil([] { return stage().timeScale() == 0.1f; }, 1))
        << "with no boss out, clearing the field wins";
}

TEST_F(BattleTest, ASpawnOnAPathTheMapLacksWalksPath0AfterALineNamingTheTableAndTheMap)
{
    // The first row names path 7 and the second path 1, while the map has only path 0.
    enter(row(1, 1, MONSTER_IMP, 1, 0.5f, 1, 7, 7) + row(2, 1, MONSTER_IMP, 1, 0.5f, 3, 1, 1),
          fieldWithRoads({{kFarLeft, 400}}));
    EXPECT_THAT(takeWarnings(), testing::ElementsAre("getPathById miss!")) << "its wave tip stands at path 0's start";
    ASSERT_TRUE(stepUntil([] { return liveMonsters() == 1; }, 2));
    // The tip's line was taken above, so only the spawn's own line is left here. It names the
    // table, the wave and the path.
    EXPECT_THAT(takeWarnings(), testing::ElementsAre("config/MonsterRefreshConfig_3.csv, wave 1: monster 10002 is sent "
                                                     "on path 7, which map/map_3.tmx lacks; it walks path 0"));
    EXPECT_FLOAT_EQ(monsters().front()->getPosition().y, 400);

    killAll();
    ASSERT_TRUE(stepUntil([] { return GameData::getInstance()->getWaveIndex() == 2 && liveMonsters() == 1; }, 3));
    EXPECT_THAT(takeWarnings(), testing::ElementsAre("getPathById miss!",
                                                     "config/MonsterRefreshConfig_3.csv, wave 2: monster 10002 is sent "
                                                     "on path 1, which map/map_3.tmx lacks; it walks path 0"));
    EXPECT_FLOAT_EQ(monsters().front()->getPosition().y, 400);
}

TEST_F(BattleTest, PathRangesFarPastTheMapSendTheirMonstersOnPath0WithOneTip)
{
    // Walking through such a range id by id would take billions of turns. In the second row the
    // span from first to last, 4000000000, does not fit an int, and in the third one more than the
    // last id does not either.
    enter(row(1, 1, MONSTER_IMP, 1, 0.5f, 2, 0, 2000000000) +
              row(1, 1, MONSTER_IMP, 1, 0.5f, 1, -2000000000, 2000000000) +
              row(1, 1, MONSTER_IMP, 1, 0.5f, 2, 1, 2147483647),
          fieldWithRoads({{kFarLeft, 400}}));
    // The map has a single path, so a row yields at most one tip for it and one for everything
    // missing, 3 * 2 = 6.
    EXPECT_LE(findAll<WaveTip>().size(), 6u)
        << "for each row a tip for each of its paths on the map and one for all that it lacks";
    // Drops the lines the tips have written, so that the check below sees those of the spawns
    // alone.
    takeWarnings();
    ASSERT_TRUE(stepUntil([] { return liveMonsters() == 3; }, 2));
    for (const auto* monster : monsters()) {
        EXPECT_FLOAT_EQ(monster->getPosition().y, 400);
    }
    EXPECT_THAT(takeWarnings(),
                testing::AllOf(testing::Not(testing::IsEmpty()),
                               testing::Each(testing::EndsWith("map/map_3.tmx lacks; it walks path 0"))));
}

TEST_F(BattleTest, MapUnitsAndSpritesArePlacedOnceAndFiledWithTheirDepths)
{
    const std::vector<std::pair<std::string, int>> units{
        {"shirenhua", MAPUINT_SHIRENHUA},
        {"dici", MAPUINT_DICI},
        {"jinglinghua", MAPUINT_JINGLINGHUA},
        {"jingji", MAPUINT_JINGJI},
        {"gunshi", MAPUINT_GUANSHI},
        {"xianrenzhang", MAPUINT_XIANRENZHANG},
        {"xiaoyanjiang", MAPUINT_XIAOYANJIANG},
        {"dayanjiang", MAPUINT_DAYANJIANG},
    };
    std::string groups;
    float x = 100;
    for (const auto& [name, kind] : units) {
        // The height carries a fraction to show that units come to stand on whole points: 300.4
        // becomes 300.
        groups += group(name, point(x, 300.4f));
        x += 150;
    }
    const auto sprite = [](float at, bool touch) {
        return point(at, 600,
                     property("id", "30003") + property("direction", "true") +
                         property("touch", touch ? "true" : "false") + property("touchDie", "false"));
    };
    groups += group("mapSprite", sprite(300, true) + sprite(900, false));
    enter(row(1, 1, MONSTER_IMP, 1, 30), fieldWithRoads({{kFarLeft, 400}}, groups));

    for (const auto& [name, kind] : units) {
        const std::vector<MapUintBase*> filed = registry().getMapUintVecByType(kind);
        ASSERT_EQ(filed.size(), 1u) << name;
        EXPECT_EQ(filed[0]->getParent(), GameData::getInstance()->getMonsterLayer()) << name;
        EXPECT_EQ(filed[0]->getPosition().y, 300) << name;
        // Depth is the map's height less the unit's, 768 - 300 = 468, so what stands lower is
        // drawn in front. The one exception lies flat at 0.
        EXPECT_EQ(filed[0]->getZOrder(), kind == MAPUINT_DICI ? 0 : 468) << name;
    }
    const std::vector<MapSprite*> sprites = findAll<MapSprite>();
    ASSERT_EQ(sprites.size(), 2u);
    for (const MapSprite* critter : sprites) {
        // The same rule as for the units: 768 - 600 = 168.
        EXPECT_EQ(critter->getZOrder(), 168);
    }
    EXPECT_TRUE(registry().underMapSpriteAttack(sprites[0]->getRect()));
    EXPECT_FALSE(registry().underMapSpriteAttack(sprites[1]->getRect())) << "one that taps do not reach is not filed";
}

TEST_F(BattleTest, EveryLevelSpawnsAllItsWavesOnItsOwnPathsInEveryMode)
{
    for (int level = 1; level <= kLevelCount; ++level) {
        for (const int mode : {MODE_NORMAL, MODE_DIFFICULT, MODE_HELL}) {
            enterLevel(level, mode);
            step(); // which takes the last battle, and its slow motion, away
            const int waves = GameData::getInstance()->getWaveCount();
            // Whatever comes out falls at once, so each wave follows on the heels of the last.
            EXPECT_TRUE(stepUntil(
                [] {
                    // Runs with every step, so a newcomer is struck down at once and no wave has
                    // to wait out the ten seconds. The win shows as slow motion.
                    killAll();
                    return stage().timeScale() == 0.1f;
                },
                300))
                << "level " << level << " mode " << mode;
            // A boss's death can win early, so reaching the last index shows that the waves before
            // it were not passed over.
            EXPECT_EQ(GameData::getInstance()->getWaveIndex(), waves) << "level " << level << " mode " << mode;
        }
    }
}

} // namespace
