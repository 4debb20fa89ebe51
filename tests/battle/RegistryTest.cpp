/*
 * Tries the monster registry without a running battle: monsters, hazards and map units are placed
 * by hand, and the registry's area queries are called directly. The chosen titan, the party's
 * health and the registry are shared singletons, so a strike first sets the titan and its result
 * is then read from the monsters, the combo count or the party. Monsters are made from table rows,
 * altered in id or type where a test needs it, and they walk only when given a path. Number labels
 * are looked up below the tile map, and notices are counted as they arrive.
 */
#include "battle/MapPath.h"
#include "battle/MonsterMoveAI.h"
#include "enemies/Duqi.h"
#include "enemies/Guanshi.h"
#include "enemies/HuoYan.h"
#include "enemies/Jingji.h"
#include "enemies/YanjiangHuoYan.h"
#include "interface/WarningTip.h"
#include "platform/draw/DigitLabel.h"
#include "services/Notifications.h"
#include "tests/battle/PlayerSideTest.h"
#include "tests/support/Notices.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>

using namespace platform;
using support::findAll;

namespace {

constexpr Vec2 kSpot{700, 400};

/// The field with its registry, and monsters made to order.
class RegistryTest : public PlayerSideTest {
protected:
    RegistryTest() { buildField({ROLE_GIANT, ROLE_LAVA, ROLE_FROST, ROLE_MECH}); }

    static MonsterContainer& registry() { return *MonsterContainer::getInstance(); }

    /// A row of the brute with another id or type, as the tables could have it.
    static MonsterUnitConf rowOf(int id, int type = 0)
    {
        // A copy, so the changed type does not reach the shared table.
        MonsterUnitConf conf = GameData::getInstance()->requireMonster(id);
        if (type != 0) {
            conf.type = type;
        }
        return conf;
    }

    Monster* place(const MonsterUnitConf& conf, Vec2 where = kSpot)
    {
        Monster* monster = monsterLayer->addChild(Monster::crateWinthConf(&conf), where);
        registry().addMonster(monster);
        return monster;
    }

    /// Walking the path, which is added to the map's.
    Monster* walker(int id, PointList path)
    {
        MapPath::getInstance()->loadPath(std::move(path));
        Monster* monster =
            monsterLayer->addChild(Monster::crateWinthConf(&GameData::getInstance()->requireMonster(id)));
        // Paths are numbered in the order of loading, so the counter names the path just loaded as
        // long as a test loads none by itself. A test that does so passes its own id to
        // createAI().
        monster->createAI(paths++, 1);
        registry().addMonster(monster);
        return monster;
    }

    // Leaves the titan chosen as a side effect, which matters to whatever reads the current role
    // next.
    float attackOf(int titan)
    {
        party.setCurrentRoleId(titan);
        return party.getPlayerAttack();
    }

    /// A strike by the titan on the spot, with the registry's own area query.
    bool strike(int titan, bool critical, Vec2 at = kSpot)
    {
        // The registry is not told who strikes; it goes by the party's current role, so this has
        // to come first.
        party.setCurrentRoleId(titan);
        return registry().underAttack(Rect::around(at, {10, 10}), critical);
    }

    std::size_t numbers() const { return findAll<DigitLabel>(tileMap).size(); }

