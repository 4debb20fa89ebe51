/*
 * Fires the enemies' projectiles and lays their ground hazards on a real map, runs the frames
 * forward and checks what came of it in hit points, nodes and the container's lists. The map or
 * the layer owns the nodes once they are added, so the tests keep plain pointers and mostly learn
 * that something has ended by no longer finding it. Breakable arrows and ground hazards are also
 * registered with MonsterContainer, and that list has to empty together with the tree.
 */
#include "battle/FriendPlayer.h"
#include "enemies/Bullet.h"
#include "enemies/Duqi.h"
#include "enemies/HitEffect.h"
#include "enemies/HuoYan.h"
#include "enemies/Shidong.h"
#include "enemies/XueQiu.h"
#include "enemies/YouxiaBullet.h"
#include "platform/draw/DigitLabel.h"
#include "tests/enemies/EnemiesTest.h"

using namespace platform;

class ProjectileTest : public EnemiesTest {
protected:
    // The target has to be set before the bullet is handed to the map and fired. The returned
    // pointer is good only while the bullet is still flying.
    Bullet* shoot(Monster* shooter, Node* target = nullptr)
    {
        auto bullet = Bullet::createWithId(shooter);
        if (target) {
            bullet->setTarget(target);
        }
        Bullet* fired = tiledMap->addChild(std::move(bullet), shooter->getPosition(), depth::kMissile);
        fired->fire();
        return fired;
    }

    // Also true before anything was shot, so it is only worth asking after shoot(), which adds the
    // bullet at once.
    bool landed() { return support::findAll<Bullet>(tiledMap).empty(); }
};

TEST_F(ProjectileTest, aBulletHurtsTheHeroButNotTheAllyThatBlocksItsShooter)
{
    Monster* archer = spawn(MONSTER_ARCHER, {300, 300});
    auto ally = FriendPlayer::createWithCongfg(&GameData::getInstance()->requireAlly(kAllyId));
    ally->setPosition({400, 300});
    const float fullHp = heroHp();

    // The ally is never added to the map; this test owns it and keeps it alive until the bullet
    // has landed.
    shoot(archer, ally.get());
    ASSERT_TRUE(stepUntil([&] { return landed(); }, 5));
    EXPECT_FLOAT_EQ(heroHp(), fullHp);
    const HitEffect* spark = support::find<HitEffect>(tiledMap);
    ASSERT_NE(spark, nullptr);
    // The hit effect must lie between x 350 and 450, around the ally at 400, which shows where the
    // bullet ended.
    EXPECT_LT(std::abs(spark->getPosition().x - 400), 50);

    shoot(archer);
    ASSERT_TRUE(stepUntil([&] { return landed(); }, 5));
    EXPECT_FLOAT_EQ(heroHp(), fullHp - archer->getAttackH());
}

TEST_F(ProjectileTest, aCastersBulletSendsAHealBallToTheWeakestOrBackToItsShooter)
{
    Monster* caster = spawn(MONSTER_HEAL_CASTER, {300, 300});
    Monster* other = spawn(MONSTER_BRUTE, {500, 300});
    const int heal = static_cast<int>(caster->getAttackH());

    shoot(caster);
    // Waiting for the bullet alone would end too early, since the heal arrives only with the ball
    // that follows it.
    ASSERT_TRUE(stepUntil([&] { return landed() && support::findAll<XueQiu>(tiledMap).empty(); }, 10));
    const Node* number = support::findText(std::to_string(heal));
    ASSERT_NE(number, nullptr) << "every monster whole: the shooter";
    // The caster stands at x 300 and the other monster at 500, so the number's place tells who was
    // healed.
    EXPECT_NEAR(number->getPosition().x, 300, 1);

    // Now the other monster is the weakest. The check below repeats the same division, so rounding
    // cannot upset it.
    other->setCurrentHp(other->getMaxHp() / 2);
    shoot(caster);
    ASSERT_TRUE(stepUntil([&] { return landed() && support::findAll<XueQiu>(tiledMap).empty(); }, 10));
    EXPECT_EQ(other->getCurrentHp(), other->getMaxHp() / 2 + heal);
}

