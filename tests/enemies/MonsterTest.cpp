/*
 * Checks a monster from its creation to its end: states, growth, walking, slows, freezes, burns,
 * teleports, attacks and drops. A monster is spawned standing or set walking along a list of
 * points, then driven by direct calls and simulated time. Setting its hit points to zero does not
 * kill it at once; the death is handled in a following step, which a test has to take before it
 * looks at coins, items or the container. A monster that is still read after leaving the field is
 * held through retain().
 */
#include "battle/Coin.h"
#include "battle/FriendPlayer.h"
#include "battle/Item.h"
#include "enemies/FensuiEffect.h"
#include "enemies/HitEffect.h"
#include "platform/draw/DigitLabel.h"
#include "services/UserDate.h"
#include "tests/enemies/EnemiesTest.h"

#include <algorithm>
#include <array>
#include <climits>
#include <numeric>

using namespace platform;

namespace {

constexpr int kImp = 10002;

// A mode and a level with the figures that plainRow() must grow to under them.
struct GrowthCase {
    int mode;
    int level;
    int hp;
    float attack;
    int coins;
};

} // namespace

class MonsterTest : public EnemiesTest {
protected:
    /// An imp with round figures.
    static MonsterUnitConf plainRow(int hp = 100)
    {
        MonsterUnitConf conf = row(kImp);
        conf.hp = static_cast<float>(hp);
        conf.attack = 10;
        conf.coinDrop = 5;
        return conf;
    }

    /// The x it covers in a second of walking to the right.
    float distanceInASecond(Monster* monster)
    {
        // Measures x alone, so the monster has to be on a level stretch of road; a slanted one
        // would give less than its speed.
        const float from = monster->getPosition().x;
        advance(1);
        return monster->getPosition().x - from;
    }

    // The ally is added to no node, so the caller's pointer is what keeps it alive while a monster
    // has it as its target.
    std::shared_ptr<FriendPlayer> ally(Vec2 position)
    {
        auto friendPlayer = FriendPlayer::createWithCongfg(&GameData::getInstance()->requireAlly(kAllyId));
        friendPlayer->setPosition(position);
        return friendPlayer;
    }

    // The ice and the burn share tag 101, so this counts both kinds together.
    static int overlays(const Monster* monster)
    {
        int count = 0;
        for (const auto& child : monster->getChildren()) {
            count += child->getTag() == 101 ? 1 : 0;
        }
        return count;
    }
};

// changeState() only answers whether the state is new and records it; the animation is started by
// walk(), idle() and the like. Once dead, a monster must ignore all four of the calls in the loop,
// a second dead() included.
TEST_F(MonsterTest, aDeadMonsterStaysDeadAndARepeatedStateRestartsNothing)
{
    Monster* imp = spawn(kImp);
    EXPECT_EQ(imp->getActionState(), ACTION_IDLE) << "with no path it stands";
    EXPECT_FALSE(imp->changeState(ACTION_IDLE));
    EXPECT_TRUE(imp->changeState(ACTION_WALK));
    EXPECT_EQ(support::find<SkeletonAnimation>(imp)->getAnimationName(), "idle") << "the gate alone plays nothing";

    imp->dead();
    for (const auto operation :
         {&MonsterBase::walk, &MonsterBase::idle, &MonsterBase::hurtAction, &MonsterBase::dead}) {
        (imp->*operation)();
    }
    EXPECT_EQ(imp->getActionState(), ACTION_DEAD);
    EXPECT_EQ(support::find<SkeletonAnimation>(imp)->getAnimationName(), "dead");
}