    support::Notices notices;

private:
    int paths = 0;
};

TEST_F(RegistryTest, ABossClassMonsterLeavingKillsTheRestAndSaysSoEachTime)
{
    // A reference, so it follows the count while further notices arrive.
    const int& bossDeaths = notices.count(notice::kBossDied);
    Monster* brute = addMonster(kSpot);
    Monster* bigBoss = place(rowOf(kBrute, MTYPE_HIGHBOSS_MELEE));
    Monster* otherBoss = place(rowOf(kBrute, MTYPE_HIGHBOSS_OTHER));
    Monster* elite = place(rowOf(kBrute, MTYPE_BOSS_MELEE));
    EXPECT_EQ(registry().getMonsterCount(), 4);
    // An elite is not found under its own type. From MTYPE_BOSS_MELEE upwards the boss classes
    // share one bucket, in the order they were added, and both high boss types answer with it.
    for (int type = MTYPE_BOSS_MELEE; type < MTYPE_HIGHBOSS_MELEE; ++type) {
        EXPECT_THAT(registry().getMonsterVecByType(type), testing::IsEmpty()) << type;
    }
    const std::vector<Monster*> bucket{bigBoss, otherBoss, elite};
    EXPECT_EQ(registry().getMonsterVecByType(MTYPE_HIGHBOSS_MELEE), bucket);
    EXPECT_EQ(registry().getMonsterVecByType(MTYPE_HIGHBOSS_OTHER), bucket);
    EXPECT_EQ(registry().getBoss(), bigBoss);

    EXPECT_TRUE(registry().removeMonster(otherBoss));
    EXPECT_EQ(bossDeaths, 1);
    EXPECT_EQ(registry().getMonsterCount(), 3);
    // The rest have lost their hit points but are still filed, which is why the count is 3 and not
    // 0.
    for (const Monster* monster : {brute, bigBoss, elite}) {
        EXPECT_EQ(monster->getCurrentHp(), 0);
    }
    EXPECT_FALSE(registry().removeMonster(otherBoss)) << "no longer filed";
    EXPECT_EQ(bossDeaths, 2) << "and yet it tells again";
    EXPECT_EQ(registry().getMonsterCount(), 3);
    EXPECT_FALSE(registry().removeMonster(nullptr));

    step();
    EXPECT_EQ(registry().getMonsterCount(), 0) << "each died in its own frame";
    EXPECT_EQ(registry().getBoss(), nullptr);
    // Two notices came from the removals above. The big boss and the elite add one each as they
    // leave; the brute adds none.
    EXPECT_EQ(bossDeaths, 4);
}

TEST_F(RegistryTest, AResetBeforeABattleEmptiesEveryListButKeepsTheChargeFactor)
{
    addMonster(kSpot);
    registry().addDuqi(monsterLayer->addChild(Duqi::create(), kSpot));
    registry().addYanjiangHuoYan(monsterLayer->addChild(YanjiangHuoYan::create(), kSpot));
    registry().addMapUnit(monsterLayer->addChild(Guanshi::create(), kSpot), MAPUINT_GUANSHI);
    // Values other than zero, so that a reset, or the lack of one, can be seen.
    registry().setCombosCount(5);
    registry().setXuliPercentage(0.5f);
    const float hp = party.getPlayerHp();

    MonsterContainer::destroy();
    EXPECT_EQ(registry().getMonsterCount(), 0);
    EXPECT_EQ(registry().getCombosCount(), 0);
    EXPECT_EQ(registry().getXuliPercentage(), 0.5f);
    EXPECT_THAT(registry().getAllMonsterVec(), testing::IsEmpty());
    EXPECT_THAT(registry().getMapUintVecByType(MAPUINT_GUANSHI), testing::IsEmpty());
    const Rect tap = Rect::around(kSpot, {10, 10});
    EXPECT_FALSE(strike(ROLE_GIANT, false));
    EXPECT_FALSE(registry().underMapUnitAttack(tap));
    // These two queries show their effect in the party's health, so unchanged health means that no
    // cloud or fire was still listed.
    registry().underDuqiAttack(tap);
    registry().underYanjiangHuoyanAttack(tap);
    EXPECT_EQ(party.getPlayerHp(), hp);
}

TEST_F(RegistryTest, AMassTeleportTakesTwoToSixMonstersThatAreStillOnTheirWay)
{
    Monster* arrived = walker(kBrute, {{600, 300}, {640, 300}});
    ASSERT_TRUE(stepUntil([&] { return arrived->getPathEnd(); }, 20));
    // This one has no path, so it is not on its way anywhere and must not be taken, just like the
    // one that has arrived.
    addMonster(kSpot);
    std::set<Monster*> onTheirWay;
    for (int i = 0; i < 6; ++i) {
        // The paths are 4000 units long, so none of the six is near its end while the draws are
        // made.
        onTheirWay.insert(walker(kBrute, {{-4000, 300.0f + 10 * i}, {0, 300}}));
    }

    std::set<std::size_t> sizes;
    for (int seed = 0; seed < 60; ++seed) {
        std::srand(seed);
        const std::vector<Monster*> taken = registry().getTransferMonsterVec();
        sizes.insert(taken.size());
        for (Monster* monster : taken) {
            EXPECT_TRUE(onTheirWay.contains(monster));
        }
    }
    // All six walkers can be taken at once, so the upper limit is reached as well as the lower
    // one.
    EXPECT_EQ(sizes, (std::set<std::size_t>{2, 3, 4, 5, 6}));
}

TEST_F(RegistryTest, TheLavaTitansStrikeHurtsAndCountsButTakesNoHitPoints)
{
    std::vector<Monster*> struck;
    for (int i = 0; i < 3; ++i) {
        struck.push_back(addMonster(kSpot + Vec2{3.0f * i, 0}));
    }
    // Well outside the strike, so the combo count of 3 also shows that it was not touched.
    addMonster(kSpot + Vec2{400, 0});
    EXPECT_TRUE(strike(ROLE_LAVA, true));
    EXPECT_EQ(registry().getCombosCount(), 3);
    for (const Monster* monster : struck) {
        EXPECT_EQ(monster->getCurrentHp(), monster->getMaxHp());
        EXPECT_EQ(monster->getActionState(), ACTION_HURT);
    }
    EXPECT_EQ(numbers(), 0u);
}

// One strike and what it should do: `factor` multiplies the titan's attack, and `shattered` says
// whether the monster's full hit points go as well and it disappears.
struct StrikeCase {
    int titan;
    bool critical;
    int type; ///< 0 keeps the brute's own.
    float factor;
    bool shattered;
};

class StrikeTest : public RegistryTest, public testing::WithParamInterface<StrikeCase> {};

TEST_P(StrikeTest, EachTitanTakesItsAttackTimesTheChargeDoubledWhenCritical)
{
    const StrikeCase& hit = GetParam();
    Monster* monster = place(rowOf(kBrute, hit.type));
    registry().setXuliPercentage(0.5f);
    const int hp = monster->getCurrentHp();
    // The charge of 0.5 applies to plain and critical hits alike. An attack of 100 would give 50
    // plain and 100 critical.
    const float damage = attackOf(hit.titan) * 0.5f * hit.factor;
    EXPECT_TRUE(strike(hit.titan, hit.critical));
    const float shatter = hit.shattered ? static_cast<float>(monster->getMaxHp()) : 0;
    // A shattered monster loses its full hit points and the damage on top, so it ends below zero.
    // The sum is made in float and then cut to int, and doing it in another order could differ by
    // one.
    EXPECT_EQ(monster->getCurrentHp(), static_cast<int>(static_cast<float>(hp) - shatter - damage));
    EXPECT_EQ(monster->isVisible(), !hit.shattered);
    EXPECT_EQ(numbers(), 1u);
}

// The last two rows differ only in the monster's type: the mech's critical shatters an ordinary
// monster, while a boss type takes just the doubled damage.
INSTANTIATE_TEST_SUITE_P(
    Titans, StrikeTest,
    testing::Values(StrikeCase{ROLE_GIANT, false, 0, 1, false}, StrikeCase{ROLE_GIANT, true, 0, 2, false},
                    StrikeCase{ROLE_FROST, false, 0, 1, false}, StrikeCase{ROLE_FROST, true, 0, 2, false},
                    StrikeCase{ROLE_MECH, false, 0, 1, false}, StrikeCase{ROLE_MECH, true, 0, 2, true},
                    StrikeCase{ROLE_MECH, true, MTYPE_BOSS_MELEE, 2, false}));

TEST_F(RegistryTest, ACriticalHitsNumberIsPlainlyBiggerAndWarmerThanAPlainOnes)
{
    place(rowOf(kBrute, MTYPE_BOSS_MELEE));
    EXPECT_TRUE(strike(ROLE_FROST, false));
    EXPECT_TRUE(strike(ROLE_FROST, true));
    const std::vector<DigitLabel*> shown = findAll<DigitLabel>(tileMap);
    ASSERT_EQ(shown.size(), 2u);
    const DigitLabel& plain = *shown[0];
    const DigitLabel& critical = *shown[1];
    // The bounds are loose on purpose: at least one and a half times the size, the same red and
    // less than half the blue, so exact colours and scales can change.
    EXPECT_GE(critical.getScaleX(), 1.5f * plain.getScaleX());
    EXPECT_EQ(critical.getColor().r, plain.getColor().r);
    EXPECT_LT(critical.getColor().b, plain.getColor().b / 2);
}

TEST_F(RegistryTest, ACrowdsNumbersDoNotPileIntoAKnot)
{
    std::vector<Monster*> crowd;
    // All within a few units of each other, so the numbers would overlap if each one simply stayed
    // above its monster.
    for (const Vec2 offset : {Vec2{0, 0}, Vec2{4, 0}, Vec2{-3, 2}, Vec2{6, -3}, Vec2{0, 5}}) {
        crowd.push_back(addMonster(kSpot + offset));
    }
    // The overlap as a share of the smaller box, or 0 when the boxes are apart. Two boxes of 10 by
    // 10 shifted sideways by 5 share 50 of 100, which gives 0.5.
    const auto covered = [](const Rect& a, const Rect& b) {
        const float width = std::min(a.maxX(), b.maxX()) - std::max(a.x, b.x);
        const float height = std::min(a.maxY(), b.maxY()) - std::max(a.y, b.y);
        const float smaller = std::min(a.width * a.height, b.width * b.height);
        return width > 0 && height > 0 ? width * height / smaller : 0.0f;
    };
    // A number fades only near the top of its rise; one that gives way to a newer one shrinks away whole.
    constexpr int kUnfadedFrames = 27;
    std::map<const DigitLabel*, int> framesShown;
    // Called once a frame, it keeps the age of each label in frames and checks two things: a young
    // label is not faint, and no two labels at full size and strength overlap.
    const auto expectReadable = [&](const char* when) {
        std::map<const DigitLabel*, int> shownNow;
        std::vector<const DigitLabel*> full;
        for (const DigitLabel* number : findAll<DigitLabel>(tileMap)) {
            const auto before = framesShown.find(number);
            // A label seen for the first time has age 0. The map is rebuilt from the labels now
            // present, so those that are gone drop out.
            const int frames = before == framesShown.end() ? 0 : before->second + 1;
            shownNow[number] = frames;
            if (frames < kUnfadedFrames) {
                EXPECT_EQ(number->getOpacity(), 255)
                    << when << ": " << number->getText() << " is faint after " << frames << " frames";
            }
            // A label that is fading or shrinking is already giving way, so it may lie under
            // another.
            if (number->getOpacity() == 255 && number->getScaleX() >= 1) {
                full.push_back(number);
            }
        }
        framesShown = std::move(shownNow);
        for (std::size_t i = 0; i < full.size(); ++i) {
            for (std::size_t j = i + 1; j < full.size(); ++j) {
                // An ASSERT inside a lambda leaves the lambda and not the test, so the frame loop
                // goes on after a failure.
                ASSERT_EQ(covered(full[i]->getBoundingBox(), full[j]->getBoundingBox()), 0.0f)
                    << when << ": " << full[i]->getText() << " over " << full[j]->getText();
            }
        }
    };

    EXPECT_TRUE(strike(ROLE_FROST, false));
    EXPECT_TRUE(strike(ROLE_FROST, true)) << "two strikes in one moment";
    // Two strikes on five monsters make ten labels: the older ones make room, but none is left
    // out.
    EXPECT_EQ(numbers(), 2 * crowd.size()) << "every hit still has its number";
    for (Monster* monster : crowd) {
        monster->burn();
    }
    for (int frame = 0; frame < 120; ++frame) {
        expectReadable(frame == 0 ? "the strikes" : "the burn");
        if (frame == 0) {
            const DigitLabel* newest = findAll<DigitLabel>(tileMap).back();
            EXPECT_EQ(newest->getOpacity(), 255) << "the newest reads";
            // The newest number keeps its place at the monster struck last; it is the older ones
            // that have to yield.
            EXPECT_EQ(newest->getPosition(), crowd.back()->getPosition()) << "at its monster";
        }
        step();
    }
}

TEST_F(RegistryTest, ATitanAtTheHighestLevelTakesAllOfAMonstersHitPoints)
{
    UserDate::destory();
    // Saved before the party is set up again, so that the set-up takes the new level in.
    PlayerDateCenter::getInstance()->savePlayerRoleLevel(ROLE_GIANT, INT_MAX);
    party.init();
    Monster* monster = place(rowOf(kBrute));
    EXPECT_TRUE(strike(ROLE_GIANT, false));
    // A float outside int's range has no defined conversion to int, so the value has to be limited
    // before it is stored.
    EXPECT_EQ(monster->getCurrentHp(), INT_MIN) << "the hit points left, reckoned in float, stop at int's end";
}

TEST_F(RegistryTest, TheGiantsCriticalKnocksUpOnlyOrdinaryMonstersOutOfTheWerewolfsOpening)
{
    Monster* brute = addMonster(kSpot);
    // The three share one spot and are hit by the same strike, so the difference in height comes
    // from their kind or state alone.
    Monster* knight = place(rowOf(MONSTER_DEATH_KNIGHT), kSpot);
    Monster* werewolf = place(rowOf(MONSTER_WEREWOLF), kSpot);
    ASSERT_TRUE(werewolf->getLangrenState());
    const float hp = party.getPlayerHp();
    strike(ROLE_GIANT, true);
    step(10);
    EXPECT_GT(brute->getPosition().y, kSpot.y);
    EXPECT_EQ(knight->getPosition(), kSpot);
    EXPECT_EQ(werewolf->getPosition(), kSpot);
    // The bite costs the party the werewolf's attack once for the strike. The checks below compare
    // with this same sum, so they would show a second bite.
    EXPECT_EQ(party.getPlayerHp(), hp - werewolf->getAttackH()) << "the werewolf bites back";
    const WarningTip* warning = support::find<WarningTip>(tileMap);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->getParent(), tileMap);
    EXPECT_EQ(warning->getZOrder(), 45);