TEST_F(ProjectileTest, aTurretHoleShootsEveryThreeSecondsAndClosesAfterNine)
{
    Monster* boss = spawn(MONSTER_ARCHER, {300, 300});
    auto made = Shidong::create();
    made->setMonster(boss);
    Shidong* hole = tiledMap->addChild(std::move(made), Vec2{600, 400}, depth::kGroundFire);
    // The extra reference keeps the hole alive after it leaves the map, so that getParent() can
    // still be asked.
    const auto kept = retain(hole);

    int shots = 0;
    std::size_t flying = 0;
    while (kept->getParent() && shots < 10) {
        step();
        const std::size_t now = support::findAll<Bullet>(tiledMap).size();
        // Only a rise counts: going from 0 to 1 bullets adds one shot, going from 1 to 0 adds
        // none. The comparison also keeps the unsigned difference from wrapping.
        shots += now > flying ? static_cast<int>(now - flying) : 0;
        flying = now;
    }
    EXPECT_EQ(shots, 2) << "at 60 steps a second each wait runs a step over, so the third shot comes too late";
    EXPECT_EQ(kept->getParent(), nullptr);
}

TEST_F(ProjectileTest, anArrowHurtsTheHeroUnlessATapBreaksIt)
{
    Monster* ranger = spawn(MONSTER_ARCHER, {300, 300});
    MonsterContainer& registry = *MonsterContainer::getInstance();
    const float fullHp = heroHp();
    const auto loose = [&] {
        YouxiaBullet* arrow = tiledMap->addChild(YouxiaBullet::createWithId(ranger, 0), ranger->getPosition());
        arrow->fire();
        registry.addYouxiaBullet(arrow);
        return arrow;
    };

    // The box is copied before any step moves the arrow, so the strike below covers it exactly,
    // and the copy outlives the arrow.
    const Rect box = loose()->getBox();
    registry.underYouxiaAttack(box);
    EXPECT_TRUE(support::findAll<YouxiaBullet>(tiledMap).empty());
    // As long as the second arrow below is given to land.
    advance(5);
    EXPECT_FLOAT_EQ(heroHp(), fullHp) << "a broken arrow never lands";

    loose();
    ASSERT_TRUE(stepUntil([&] { return registry.getYouxiaVec().empty(); }, 5));
    EXPECT_FLOAT_EQ(heroHp(), fullHp - ranger->getAttackH());
}

TEST_F(ProjectileTest, groundHazardsLieTheirTimeAndAFirePatchBurnsWithItsBossesAttack)
{
    MonsterContainer& registry = *MonsterContainer::getInstance();
    Monster* boss = spawn(MONSTER_ARCHER, {300, 300});

    auto patch = HuoYan::create();
    patch->setMonster(boss);
    HuoYan* fire = tiledMap->addChild(std::move(patch), Vec2{500, 200}, depth::kGroundFire);
    registry.addHuoyan(fire);
    // Changed after setMonster(), so the 42 shows that the patch reads its boss's attack when
    // asked and keeps no copy from its making.
    boss->unitConf->attack = 42;
    EXPECT_FLOAT_EQ(fire->getAttackH(), 42);
    EXPECT_EQ(fire->getBox().center(), (Vec2{500, 200}));
    EXPECT_GT(fire->getBox().width, 0);

    Duqi* cloud = layer->addChild(Duqi::create(), Vec2{200, 200}, depth::kOverField);
    registry.addDuqi(cloud);
    advance(3.9);
    EXPECT_EQ(registry.getDuiqiVec().size(), 1u);
    advance(0.2);
    EXPECT_TRUE(registry.getDuiqiVec().empty());
    EXPECT_TRUE(support::findAll<Duqi>(layer).empty());

    // Patch and cloud were added without a step between them and share one clock. It stood at 4.1
    // seconds after the cloud's checks, so this brings it to 9.9 and the next advance to 10.1,
    // either side of the patch's ten seconds.
    advance(5.8);
    EXPECT_EQ(registry.getHuoYanVec().size(), 1u);
    advance(0.2);
    EXPECT_TRUE(registry.getHuoYanVec().empty());
    EXPECT_TRUE(support::findAll<HuoYan>(tiledMap).empty());
}
