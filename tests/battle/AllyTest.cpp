/*
 * Plays out fights between one summoned ally and the monsters near it, and checks whom it blocks,
 * when it lets go and which action the blocked monster shows. The fixture builds the field first
 * and then summons the ally at its home point. The monster layer owns the ally, and the fixture
 * keeps only a plain pointer, so a test that outlives or removes the ally must summon another
 * before it uses that pointer again. Tests on a monster's walk lay a path first and then send a
 * brute along it.
 */
#include "battle/FriendPlayer.h"
#include "battle/MapPath.h"
#include "battle/MonsterMoveAI.h"
#include "tests/battle/PlayerSideTest.h"

#include <functional>

using namespace platform;
using support::findAll;
using support::scene;

namespace {

constexpr Vec2 kHome{400, 300};

/// One ally at home on the field.
class AllyTest : public PlayerSideTest {
protected:
    AllyTest()
    {
        buildField();
        summon();
    }

    // Replaces the pointer but not an ally that is still on the field: a test that wants a single
    // ally removes the old one first.
    void summon()
    {
        auto created = FriendPlayer::createWithCongfg(&GameData::getInstance()->requireAlly(kAllyId));
        created->setOriginPos(kHome);
        ally = monsterLayer->addChild(std::move(created), kHome);
    }

    Monster* addMonsterAt(Vec2 offset, int id = kBrute) { return addMonster(kHome + offset, id); }

    /// A straight path whose last leg is long, so that the ally can meet a brute on it.
    void layALongLastLeg()
    {
        // The last leg runs from (200, 300) to (600, 300), 400 units. Both end points and the
        // transfer path match the normal route, so neither the side chosen nor a teleport leads
        // the brute off this line.
        MapPath& paths = *MapPath::getInstance();
        paths.loadPath({{100, 300}, {200, 300}});
        paths.laodLastPos({600, 300}, true);
        paths.laodLastPos({600, 300}, false);
        paths.loadTransferPath({{100, 300}, {200, 300}});
        party.setPlayerPos({650, 300});
    }

    /// A brute on the path that no fight ends.
    Monster* sendToughBrute()
    {
        // 300 units left of home is (100, 300), the first point of the path.
        Monster* brute = addMonsterAt({-300, 0});
        brute->createAI(0, 1);
        brute->setCurrentHp(100000);
        return brute;
    }

    /// Steps until `done` or `steps` have passed, counting those in which the monster plays walk without moving.
    int stepsWalkingOnTheSpot(
        const Monster& monster, int steps, const std::function<bool()>& done = [] { return false; })
    {
        // The comparison adds 1 for a step that ends in the walk action at exactly the position
        // where it began, and 0 otherwise. `done` is asked before each step, so nothing is counted
        // once it holds.
        int walkingOnTheSpot = 0;
        for (int i = 0; i < steps && !done(); ++i) {
            const Vec2 before = monster.getPosition();
            step();
            walkingOnTheSpot += monster.getActionState() == ACTION_WALK && monster.getPosition() == before;
        }
        return walkingOnTheSpot;
    }