    for (const int titan : {ROLE_LAVA, ROLE_FROST}) {
        strike(titan, false);
        EXPECT_EQ(party.getPlayerHp(), hp - werewolf->getAttackH()) << titan;
    }
    party.setTrapImmune(true);
    strike(ROLE_MECH, false);
    EXPECT_EQ(party.getPlayerHp(), hp - werewolf->getAttackH()) << "traps off";
}

TEST_F(RegistryTest, TheFrostTitanSlowsAndItsCriticalFreezesOrRestartsAFreeze)
{
    Monster* monster = addMonster(kSpot);
    // Read before the strike, because the slowing changes the monster's own row in place.
    const int speed = monster->unitConf->moveSpeed;
    strike(ROLE_FROST, false);
    EXPECT_EQ(monster->unitConf->moveSpeed, speed / 2);

    strike(ROLE_FROST, true);
    ASSERT_TRUE(monster->getIceState());
    advance(1);
    ASSERT_GT(monster->iceTimer, 0.9f);
    strike(ROLE_FROST, true);
    EXPECT_TRUE(monster->getIceState());
    // The timer counts up from the start of the freeze. A second critical sets it back to 0, so
    // the freeze begins again and is not added to what was left.
    EXPECT_EQ(monster->iceTimer, 0);
}

