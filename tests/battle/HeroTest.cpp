/*
 * Drives the hero through hurt, death, revive and low health by changing the party's hit points,
 * and watches his state, his bar, the warning and the notices sent. The party holds the hit points
 * and the hero shows them, so the two must be linked before a test begins. A hit changes his state
 * at once, while the bar and the warning follow on later steps, which is why tests step before
 * they read those.
 */
#include "battle/Player.h"
#include "interface/WarningTip.h"
#include "platform/draw/ProgressBar.h"
#include "services/GameData.h"
#include "services/Notifications.h"
#include "services/PlayerDateCenter.h"
#include "services/ResourceManager.h"
#include "services/UserDate.h"
#include "tests/battle/FieldTest.h"
#include "tests/support/Notices.h"

#include <climits>

using namespace platform;
using support::findAll;
using support::scene;

namespace {

/// The hero over a party of the first titan alone, with the scene as the battle layer.
class HeroTest : public FieldTest {
protected:
    HeroTest()
    {
        ResourceManager::getInstance()->loadAllResource();
        // Set before the hero exists, so that what he shows on the battle layer has a place to go.
        GameData::getInstance()->setBattleLayer(scene());
        party.init();
        hero = scene()->addChild(Player::createWithConf());
        party.setPlayer(hero);
    }

    float hpBarPercentage() const { return findAll<ProgressBar>(hero).front()->getPercentage(); }

    /// Leaves the party with this many hit points.
    void leave(float hp) { party.reducePlayerHp(party.getPlayerHp() - hp); }

    UserDate& party = *UserDate::getInstance();
    Player* hero = nullptr;
    support::Notices notices;
};

TEST_F(HeroTest, TheHitPointBarGoesFromGreenOverAmberToRedWhereTheWarningBegins)
{
    const float max = party.getPlayerMaxHp();
    // Lowers the party to a share of its maximum and lets one step pass so that the bar can take
    // its new colour. The calls below go downwards, from full health to 0.29.
    const auto tint = [&](float share) {
        leave(max * share);
        step();
        return findAll<ProgressBar>(hero).front()->getColor();
    };
    const Color healthy = tint(1);
    const Color waning = tint(0.45f);
    const Color stillNotLow = tint(0.3f);
    const Color low = tint(0.29f);
    EXPECT_GT(healthy.g, healthy.r);
    EXPECT_GT(waning.r, healthy.r);
    EXPECT_GT(waning.g, waning.b);
    // At exactly 0.3 the colour is still that of 0.45. The change comes below it, together with
    // the warning.
    EXPECT_EQ(stillNotLow, waning);
    EXPECT_GT(low.r, 2 * low.g) << "red, as the warning glows";
    EXPECT_EQ(findAll<WarningTip>().size(), 1u);
}

TEST_F(HeroTest, AHitDuringTheHurtDoesNotRestartItAndTheHeroStandsAgainAfterIt)
{
    step();
    party.reducePlayerHp(1);
    EXPECT_EQ(hero->getCurrState(), PLAYER_HURT);
    // A second hurt is refused while the first one lasts, so a row of quick hits cannot hold the
    // hero in it.
    EXPECT_FALSE(hero->changeState(PLAYER_HURT));
    ASSERT_TRUE(stepUntil([&] { return hero->getCurrState() == PLAYER_STAND; }, 5));
}

TEST_F(HeroTest, APotionThatLandsOnTheDeadHeroLeavesHimDeadUntilTheRevive)
{
    // These are references to running counts, so later checks see notices that arrive in the
    // meantime.
    const int& deaths = notices.count(notice::kHeroDied);
    const int& shields = notices.count(notice::kRaiseShield);
    leave(0.5f);
    step();
    EXPECT_EQ(hero->getCurrState(), PLAYER_DEAD) << "half a hit point counts as none";

    // The heal raises the hit points above zero, and the hit after it would normally cause a hurt.
    // Neither may bring the dead hero back, nor may a direct change to standing.
    party.addhp();
    party.reducePlayerHp(1);
    EXPECT_EQ(hero->getCurrState(), PLAYER_DEAD);
    EXPECT_FALSE(hero->changeState(PLAYER_STAND));
    ASSERT_TRUE(stepUntil([&] { return deaths == 1; }, 5)) << "the revive dialog is asked for";

    party.fuhuo();
    EXPECT_EQ(hero->getCurrState(), PLAYER_REVIVE);
    EXPECT_EQ(shields, 1);
    step();
    EXPECT_EQ(hpBarPercentage(), 100);

    // Shows that the revive also resets the death, so that the dialog can be asked for once more.
    leave(0);
    ASSERT_TRUE(stepUntil([&] { return deaths == 2; }, 5)) << "a second death asks again";
}

TEST_F(HeroTest, AReviveUnderARaisedShieldRaisesNoOther)
{
    const int& shields = notices.count(notice::kRaiseShield);
    leave(0);
    step();
    // Has to come before the revive, which looks at whether a shield is up before it asks for one.
    party.setHudunState(true);
    party.fuhuo();
    EXPECT_EQ(shields, 0);
}

TEST_F(HeroTest, ItWarnsOnceBelowThreeTenthsAndAgainOnlyAfterTheWarningHasPassed)
{
    const float max = party.getPlayerMaxHp();
    leave(max * 0.3f);
    step(3);
    EXPECT_TRUE(findAll<WarningTip>().empty()) << "exactly three tenths is not low";
    EXPECT_EQ(hpBarPercentage(), 30);

    // One hit point below the limit is enough for the warning, and three steps in a row must not
    // add a second.
    leave(max * 0.3f - 1);
    step(3);
    EXPECT_EQ(findAll<WarningTip>().size(), 1u);

    // The heal lifts the party back over the limit and the tip goes, which makes the next fall
    // count as a new one.
    party.addhp();
    step(3);
    EXPECT_TRUE(findAll<WarningTip>().empty());
    leave(max * 0.1f);
    step(3);
    EXPECT_EQ(findAll<WarningTip>().size(), 1u);
}

TEST_F(HeroTest, TitansAtTheHighestLevelMakeAPartyThatStandsAtFullHealthUntilItIsHit)
{
    for (const int titan : kRoleIds) {
        PlayerDateCenter::getInstance()->savePlayerRolePurchase(titan, true);
        // The largest value an int can hold. If it led to a broken sum of hit points, the hero
        // would not stand with a full bar.
        PlayerDateCenter::getInstance()->savePlayerRoleLevel(titan, INT_MAX);
    }
    UserDate::destory();
    ResourceManager::getInstance()->loadAllResource();
    GameData::getInstance()->setBattleLayer(scene());
    party.init();
    // The old hero was made for the earlier party, so a new one is made and linked before the
    // checks.
    hero->removeFromParent();
    hero = scene()->addChild(Player::createWithConf());
    party.setPlayer(hero);
    step(3);
    EXPECT_EQ(hero->getCurrState(), PLAYER_STAND);
    EXPECT_EQ(hpBarPercentage(), 100);
    EXPECT_TRUE(findAll<WarningTip>().empty());
    const Color tint = findAll<ProgressBar>(hero).front()->getColor();
    EXPECT_GT(tint.g, tint.r) << "green, as at full health";
}

} // namespace
