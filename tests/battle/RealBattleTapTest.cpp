/*
 * Plays a real battle through taps and the mouse wheel, from choosing a titan by its button to
 * striking a monster on the map. The same tap is tried at normal and at enlarged scale, to show
 * that screen points are turned into map points under zoom.
 */
#include "platform/scene/Stage.h"
#include "services/UserDate.h"
#include "tests/battle/BattleTest.h"

using namespace platform;

namespace {

constexpr Vec2 kFrostButton{195, 195};
/// Above the feet, where the body is.
constexpr Vec2 kBodyAboveFeet{0, 30};

Monster* firstMonster()
{
    const auto monsters = MonsterContainer::getInstance()->getAllMonsterVec();
    return monsters.empty() ? nullptr : monsters.front();
}

TEST_F(BattleTest, InARealBattleTheChosenTitanStrikesWhereTheFingerLandsOnTheMapZoomedOrNot)
{
    PlayerDateCenter::getInstance()->savePlayerRolePurchase(ROLE_FROST, true);
    enter(row(1, 1, MONSTER_BRUTE, 1, 0.5f));
    ASSERT_TRUE(stepUntil([] { return firstMonster() != nullptr; }, 5));
    advance(1.5);
    Monster* brute = firstMonster();

    tap(kFrostButton);
    EXPECT_EQ(UserDate::getInstance()->getCurrentRoleId(), ROLE_FROST);
    int hp = brute->getCurrentHp();
    // Taken through the monster's own transform, so the offset lands on the body at either scale.
    tap(brute->toScene() * kBodyAboveFeet);
    EXPECT_LT(brute->getCurrentHp(), hp);
    EXPECT_EQ(audio().timesHeard("sound/90003_attack.mp3"), 1);

    const TileMap* map = GameData::getInstance()->getTiledMap();
    const Vec2 centre = visibleSize().center();
    wheel(centre, 4);
    ASSERT_GT(map->getScaleX(), 1);
    advance(1);
    hp = brute->getCurrentHp();
    tap(brute->toScene() * kBodyAboveFeet);
    EXPECT_LT(brute->getCurrentHp(), hp) << "on the zoomed map";

    // Far more turns back than the four forward, so the scale has to stop at 1 and the map has to
    // return to the centre.
    wheel(centre, -20);
    EXPECT_EQ(map->getScaleX(), 1);
    EXPECT_EQ(map->getPosition(), centre);
}

} // namespace