TEST_F(RegistryTest, APoisonCarrierThatLeavesWhenSlowedOnItsWayOutDoesNotStopTheStrike)
{
    MonsterUnitConf fast = rowOf(MONSTER_POISONER);
    fast.moveSpeed = 400;
    // The path runs from 40 units left of the spot to 40 units right of it, so the walker passes
    // through the strike area on the way out and back.
    MapPath::getInstance()->loadPath({{kSpot.x - 40, kSpot.y}, {kSpot.x + 40, kSpot.y}});
    Monster* leaving = monsterLayer->addChild(Monster::crateWinthConf(&fast));
    leaving->createAI(0, 1);
    leaving->moveAI->roundTrip = true;
    registry().addMonster(leaving);
    // Filed after the leaver and under the same type. If the strike walked the live list, the
    // leaver's removal would move these two up, and one of them could be skipped.
    const std::vector<Monster*> behind{place(rowOf(MONSTER_POISONER)), place(rowOf(MONSTER_POISONER))};
    ASSERT_TRUE(stepUntil([&] { return leaving->moveAI->arrived; }, 5)) << "on its last leg";

    EXPECT_TRUE(strike(ROLE_FROST, false));
    EXPECT_FALSE(registry().hasMonster(leaving));
    // The leaver counts as a hit too, although it is no longer filed when the strike ends.
    EXPECT_EQ(registry().getCombosCount(), 3);
    for (const Monster* monster : behind) {
        EXPECT_EQ(monster->getCurrentHp(),
                  static_cast<int>(static_cast<float>(monster->getMaxHp()) - attackOf(ROLE_FROST)));
    }
}