    FriendPlayer* ally = nullptr;
};

TEST_F(AllyTest, ItBlocksTheFirstFiledMonsterWithinReachAndStrikesItWithTheFirstTitansAttackInvincibleOrNot)
{
    // Filed first but 201 units away, it must be passed over. Of the two within reach, the one
    // filed earlier wins at 150 units although the other stands at 50.
    Monster* outOfReach = addMonsterAt({201, 0});
    Monster* first = addMonsterAt({0, 150});
    addMonsterAt({50, 0});
    step();
    ASSERT_EQ(ally->getTarget(), first);
    EXPECT_EQ(first->getTarget(), ally);
    EXPECT_EQ(outOfReach->getTarget(), nullptr);
    first->setWudiState(true);

    // Read before the strike. The wait ends on the first step that shows a loss, so the difference
    // is that of a single strike.
    const int hp = first->getCurrentHp();
    const auto attack = static_cast<int>(party.getFirstPlayerAttack());
    ASSERT_TRUE(stepUntil([&] { return first->getCurrentHp() < hp; }, 5));
    EXPECT_EQ(first->getCurrentHp(), hp - attack);
}

TEST_F(AllyTest, ItLetsGoOfATargetThatDiesOrLeavesTheFieldAndGoesHomeToSearchAgain)
{
    // A target can be lost in two ways: its hit points run out, or it is taken out of the
    // container while still alive.
    const std::function<void(Monster&)> departures[] = {
        [](Monster& monster) { monster.setCurrentHp(0); },
        [](Monster& monster) { MonsterContainer::getInstance()->removeMonster(&monster); },
    };
    for (const auto& depart : departures) {
        // Waiting until the target has lost hit points makes sure that the fight is under way, not
        // just that the ally has chosen it.
        Monster* target = addMonsterAt({100, 0});
        ASSERT_TRUE(
            stepUntil([&] { return ally->getTarget() == target && target->getCurrentHp() < target->getMaxHp(); }, 5));
        depart(*target);
        step(2);
        EXPECT_EQ(ally->getTarget(), nullptr);
        EXPECT_EQ(target->getTarget(), nullptr) << "the monster keeps no blocker";

        // Stands on the other side of home, so the ally has to turn to a new target after letting
        // go of the old one.
        Monster* next = addMonsterAt({-100, 0});
        ASSERT_TRUE(stepUntil([&] { return ally->getTarget() == next; }, 5));
        next->setCurrentHp(0);
        ASSERT_TRUE(stepUntil([&] { return ally->getTarget() == nullptr; }, 5));
        advance(2);
    }
}

TEST_F(AllyTest, ATargetLostOnTheWayTurnsTheAllyStraightHomeOrStopsItNearHome)
{
    struct Case {
        int steps;
        float homeReach;
    };
    // Lost far from home, it walks back there; lost within 20 of home, it stays where it is.
    for (const Case lost : {Case{30, 0.01f}, Case{3, 20}}) {
        // Puts the ally back by hand, since the earlier case may have left it a little way off.
        ally->setPosition(kHome);
        Monster* target = addMonsterAt({190, 0});
        step(lost.steps);
        ASSERT_EQ(ally->getTarget(), target);
        // Guards the setup of both cases: after 30 steps the ally must be more than 20 from home,
        // after 3 steps at most 20. If its speed changed, this line would fail before the result
        // below could mislead.
        ASSERT_EQ(distance(ally->getPosition(), kHome) > 20, lost.steps == 30) << "on its way";
        target->setCurrentHp(0);
        advance(3);
        EXPECT_LE(distance(ally->getPosition(), kHome), lost.homeReach) << "lost after " << lost.steps << " steps";
    }
}

TEST_F(AllyTest, AHurtMonsterThatItBlocksStandsIdleAgainInsteadOfWalkingOnTheSpot)
{
    Monster* target = addMonsterAt({100, 0});
    ASSERT_TRUE(stepUntil([&] { return target->getTarget() == ally && target->getActionState() == ACTION_IDLE; }, 1));
    // The target was idle under the block, so the action it takes when the hurt ends shows whether
    // it remembers that it is blocked.
    target->hitAnimation();
    ASSERT_EQ(target->getActionState(), ACTION_HURT);
    ASSERT_TRUE(stepUntil([&] { return target->getActionState() != ACTION_HURT; }, 3));
    EXPECT_EQ(target->getActionState(), ACTION_IDLE);
}

TEST_F(AllyTest, AMonsterThatItBlocksNeverWalksOnTheSpotBetweenItsAttacks)
{
    // The healer and the poisoner walk on after an attack, and the werewolf walks once its first two seconds are up.
    for (const int id : {kBrute, int(MONSTER_HEALER), int(MONSTER_POISONER), int(MONSTER_WEREWOLF)}) {
        SCOPED_TRACE(id);
        // A round takes more than 7 seconds and an ally is gone after 15, so each later kind of
        // monster gets a fresh one.
        if (id != kBrute) {
            ally->removeFromParent();
            summon();
        }
        Monster* target = addMonsterAt({100, 0}, id);
        target->setCurrentHp(100000); // Through the whole fight.
        ASSERT_TRUE(stepUntil([&] { return target->getTarget() == ally; }, 1));
        int attacks = 0;
        int walking = 0;
        for (int i = 0; i < 7 * kStepsPerSecond; ++i) {
            const __ACTIONSTATE__ before = target->getActionState();
            step();
            // Counts the change into the attack, not the steps it lasts, so one long attack counts
            // once.
            attacks += before != ACTION_ATTACK && target->getActionState() == ACTION_ATTACK;
            walking += target->getActionState() == ACTION_WALK;
        }
        ASSERT_EQ(target->getTarget(), ally);
        // Two attacks prove that the pause between them was seen. Without this, a monster that
        // never attacked would pass the check for walking.
        EXPECT_GE(attacks, 2);
        EXPECT_EQ(walking, 0) << "steps spent walking on the spot";
        target->setCurrentHp(0);
        step(2);
    }
}

TEST_F(AllyTest, AMonsterThatItBlocksOnItsLastLegStaysIdleThroughASlowAndATeleport)
{
    layALongLastLeg();
    const std::pair<const char*, std::function<void(Monster&)>> interruptions[] = {
        {"a frost strike's slow",
         [](Monster& monster) {
             monster.downSpeed();
             monster.hitAnimation();
         }},
        {"a summoner's teleport", [](Monster& monster) { monster.transfer(); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        // With the ally out of the way the brute can reach its last leg. The new ally is then set
        // right on top of it, so that the block begins within a second.
        ally->removeFromParent();
        Monster* target = sendToughBrute();
        ASSERT_TRUE(stepUntil([&] { return target->moveAI->arrived; }, 5)) << "on its last leg";
        summon();
        ally->setPosition(target->getPosition());
        ASSERT_TRUE(stepUntil([&] { return target->getTarget() == ally; }, 1));
        ASSERT_FALSE(target->getPathEnd());

        interrupt(*target);
        // Six seconds leave time for the interruption to pass, after which a monster that wrongly
        // resumed its walk would be counted.
        const int walkingOnTheSpot = stepsWalkingOnTheSpot(*target, 6 * kStepsPerSecond);
        ASSERT_EQ(target->getTarget(), ally);
        EXPECT_EQ(walkingOnTheSpot, 0) << "steps spent walking on the spot";
        target->setCurrentHp(0);
        step(2);
    }
}

TEST_F(AllyTest, AMonsterLetGoOnItsWayPlaysWalkOnlyWhileItMovesToItsAttackSpot)
{
    layALongLastLeg();
    // Walked unhindered, or held on its first leg by an ally until the ally's life ends.
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held on its way" : "unhindered");
        ally->removeFromParent();
        Monster* target = sendToughBrute();
        if (held) {
            step(3);
            summon();
            ally->setPosition(target->getPosition());
            ASSERT_TRUE(stepUntil([&] { return target->getTarget() == ally; }, 1));
            ASSERT_TRUE(stepUntil([] { return findAll<FriendPlayer>().empty(); }, 20)) << "the ally's life ends";
        }
        // Stops at the end of the path, or after 20 seconds if the brute never gets there, which
        // the next check reports.
        const int walkingOnTheSpot =
            stepsWalkingOnTheSpot(*target, 20 * kStepsPerSecond, [&] { return target->getPathEnd(); });
        ASSERT_TRUE(target->getPathEnd()) << "at its attack spot";
        EXPECT_EQ(walkingOnTheSpot, 0) << "steps spent walking on the spot";
        // The brute's hit points outlast any fight, so it is taken out by hand, from the container
        // as well as from the scene.
        MonsterContainer::getInstance()->removeMonster(target);
        target->removeFromParent();
        // The next round begins by removing the ally, and this round's has already left the field,
        // so the pointer needs a live one.
        summon();
    }
}

TEST_F(AllyTest, AtTheEndOfItsLifeItLeavesAndItsTargetWalksOn)
{
    Monster* target = addMonsterAt({100, 0});
    step();
    ASSERT_EQ(ally->getTarget(), target);
    // Outlasts the ally's life. From here on only the target is read, as the ally's pointer no
    // longer leads to a node.
    advance(15);
    EXPECT_TRUE(findAll<FriendPlayer>().empty());
    EXPECT_EQ(target->getTarget(), nullptr);
}

} // namespace