// Row n - 1 holds the answers for type n, in the order of the columns named below. Types 6, 11 and
// 13 belong to no group at all.
TEST_F(MonsterTest, theTypeCodeDecidesHowAMonsterFights)
{
    // melee, ranged, physical, magic, healer, invisible, poison
    constexpr std::array<std::array<bool, 7>, 13> kExpected{{
        {true, false, false, false, false, false, false},
        {false, true, true, false, false, false, false},
        {false, true, false, true, false, false, false},
        {false, false, false, false, true, false, false},
        {true, false, false, false, false, true, false},
        {false, false, false, false, false, false, false},
        {false, false, false, false, false, false, true},
        {true, false, false, false, false, false, false},
        {false, true, true, false, false, false, false},
        {false, true, false, true, false, false, false},
        {false, false, false, false, false, false, false},
        {true, false, false, false, false, false, false},
        {false, false, false, false, false, false, false},
    }};
    Monster* monster = spawn(kImp);
    for (int type = 1; type <= 13; ++type) {
        // The code is changed on a living monster, so the answers must come from the current code
        // and not from one remembered at creation.
        monster->unitConf->type = type;
        const std::array<bool, 7> answers{
            monster->getJinZhanType(), monster->getYuanChengType(), monster->getWuYuanType(),  monster->getMoYuanType(),
            monster->getZhiliaoType(), monster->getYinShenType(),   monster->getFanshangType()};
        EXPECT_EQ(answers, kExpected[type - 1]) << "type " << type;
    }
}

// Against the plain 100, 10 and 5, hell gives 1.5 times the hit points and twice the attack and
// coins. Level 6 in normal mode triples hit points and attack and leaves the coins alone. The
// difficult mode gives 1.2 times the hit points and 1.5 times the attack.
TEST_F(MonsterTest, aMonsterGrowsWithTheModeAndTheLevel)
{
    for (const GrowthCase& growth : {GrowthCase{MODE_HELL, 1, 150, 20, 10}, GrowthCase{MODE_NORMAL, 6, 300, 30, 5},
                                     GrowthCase{MODE_DIFFICULT, 1, 120, 15, 5}}) {
        // Mode and level are set before the spawn, because the growth is worked into the monster
        // when it is made.
        GameData::getInstance()->setGameMode(growth.mode);
        GameData::getInstance()->setCurrentLevel(growth.level);
        const MonsterUnitConf conf = plainRow();
        Monster* monster = spawn(conf);
        EXPECT_EQ(monster->getCurrentHp(), growth.hp);
        EXPECT_EQ(monster->getMaxHp(), growth.hp);
        EXPECT_FLOAT_EQ(monster->getAttackH(), growth.attack);
        EXPECT_EQ(monster->unitConf->coinDrop, growth.coins);
        EXPECT_EQ(conf.hp, 100) << "the table's row stays as it was";
    }
}

// The skeleton is drawn at 1.5 times its size, but the box keeps the old one, so the monster is no
// easier to hit for looking bigger.
TEST_F(MonsterTest, aStrengthenedMonsterHasTwiceTheHitPointsAndAttackButItsOldBox)
{
    Monster* monster = spawn(plainRow());
    const Rect box = monster->getBox();
    monster->setStrenth();
    EXPECT_EQ(monster->getCurrentHp(), 200);
    EXPECT_EQ(monster->getMaxHp(), 200);
    EXPECT_FLOAT_EQ(monster->getAttackH(), 20);
    EXPECT_FLOAT_EQ(support::find<SkeletonAnimation>(monster)->getScaleY(), 1.5f);
    EXPECT_EQ(monster->getBox(), box);
}

// The node's position is the centre of the body, and the skeleton hangs half the box's height
// below it.
TEST_F(MonsterTest, theSkeletonStandsUnderTheBodysCentreFromTheStart)
{
    Monster* monster = spawn(kImp);
    const float standing = support::find<SkeletonAnimation>(monster)->getPosition().y;
    EXPECT_FLOAT_EQ(standing, -monster->getBox().height / 2);
    // Rules out a box of no height, for which the equality above would hold without meaning
    // anything.
    EXPECT_LT(standing, 0);
    EXPECT_TRUE(monster->getBox().contains(monster->getPosition()));
    EXPECT_FLOAT_EQ(support::find<SkeletonAnimation>(monster)->getPosition().y, standing)
        << "asking for the box moves nothing";
}