TEST_F(RegistryTest, ABoltStrikesEveryMonsterUnderItOnceInvulnerableOnesAside)
{
    // A boss and an ordinary monster are filed in different buckets, so the bolt has to go through
    // both and hurt each monster once.
    Monster* boss = place(rowOf(kBrute, MTYPE_HIGHBOSS_MELEE));
    Monster* brute = addMonster(kSpot);
    Monster* hidden = addMonster(kSpot);
    hidden->setWudiState(true);
    registry().underLightningSkillAttack(Rect::around(kSpot, {10, 10}));
    for (const Monster* monster : {boss, brute}) {
        EXPECT_EQ(monster->getCurrentHp(),
                  static_cast<int>(static_cast<float>(monster->getMaxHp()) - monster->getLightningSkillHurt()));
    }
    EXPECT_EQ(hidden->getCurrentHp(), hidden->getMaxHp());
    // Bolts do not add to the combo, unlike a titan's strike.
    EXPECT_EQ(registry().getCombosCount(), 0);
}

TEST_F(RegistryTest, ABlastSparesTheInvulnerableAndAHealReachesAHundredAndFiftyRoundItsHealer)
{
    Monster* healer = place(rowOf(MONSTER_HEALER));
    Monster* atTheEdge = addMonster(kSpot + Vec2{150, 0});
    // Half a unit beyond the healer's reach of 150, while the monster at exactly 150 is still
    // healed.
    Monster* beyond = addMonster(kSpot + Vec2{0, 150.5f});
    Monster* hidden = addMonster(kSpot + Vec2{10, 0});
    hidden->setWudiState(true);

    // The blast covers 200 units to every side, so it also reaches the monster that the heal will
    // miss.
    registry().underBombAttack(Rect::around(kSpot, {400, 400}), 30);
    for (const Monster* monster : {healer, atTheEdge, beyond}) {
        EXPECT_EQ(monster->getCurrentHp(), monster->getMaxHp() - 30);
    }
    EXPECT_EQ(hidden->getCurrentHp(), hidden->getMaxHp());

    // Set low by hand, since the blast left it whole. The heal does reach an invulnerable monster,
    // though a blast does not.
    hidden->setCurrentHp(1);
    registry().addMonsterHpByZhiliaoMonster(healer);
    const int heal = static_cast<int>(healer->getAttackH());
    // Healing stops at the maximum: with 100 at most and a heal of 40, 100 - 30 + 40 is held at
    // 100.
    EXPECT_EQ(healer->getCurrentHp(), std::min(healer->getMaxHp() - 30 + heal, healer->getMaxHp()));
    EXPECT_EQ(atTheEdge->getCurrentHp(), std::min(atTheEdge->getMaxHp() - 30 + heal, atTheEdge->getMaxHp()));
    EXPECT_EQ(beyond->getCurrentHp(), beyond->getMaxHp() - 30);
    EXPECT_EQ(hidden->getCurrentHp(), 1 + heal);
}

