/*
 * Checks the battle party that UserDate assembles from the role table and the stored purchases and
 * levels. The fixture writes the table and the progress, loads the config and then calls init, and
 * the tests read attack, hit points, coins and skill states from the result. The party and the
 * table are linked: init grows a titan's figures in the table's own row, so a new battle needs the
 * config loaded again before init.
 */
#include "services/GameData.h"
#include "services/PlayerDateCenter.h"
#include "services/ResourceManager.h"
#include "services/UserDate.h"
#include "tests/services/ServicesTest.h"

#include <climits>

using testing::ElementsAre;
using testing::Field;
using testing::Pointee;

namespace {

class PartyTest : public ServicesTest {
protected:
    /// The titans of the table, of which the first and the third are owned, the third at stored level 3.
    void buildParty(std::string_view titans)
    {
        // The order counts: init reads both the loaded rows and the saved purchases and levels, so
        // it comes last. The first titan is not purchased here because it counts as owned by
        // default.
        writeAsset("config/Role.csv", std::string("id,name,attack,hp,price,cost,crit,spare\n").append(titans));
        progress.savePlayerRolePurchase(ROLE_FROST, true);
        progress.savePlayerRolePurchase(ROLE_MECH, true);
        progress.savePlayerRoleLevel(ROLE_FROST, 3);
        ResourceManager::getInstance()->laodConfig();
        party.init();
    }