// The first leg is (30.7, 40.2), of which the whole units (30, 40) count: a distance of 50, so
// exactly one second at speed 50, or 60 steps. The true length of about 50.6 would not be finished
// by the 60th step.
TEST_F(MonsterTest, aStepTakesItsWholeUnitsAtTheMoveSpeed)
{
    MonsterUnitConf conf = row(kImp);
    conf.moveSpeed = 50;
    Monster* monster = walker(conf, {{100, 100}, {130.7f, 140.2f}, {1000, 140.2f}});
    step(59);
    EXPECT_LT(monster->getPosition().y, 140.2f);
    step(1);
    EXPECT_NEAR(monster->getPosition().y, 140.2f, 0.01f);

    // Speed 0 is raised to 1, since a step's duration is its distance divided by the speed.
    conf.moveSpeed = 0;
    Monster* still = walker(conf, longRoad());
    EXPECT_NEAR(distanceInASecond(still), 1, 0.01f) << "a step goes at a speed of at least 1";
}

// Twice INT_MAX does not fit an int, and signed overflow is undefined, so the doubling has to stop
// at the largest value.
TEST_F(MonsterTest, aSpeedAsHighAsAnIntStaysHighWhenItIsDoubled)
{
    MonsterUnitConf conf = row(kImp);
    conf.moveSpeed = INT_MAX;
    Monster* quickened = walker(conf, longRoad());
    quickened->speedUp();
    EXPECT_EQ(quickened->unitConf->moveSpeed, INT_MAX);
}

// Several things can set a monster walking again: an ally leaving, a slow ending, a hold ending.
// Each part brings two of them together or lets one come at the wrong moment, and checks by
// distance that no second step was started.
TEST_F(MonsterTest, aMonsterTakesOneStepAtATime)
{
    const float speed = static_cast<float>(row(kImp).moveSpeed);

    // Skipping the waypoint at the corner would send it off at a slant, slower along x.
    Monster* released = walker(row(kImp), {{100, 300}, {2100, 300}, {2100, 6300}});
    const auto first = ally(released->getPosition());
    const auto second = ally(released->getPosition());
    released->setTarget(first.get());
    released->meetWithResistance();
    released->setTarget(second.get());
    released->meetWithResistance();
    released->resumeBefMeet();
    released->resumeBefMeet();
    EXPECT_NEAR(distanceInASecond(released), speed, 1) << "two allies leaving together";

    Monster* hurtWhileSlowed = walker(row(kImp), longRoad());
    hurtWhileSlowed->downSpeed();
    // The slow lasts five seconds, so the hit at 4.9 puts its end inside the hurt animation. The
    // full speed must be back by then without the end of the slow having started a step.
    advance(4.9);
    hurtWhileSlowed->hitAnimation();
    ASSERT_TRUE(stepUntil([&] { return hurtWhileSlowed->getActionState() == ACTION_WALK; }, 3));
    EXPECT_NEAR(distanceInASecond(hurtWhileSlowed), speed, 1) << "a slow ending during the hurt";

    Monster* frozen = walker(row(kImp), longRoad());
    // The ice comes first, so the hold runs out while the monster must still stand.
    frozen->ice();
    frozen->holdOn();
    EXPECT_NEAR(distanceInASecond(frozen), 0, 0.01f) << "the end of a hold on a frozen monster";

    // Measured over the whole span: its attack timer stops any step it might have started.
    Monster* blocked = walker(row(kImp), longRoad());
    const auto guard = ally(blocked->getPosition());
    blocked->setTarget(guard.get());
    blocked->meetWithResistance();
    const Vec2 stood = blocked->getPosition();
    blocked->holdOn();
    blocked->downSpeed();
    // Six seconds reach past the five of the slow.
    advance(6);
    EXPECT_NEAR(blocked->getPosition().x, stood.x, 0.01f) << "the end of a hold or a slow";
}

