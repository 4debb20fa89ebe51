/*
 * Checks that a TransferDoor lets out four monsters and then removes itself, that pausing stops
 * its clock, and that newcomers follow the portal path MapPath picked last, whichever door they
 * leave.
 */
#include "battle/TransferDoor.h"

#include "battle/MapPath.h"
#include "tests/battle/PlayerSideTest.h"

using namespace platform;
using support::findAll;

namespace {

class TransferDoorTest : public PlayerSideTest {
protected:
    TransferDoorTest()
    {
        buildField();
        // Loading comes first, since the random pick draws from the paths loaded so far.
        MapPath::getInstance()->loadTransferPath({{900, 500}, {800, 450}, {700, 400}});
        door = monsterLayer->addChild(TransferDoor::createWithPath(MapPath::getInstance()->getTransferPathByRandom()));
    }

    static int monsters() { return MonsterContainer::getInstance()->getMonsterCount(); }

    TransferDoor* door = nullptr;
};

TEST_F(TransferDoorTest, FourMonstersComeOutTwoSecondsApartAndThenTheDoorCloses)
{
    EXPECT_EQ(door->getPosition(), (Vec2{900, 500}));
    // Births fall at 2, 4, 6 and 8 s; the checks stand at 1.95, 2.05, 7.95, 8.15 and 12.15 s, just
    // beside them.
    advance(1.95);
    EXPECT_EQ(monsters(), 0);
    advance(0.1);
    EXPECT_EQ(monsters(), 1);
    advance(5.9);
    EXPECT_EQ(monsters(), 3);
    advance(0.2);
    EXPECT_EQ(monsters(), 4);
    advance(4);
    EXPECT_EQ(monsters(), 4);
    EXPECT_TRUE(findAll<TransferDoor>().empty());
}

TEST_F(TransferDoorTest, TheMonstersOfEveryDoorWalkThePortalPathPickedLast)
{
    const PointList latest{{300, 700}, {400, 600}, {500, 500}};
    MapPath::getInstance()->loadTransferPath(latest);
    PointList picked;
    // The fixture's path is still among the choices, so the pick is repeated until the new one
    // comes up.
    for (int tries = 0; tries < 50 && picked != latest; ++tries) {
        picked = MapPath::getInstance()->getTransferPathByRandom();
    }
    ASSERT_EQ(picked, latest);
    monsterLayer->addChild(TransferDoor::createWithPath(picked));

    advance(2.05);
    const auto born = MonsterContainer::getInstance()->getAllMonsterVec();
    ASSERT_EQ(born.size(), 2u) << "one from each door";
    for (const Monster* monster : born) {
        EXPECT_LT(distance(monster->getPosition(), latest.front()), 5);
    }
}

TEST_F(TransferDoorTest, APausedDoorHoldsItsMonsters)
{
    advance(1);
    door->pause();
    advance(5);
    EXPECT_EQ(monsters(), 0);
    door->resume();
    // 1 s before the pause and 1.1 s after it pass the two-second mark.
    advance(1.1);
    EXPECT_EQ(monsters(), 1);
}

} // namespace