    PlayerDateCenter& progress = *PlayerDateCenter::getInstance();
    UserDate& party = *UserDate::getInstance();
};

TEST_F(PartyTest, OwnedTitansJoinAtTheirEffectiveLevels)
{
    // The fourth titan is owned but has no row, and stays out.
    buildParty("90001,giant,100,200,0,50,0.1,0\n"
               "90002,lava,70,90,500,40,0.2,0\n"
               "90003,frost,100,200,800,50,0.25,0\n");
    // Matches through the pointer that the party holds, so a mismatch in one field fails the whole
    // titan.
    const auto titan = [](int id, float attack, float hp, int cost, int level) {
        return Pointee(AllOf(Field(&PlayerUintConf::id, id), Field(&PlayerUintConf::attack, attack),
                             Field(&PlayerUintConf::hp, hp), Field(&PlayerUintConf::upgradeCost, cost),
                             Field(&PlayerUintConf::level, level)));
    };
    // Frost is stored at level 3 but joins at 8, where its attack and hit points are 2.4 times the
    // row's (100 to 240, 200 to 480) and its upgrade cost goes from 50 to 225.
    EXPECT_THAT(party.getPurchaseRoleVec(),
                ElementsAre(titan(ROLE_GIANT, 100, 200, 50, 1), titan(ROLE_FROST, 240, 480, 225, 8)));
    // The titans share one pool of hit points: 200 + 480 = 680, and it starts full.
    EXPECT_FLOAT_EQ(party.getPlayerMaxHp(), 680);
    EXPECT_FLOAT_EQ(party.getPlayerHp(), 680);
    EXPECT_EQ(party.getCurrentRoleId(), ROLE_GIANT);
    EXPECT_FLOAT_EQ(GameData::getInstance()->getPlayerUintConfById(ROLE_FROST)->attack, 240) << "the row itself grew";

    // The boost doubles the attack, 240 to 480, and leaves the crit alone. A current titan that is
    // not in the party gives zero for both.
    const struct {
        int roleId;
        bool boosted;
        float attack;
        float crit;
    } strikes[] = {
        {ROLE_GIANT, false, 100, 0.1f},
        {ROLE_FROST, false, 240, 0.25f},
        {ROLE_FROST, true, 480, 0.25f},
        {ROLE_LAVA, false, 0, 0},
    };
    for (const auto& each : strikes) {
        party.setCurrentRoleId(each.roleId);
        party.setAttackAddState(each.boosted);
        EXPECT_FLOAT_EQ(party.getPlayerAttack(), each.attack) << each.roleId << (each.boosted ? " boosted" : "");
        EXPECT_FLOAT_EQ(party.getRoleCtrit(), each.crit) << each.roleId;
    }
    EXPECT_FLOAT_EQ(party.getHuotaitanAttack(), 0) << "not owned";
    // The loop left lava as the current titan, so this figure comes from the first titan whatever
    // the current one is.
    EXPECT_FLOAT_EQ(party.getFirstPlayerAttack(), 100);
}

TEST_F(PartyTest, HitPointsFallHealAndReviveWithinTheirRules)
{
    buildParty("90001,giant,10,52,0,0,0,0\n90003,frost,10,20,0,0,0,0\n");
    ASSERT_FLOAT_EQ(party.getPlayerMaxHp(), 100) << "52, and 20 grown to level 8";

    // A heal adds 20 here and stops at the maximum: 90 would become 110 but gives 100, while 50
    // gives 70.
    party.reducePlayerHp(10);
    party.addhp();
    EXPECT_FLOAT_EQ(party.getPlayerHp(), 100);
    party.reducePlayerHp(50);
    party.addhp();
    EXPECT_FLOAT_EQ(party.getPlayerHp(), 70);

    // While this state is on, damage is dropped entirely; once it is off, 73 from 70 leaves -3, so
    // hit points are not held at zero. The revival then restores the full 100.
    party.setHudunState(true);
    party.reducePlayerHp(1000);
    EXPECT_FLOAT_EQ(party.getPlayerHp(), 70);
    party.setHudunState(false);
    party.reducePlayerHp(73);
    EXPECT_FLOAT_EQ(party.getPlayerHp(), -3);
    party.fuhuo();
    EXPECT_FLOAT_EQ(party.getPlayerHp(), 100);

    // Despite its name setCoin adds to the purse, 7 + 7 = 14, and the sum stops at INT_MAX instead
    // of overflowing.
    party.setCoin(7);
    party.setCoin(7);
    EXPECT_EQ(party.getCoin(), 14);
    party.setCoin(INT_MAX);
    EXPECT_EQ(party.getCoin(), INT_MAX);
}

TEST_F(PartyTest, TheResetClearsTheLastBattleAndTheNextBattleReadsTheRowsAfresh)
{
    buildParty("90001,giant,100,200,0,50,0.1,0\n90003,frost,100,200,800,50,0.25,0\n");
    // These values all differ from what the reset leaves, so a field that it missed would show
    // below.
    party.setLV(4);
    party.setCoin(30);
    party.setCallFriendState(true);
    party.setLightningSkillState(true);
    party.setHudunState(true);
    party.setAttackAddState(true);
    party.setTrapImmune(true);
    party.setPowerSkillState(true);
    // The checks go on through the same party reference, so they rely on this call clearing the
    // object in place.
    UserDate::destory();
    EXPECT_FLOAT_EQ(party.getPlayerHp(), 0);
    EXPECT_EQ(party.getCoin(), 0);
    EXPECT_EQ(party.getLV(), 1);
    EXPECT_FALSE(party.getCallFriendState() || party.getLightningSkillState() || party.getHudunState() ||
                 party.getAttackAddState() || party.getTrapImmune() || party.getPowerSkillState());
    EXPECT_TRUE(party.getPurchaseRoleVec().empty());

    // The reload brings back frost's row with 200 hit points; growing the already grown 480 again
    // would push the maximum past 680.
    ResourceManager::getInstance()->laodConfig();
    party.init();
    EXPECT_FLOAT_EQ(party.getPlayerMaxHp(), 680) << "not grown twice";
}

TEST_F(PartyTest, WithoutTheFirstTitansRowTheBattleEndsByTheFilesName)
{
    // The exit happens in a child process, so neither it nor the party built there reaches the
    // other tests. The message must name the file and the absent row.
    EXPECT_EXIT(buildParty("90003,frost,100,200,800,50,0.25,0\n"), testing::ExitedWithCode(1),
                "config/Role.csv has no row 90001");
}

} // namespace