// Hit points at zero are final even before the death has been handled. The heal comes in the gap
// between the hit and the next step and must not bring the monster back.
TEST_F(MonsterTest, aLethalHitStandsAgainstAHealInTheSameFrame)
{
    Monster* monster = spawn(plainRow());
    // Held because the corpse is still asked for its parent after it has left the layer.
    const auto kept = retain(monster);
    monster->setCurrentHp(0);
    monster->hurtTip(100);
    monster->addHp(50);
    EXPECT_EQ(monster->getCurrentHp(), 0);
    EXPECT_NE(support::findText("50"), nullptr) << "the heal still shows";

    // The death is handled here, and the monster leaves the container at once, while its body
    // stays on for the fading.
    step();
    EXPECT_FALSE(MonsterContainer::getInstance()->hasMonster(monster));
    EXPECT_EQ(MonsterContainer::getInstance()->getMonsterCount(), 0);
    monster->ice();
    EXPECT_EQ(overlays(monster), 0) << "a corpse is not frozen";
    EXPECT_TRUE(stepUntil([&] { return kept->getParent() == nullptr; }, 10)) << "the corpse fades out and goes";
}

// 95 + 8 would be 103 and is cut to 100, yet the text reads 8 and not 5. The second heal, 90 + 3 =
// 93, stays under the limit.
TEST_F(MonsterTest, aHealCapsAtTheMaximumButShowsItsWholeAmount)
{
    Monster* monster = spawn(plainRow());
    monster->setCurrentHp(95);
    monster->addHp(8);
    EXPECT_EQ(monster->getCurrentHp(), 100);
    EXPECT_NE(support::findText("8"), nullptr);
    monster->setCurrentHp(90);
    monster->addHp(3);
    EXPECT_EQ(monster->getCurrentHp(), 93);
}

// The opening phase ends on its own clock, which the ice must not stop. When the change is checked
// the ice is 2.6 seconds old and still on; a second later it is gone, and the monster has to start
// walking by itself although its change gave it no step.
TEST_F(MonsterTest, aWerewolfFrozenInItsOpeningPhaseWalksOnAtTheThaw)
{
    Monster* werewolf = walker(row(MONSTER_WEREWOLF), longRoad());
    EXPECT_TRUE(werewolf->getLangrenState());
    step(30);
    werewolf->hitAnimation();
    werewolf->ice();
    EXPECT_NEAR(distanceInASecond(werewolf), 0, 0.01f);
    advance(1.6);
    EXPECT_FALSE(werewolf->getLangrenState()) << "its change came while it was frozen";
    // The new speed is three quarters of the old one, with the fraction dropped.
    EXPECT_EQ(werewolf->unitConf->moveSpeed,
              static_cast<int>(static_cast<float>(row(MONSTER_WEREWOLF).moveSpeed) * 0.75f));
    EXPECT_TRUE(werewolf->getIceState());
    advance(1);
    EXPECT_FALSE(werewolf->getIceState());
    EXPECT_GT(distanceInASecond(werewolf), 0);
}

TEST_F(MonsterTest, aFreezeShowsStillIceThenCracksForItsLastTwoSeconds)
{
    GameData::getInstance()->setCurrentLevel(6);
    Monster* monster = walker(row(kImp), longRoad());
    monster->ice();
    const auto iceFrame = [&] {
        const auto* ice = static_cast<const Sprite*>(monster->getChildByTag(101));
        // No overlay answers "none", so the same helper also shows that the ice is gone.
        return ice ? ice->getPicture()->name : std::string("none");
    };
    // The ice is still whole at 1.5 seconds and cracking at 1.8, which encloses the moment of the
    // change.
    advance(1.5);
    EXPECT_EQ(iceFrame(), "90003_crit_1.png");
    advance(0.3);
    EXPECT_NE(iceFrame(), "90003_crit_1.png") << "cracking";
    // Setting the timer back starts the whole span anew, so the still picture returns and the ice
    // needs its full time again before the 3.7 seconds below have cleared it.
    monster->iceTimer = 0;
    step();
    EXPECT_EQ(iceFrame(), "90003_crit_1.png") << "a freezing strike restarts the still ice";
    advance(3.7);
    EXPECT_EQ(iceFrame(), "none");
    EXPECT_FALSE(monster->getIceState());
}

