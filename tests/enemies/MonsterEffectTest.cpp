/*
 * Checks effects that are tied to a monster but live as nodes of their own: a healing channel, a
 * shield and a blast. An effect is given its monster, added to the map or the layer, and then
 * watched while time is stepped. The two sides talk through flags on the monster, such as the
 * interrupt and the invulnerable state.
 */
#include "enemies/BossHudun.h"
#include "enemies/DeatKnightMonster.h"
#include "enemies/ElectricityEffect.h"
#include "enemies/MonsterSkillEffect.h"
#include "enemies/XueQiu.h"
#include "tests/enemies/EnemiesTest.h"

using namespace platform;

class MonsterEffectTest : public EnemiesTest {
protected:
    DeatKnightMonster* knight()
    {
        const MonsterUnitConf& conf = GameData::getInstance()->requireMonster(MONSTER_DEATH_KNIGHT);
        return layer->addChild(DeatKnightMonster::createWithConf(&conf), Vec2{300, 300});
    }

    // The beam is a child of the map and not of the monster, so it has to be told whose it is.
    void channel(DeatKnightMonster* monster)
    {
        auto beam = ElectricityEffect::create();
        beam->setMonster(monster);
        tiledMap->addChild(std::move(beam), monster->getPosition(), depth::kEffect);
        monster->setElectricityState(true);
    }

    /// Heal balls sent meanwhile, counted as they appear.
    int ballsSentIn(double seconds)
    {
        int sent = 0;
        std::size_t flying = support::findAll<XueQiu>(tiledMap).size();
        for (int i = 0; i < static_cast<int>(seconds * kStepsPerSecond); ++i) {
            step();
            const std::size_t now = support::findAll<XueQiu>(tiledMap).size();
            // Only a rise counts: from 2 to 3 flying adds one, from 3 to 2 adds nothing.
            sent += now > flying ? static_cast<int>(now - flying) : 0;
            flying = now;
        }
        return sent;
    }
};

TEST_F(MonsterEffectTest, aChannelSendsAHealBallEveryThirdOfASecondForSixSeconds)
{
    DeatKnightMonster* monster = knight();
    channel(monster);
    // Twenty balls in six seconds are one every 0.3 seconds. The extra half second would show a
    // ball sent too late.
    EXPECT_EQ(ballsSentIn(6.5), 20);
    EXPECT_EQ(support::find<ElectricityEffect>(tiledMap), nullptr);
    EXPECT_TRUE(monster->getElectricityState()) << "a channel run to its end leaves the flag";
}

TEST_F(MonsterEffectTest, aStrikeBreaksTheChannelInItsNextFrame)
{
    DeatKnightMonster* monster = knight();
    channel(monster);
    advance(1);
    // The request ends nothing by itself; it takes effect in the step that follows.
    monster->setInterrupt(true);
    step();
    EXPECT_EQ(support::find<ElectricityEffect>(tiledMap), nullptr);
    EXPECT_FALSE(monster->getElectricityState());
    EXPECT_EQ(ballsSentIn(1), 0);
}

TEST_F(MonsterEffectTest, aShieldLeavesItsMonsterVulnerableAfterFiveSeconds)
{
    Monster* monster = spawn(MONSTER_ARCHER);
    monster->setWudiState(true);
    auto shield = BossHudun::create();
    shield->setMonster(monster);
    layer->addChild(std::move(shield), monster->getPosition());
    // Checks at 4.9 and 5.1 seconds enclose the shield's end.
    advance(4.9);
    EXPECT_TRUE(monster->getWudiState());
    advance(0.2);
    EXPECT_FALSE(monster->getWudiState());
    EXPECT_EQ(support::find<BossHudun>(layer), nullptr);
}

TEST_F(MonsterEffectTest, aBlastHurtsTheHeroByTheAttackItStartedWith)
{
    Monster* monster = spawn(MONSTER_ARCHER);
    const float attack = monster->getAttackH();
    const float fullHp = heroHp();
    tiledMap->addChild(MonsterSkillEffect::createWith(monster), kHero, depth::kEffect);
    // Both changes come after the blast was made, so neither may alter its damage.
    monster->unitConf->attack = 1000;
    monster->setCurrentHp(0);
    ASSERT_TRUE(stepUntil([&] { return support::find<MonsterSkillEffect>(tiledMap) == nullptr; }, 10));
    EXPECT_FLOAT_EQ(heroHp(), fullHp - attack);
}