TEST_F(RegistryTest, ATapTriggersTheFirstArmedUnitOfEachKindUnderIt)
{
    std::vector<MapUintBase*> units;
    for (auto unit : std::vector<std::pair<std::shared_ptr<MapUintBase>, int>>{
             {Guanshi::create(), MAPUINT_GUANSHI},
             {Guanshi::create(), MAPUINT_GUANSHI},
             {Jingji::create(), MAPUINT_JINGJI},
         }) {
        MapUintBase* placed = monsterLayer->addChild(std::move(unit.first), kSpot);
        registry().addMapUnit(placed, unit.second);
        units.push_back(placed);
    }
    // Units answer a tap only while on standby, and a cleared standby state is how the test sees
    // which ones went off.
    for (MapUintBase* unit : units) {
        unit->setStandbyState(true);
    }
    EXPECT_TRUE(registry().underMapUnitAttack(Rect::around(kSpot, {5, 5})));
    EXPECT_FALSE(units[0]->getStandbyState());
    EXPECT_TRUE(units[1]->getStandbyState());
    EXPECT_FALSE(units[2]->getStandbyState());
    // Two kinds lie under the tap and one unit of each goes off, so the combo grows by two
    // although three units are there.
    EXPECT_EQ(registry().getCombosCount(), 2);
    EXPECT_FALSE(registry().underMapUnitAttack(Rect::around(kSpot + Vec2{0, 300}, {5, 5})));
}