// ice() on this monster halves the speed and sets no ice state. The second check measures the walk
// itself, since a changed figure alone would not show that the step under way was slowed too.
TEST_F(MonsterTest, anEliteIsSlowedWhereOthersFreeze)
{
    Monster* knight = walker(row(MONSTER_DEATH_KNIGHT), longRoad());
    const float speed = static_cast<float>(knight->unitConf->moveSpeed);
    knight->ice();
    EXPECT_FALSE(knight->getIceState());
    EXPECT_EQ(knight->unitConf->moveSpeed, static_cast<int>(speed / 2));
    EXPECT_NEAR(distanceInASecond(knight), static_cast<int>(speed / 2), 1);
}

// Half of 75 is stored as 37, and the end of the slow doubles that to 74. The speed is restored by
// doubling and not from a saved value.
TEST_F(MonsterTest, anOddSpeedLosesAUnitToASlow)
{
    MonsterUnitConf conf = row(kImp);
    conf.moveSpeed = 75;
    Monster* monster = walker(conf, longRoad());
    monster->downSpeed();
    EXPECT_EQ(monster->unitConf->moveSpeed, 37);
    advance(5.1);
    EXPECT_EQ(monster->unitConf->moveSpeed, 74);
}

// The road runs from 100 by way of 300 to 500, and the checks come 20 steps into the teleport. The
// first monster is hit and must still arrive, the second dies, and the third is taken off the
// field. The last two must not be moved: 200 lies between the start and the next waypoint, so an
// arrival at either later point would show.
TEST_F(MonsterTest, aTeleportThatCannotEndIsDropped)
{
    MonsterUnitConf tough = row(kImp);
    tough.hp = 100000;
    const PointList road{{100, 300}, {300, 300}, {500, 300}};

    Monster* arriving = walker(tough, road);
    arriving->transfer();
    arriving->hitAnimation();
    step(20);
    EXPECT_NEAR(arriving->getPosition().x, 100, 0.01f) << "no step while it teleports";
    // Being visible again and past 400 shows that it both reappeared and moved on beyond the
    // middle waypoint.
    ASSERT_TRUE(stepUntil([&] { return arriving->isVisible() && arriving->getPosition().x > 400; }, 3));

    const auto dying = retain(walker(row(kImp), road));
    dying->transfer();
    step(20);
    dying->setCurrentHp(0);
    advance(3);
    EXPECT_LT(dying->getPosition().x, 200) << "a dead monster does not reappear";

    Monster* leaving = walker(row(kImp), road);
    const auto kept = retain(leaving);
    leaving->transfer();
    step(20);
    // Unfiled and detached while the teleport is pending, so its end finds a monster without a
    // parent.
    MonsterContainer::getInstance()->removeMonster(leaving);
    leaving->removeFromParent();
    advance(3);
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_LT(kept->getPosition().x, 200) << "a monster that has left does not reappear";
}

// A tick comes every half second, nine in all, so the burn is over by the check at 4.81 seconds.
TEST_F(MonsterTest, aBurnTicksNineTimesAndItsClockStopsWithIt)
{
    Monster* monster = walker(plainRow(1000), longRoad());
    monster->burn();
    monster->burnDamage = 12.6f;
    advance(0.51);
    // 1000 - 12.6 = 987.4 is stored as 987, so a tick of 12.6 costs 13, while the text drops the
    // fraction and shows 12. Nine ticks cost 9 * 13 = 117 and leave 883.
    EXPECT_EQ(monster->getCurrentHp(), 987);
    EXPECT_NE(support::findText("12"), nullptr);

    advance(4.3);
    EXPECT_FALSE(monster->getBurn());
    EXPECT_EQ(overlays(monster), 0);
    EXPECT_EQ(monster->getCurrentHp(), 1000 - 9 * 13);

    advance(2.2);
    EXPECT_FLOAT_EQ(monster->burnTimer, 0) << "the burn clock stops with the burn";
    // The ice uses the same tag as the burn. A burn clock still running would remove this overlay
    // when it came to its end.
    monster->ice();
    advance(2.6);
    EXPECT_TRUE(monster->getIceState());
    EXPECT_EQ(overlays(monster), 1) << "a burn that has ended leaves a later overlay alone";

    // The ice is still on, so the death has two overlays to remove.
    monster->burn();
    monster->setCurrentHp(0);
    step();
    EXPECT_EQ(overlays(monster), 0) << "death takes off the ice and the burn";
}

// 25 coins fall as two pieces of ten, and the remaining 5 are not paid; 9 fall as nine single
// ones.
TEST_F(MonsterTest, coinsComeInTensWhenThereAreTenOrMore)
{
    for (const auto& [coins, expected] :
         {std::pair{25, std::vector<int>{10, 10}}, std::pair{9, std::vector<int>(9, 1)}}) {
        // Clears what the previous case left behind, so only this monster's coins are counted.
        layer->removeAllChildren();
        MonsterUnitConf conf = plainRow();
        conf.coinDrop = coins;
        spawn(conf)->setCurrentHp(0);
        step();
        // Counted straight after the death, before any of them has reached the counter and gone.
        const auto dropped = support::findAll<Coin>(layer).size();
        const int before = UserDate::getInstance()->getCoin();
        ASSERT_TRUE(stepUntil([&] { return support::findAll<Coin>(layer).empty(); }, 10)) << coins << " coins";
        EXPECT_EQ(dropped, expected.size()) << coins << " coins";
        EXPECT_EQ(UserDate::getInstance()->getCoin() - before, std::reduce(expected.begin(), expected.end()))
            << coins << " coins, counted as each reaches the counter";
    }
}

// The road ends to the right of the attack spot at x 900, so the monster has to turn left. A true
// direction together with a positive x scale means facing left, and the spark lies 70 units to
// that side.
TEST_F(MonsterTest, aMeleeMonsterRightOfTheHeroFacesLeftAndHitsIt)
{
    MapPath::getInstance()->laodLastPos({900, 120}, false);
    Monster* imp = walker(row(kImp), {{1000, 120}, {950, 120}});
    const float fullHp = heroHp();
    // Stops at the first loss, so exactly one hit has to account for the difference.
    ASSERT_TRUE(stepUntil([&] { return heroHp() < fullHp; }, 10));
    EXPECT_FLOAT_EQ(heroHp(), fullHp - imp->getAttackH());
    EXPECT_TRUE(imp->getPathEnd());
    EXPECT_TRUE(imp->getdirection());
    EXPECT_GT(support::find<SkeletonAnimation>(imp)->getScaleX(), 0);
    const auto* spark = support::find<HitEffect>(tiledMap);
    ASSERT_NE(spark, nullptr);
    EXPECT_NEAR(spark->getPosition().x, imp->getPosition().x - 70, 1);
}

// The walk is 400 units out and 400 back, two seconds at this speed. The carrier goes when it is
// back at its start; the missing coins and the state show that it left and did not die.
TEST_F(MonsterTest, aPoisonCarrierWalksOutAndBackAndLeavesWithoutDying)
{
    MonsterUnitConf conf = row(MONSTER_POISONER);
    conf.moveSpeed = 400;
    Monster* carrier = walker(conf, {{100, 300}, {300, 300}, {500, 300}});
    const auto kept = retain(carrier);
    ASSERT_TRUE(stepUntil([&] { return kept->getParent() == nullptr; }, 10));
    EXPECT_NEAR(kept->getPosition().x, 100, 1);
    EXPECT_EQ(MonsterContainer::getInstance()->getMonsterCount(), 0);
    EXPECT_TRUE(support::findAll<Coin>(layer).empty());
    EXPECT_NE(kept->getActionState(), ACTION_DEAD);
}