TEST_F(RegistryTest, EveryHazardUnderATapCostsThePartyUnlessTrapsAreOff)
{
    for (int i = 0; i < 2; ++i) {
        auto cloud = Duqi::create();
        cloud->setAttackH(7);
        registry().addDuqi(monsterLayer->addChild(std::move(cloud), kSpot));
    }
    registry().addYanjiangHuoYan(monsterLayer->addChild(YanjiangHuoYan::create(), kSpot));
    const Rect tap = Rect::around(kSpot, {5, 5});
    const float hp = party.getPlayerHp();

    registry().underDuqiAttack(tap);
    // Both clouds charge their 7, so a tap does not stop at the first one it finds.
    EXPECT_EQ(party.getPlayerHp(), hp - 14);
    registry().underYanjiangHuoyanAttack(tap);
    // The fire takes a twentieth of the party's full health, not of what is left: with 200 at
    // most, 10 on top of the clouds' 14.
    EXPECT_FLOAT_EQ(party.getPlayerHp(), hp - 14 - party.getPlayerMaxHp() * 0.05f);

    party.setTrapImmune(true);
    // Read again after the losses above, so that the last check covers just the two taps made with
    // traps off.
    const float before = party.getPlayerHp();
    registry().underDuqiAttack(tap);
    registry().underYanjiangHuoyanAttack(tap);
    EXPECT_EQ(party.getPlayerHp(), before);
}

} // namespace