// Faded and invulnerable go together. They last 1.5 seconds and are followed by 1.5 seconds of
// showing, so the checks at 1.4, 1.6 and 3.1 seconds fall on either side of the changes.
TEST_F(MonsterTest, aStalkerFadesHalfTheTimeItWalksAndShowsItselfForGoodAtTheAttackSpot)
{
    Monster* stalker = walker(row(MONSTER_STALKER), longRoad());
    const auto faded = [&] {
        return stalker->getWudiState() && support::find<SkeletonAnimation>(stalker)->getOpacity() == 100;
    };
    EXPECT_TRUE(faded());
    advance(1.4);
    EXPECT_TRUE(faded());
    advance(0.2);
    EXPECT_FALSE(stalker->getWudiState());
    EXPECT_EQ(support::find<SkeletonAnimation>(stalker)->getOpacity(), 255);
    advance(1.5);
    EXPECT_TRUE(faded()) << "the cycle starts again";

    // Called directly in place of walking the long road to its end. It comes while the monster is
    // faded, and the three seconds after it span a whole cycle, so a cycle still running would
    // show.
    stalker->lastMoveCallback();
    advance(3);
    EXPECT_FALSE(stalker->getWudiState());
    EXPECT_EQ(support::find<SkeletonAnimation>(stalker)->getOpacity(), 255);
}

// There are two ways to explode. On arrival the bomber hurts the hero and leaves without coins.
// Killed, it hurts the monsters around it, and the hero too if it had reached the end of its path.
TEST_F(MonsterTest, aBomberBlowsItselfUpOnTheHeroAndTakesItsNeighboursWithItWhenKilled)
{
    MonsterUnitConf conf = row(MONSTER_BOMBER);
    conf.moveSpeed = 400;
    const PointList road{{500, 300}, {600, 300}};

    const auto arriving = retain(walker(conf, road));
    const float fullHp = heroHp();
    ASSERT_TRUE(stepUntil([&] { return arriving->getParent() == nullptr; }, 5));
    EXPECT_FLOAT_EQ(heroHp(), fullHp - arriving->getAttackH());
    EXPECT_TRUE(support::findAll<Coin>(layer).empty()) << "it leaves without dying";

    Monster* dying = walker(conf, road);
    // The second bomber is killed after it has arrived but before it sets itself off, so the
    // damage below comes from its death.
    ASSERT_TRUE(stepUntil([&] { return dying->getPathEnd(); }, 5));
    Monster* neighbour = spawn(plainRow(1000), dying->getPosition());
    const float attack = dying->getAttackH();
    const float hpBefore = heroHp();
    dying->setCurrentHp(0);
    ASSERT_TRUE(stepUntil([&] { return neighbour->getCurrentHp() < 1000; }, 5));
    EXPECT_EQ(neighbour->getCurrentHp(), 1000 - static_cast<int>(attack));
    EXPECT_FLOAT_EQ(heroHp(), hpBefore - attack) << "it had reached the end of its path";
}

// Shattering hides the monster and shows the effect straight away, but the filing, the coins and
// the sound are left to the ordinary death a step later. The five coins are those of plainRow().
TEST_F(MonsterTest, aShatteredMonsterVanishesAtOnceAndDiesInItsNextFrame)
{
    Monster* monster = spawn(plainRow());
    monster->fensui();
    EXPECT_FALSE(monster->isVisible());
    EXPECT_NE(support::find<FensuiEffect>(tiledMap), nullptr);
    step();
    EXPECT_FALSE(MonsterContainer::getInstance()->hasMonster(monster));
    EXPECT_EQ(support::findAll<Coin>(layer).size(), 5u);
    EXPECT_EQ(audio().timesHeard("sound/enemy_die_10002.mp3"), 1);
}

// Of the rolls tried, a plain monster gives the first item at 5, the second at 6 and nothing at
// 11. A strengthened one still gives the first at 20 and the second at 40, and nothing from 41.
TEST_F(MonsterTest, theDrawAtDeathDecidesTheItemAndAStrengthenedMonsterDropsMore)
{
    struct Case {
        bool strengthened;
        int roll;
        const char* item;
    };
    for (const Case& c :
         {Case{false, 5, "item/item_yaoji.png"}, Case{false, 6, "item/item_gongji.png"}, Case{false, 11, nullptr},
          Case{true, 20, "item/item_yaoji.png"}, Case{true, 40, "item/item_gongji.png"}, Case{true, 41, nullptr}}) {
        layer->removeAllChildren();
        MonsterUnitConf conf = plainRow();
        conf.coinDrop = 0; // the roll is then the death's first draw
        Monster* monster = spawn(conf);
        if (c.strengthened) {
            monster->setStrenth();
        }
        unsigned seed = 1;
        // Looks for a seed whose first draw gives the wanted roll. The same seed is set again
        // right before the step, because this search and the spawn may have used up draws.
        for (std::srand(seed); std::rand() % 100 != c.roll; std::srand(++seed)) {
        }
        monster->setCurrentHp(0);
        std::srand(seed);
        step();
        const Node* item = support::find<Item>(layer);
        const std::string dropped = item ? static_cast<const Sprite*>(item)->getPicture()->name : "none";
        EXPECT_EQ(dropped, c.item ? c.item : "none") << "roll " << c.roll << (c.strengthened ? ", strengthened" : "");
    }
}

// The healer stops to heal and then has to find its way back to walking. The wounded monster has a
// maximum of 1000, so from 50 the heal is not cut short.
TEST_F(MonsterTest, aHealerHealsOnItsTimerWhileItWalksAndWalksOnAfterEachPass)
{
    Monster* healer = walker(row(MONSTER_HEALER), longRoad());
    Monster* wounded = spawn(plainRow(1000), {250, 300});
    wounded->setCurrentHp(50);
    ASSERT_TRUE(stepUntil([&] { return wounded->getCurrentHp() > 50; }, healer->unitConf->attackInterval + 2));
    EXPECT_EQ(wounded->getCurrentHp(), 50 + static_cast<int>(healer->getAttackH()));
    EXPECT_EQ(healer->getActionState(), ACTION_ATTACK) << "it stands still to heal";

    ASSERT_TRUE(stepUntil([&] { return healer->getActionState() == ACTION_WALK; }, 3));
    EXPECT_NEAR(distanceInASecond(healer), static_cast<float>(healer->unitConf->moveSpeed), 1) << "on along its road";
}

// The slowed monster covers its 100 units in one second, so the path ends while the slow is still
// on. The five seconds after that take it past its usual end, and 200 must not come back.
TEST_F(MonsterTest, aSlowStaysForGoodOnceThePathHasEnded)
{
    MapPath::getInstance()->laodLastPos({560, 300}, true);
    MonsterUnitConf conf = row(kImp);
    conf.moveSpeed = 200;
    Monster* monster = walker(conf, {{400, 300}, {500, 300}});
    monster->downSpeed();
    ASSERT_TRUE(stepUntil([&] { return monster->getPathEnd(); }, 4));
    advance(5);
    EXPECT_EQ(monster->unitConf->moveSpeed, 100);
    const auto slowLook = [](const Sprite* sprite) { return sprite->getPicture()->name.starts_with("90003_jiansu"); };
    EXPECT_TRUE(std::ranges::any_of(support::findAll<Sprite>(monster), slowLook)) << "and so does its overlay";
}
