/*
 * Writes small CSV files and reads them through the table classes or through the GameData
 * registry, then checks the resulting rows. Cells are taken by position and converted, rows are
 * found by id or wave, and the registry keeps what it has read until it is rebuilt. Input the game
 * cannot do without must end the process with code 1 and a message naming the file, often with the
 * line. Those cases use EXPECT_EXIT, which runs its statement in a child process, so the test's
 * own state carries on unchanged.
 */
#include "screens/TaiTaiUpLayer.h"
#include "services/GameData.h"
#include "services/PlayerDateCenter.h"
#include "services/ResourceManager.h"
#include "tests/services/ServicesTest.h"

#include <climits>

using testing::ElementsAre;
using testing::Field;
using testing::Pointee;

namespace {

class ConfigTablesTest : public ServicesTest {
protected:
    // Matches one wave row by its wave and count. The table hands out pointers to its rows, hence
    // the Pointee around the fields.
    static auto waveEntry(int wave, int count)
    {
        return Pointee(AllOf(Field(&MonsterRefreshUintConf::wave, wave), Field(&MonsterRefreshUintConf::count, count)));
    }
};

TEST_F(ConfigTablesTest, MonsterRowsConvertTheirCellsAndTheFirstOfTwoIdsStays)
{
    // Longer than a name may be: 63 of the 70 characters are kept.
    const std::string longName(70, 'n');
    // The first row puts one odd value in each kind of cell: 250.9 hit points lose their fraction
    // and become 250, a sound id too large for an int stops at INT_MAX, and six empty cells stand
    // before the last column. The second row repeats the id with other values and must change
    // nothing.
    writeAsset("test/monsters.csv", "id,name,text,type,attack,hp,speed,interval,coins,attackSound,dieSound\r\n"
                                    "10001," +
                                        longName +
                                        ",t,3,12.5,250.9,80,1.5,4,99999999999,7,,,,,,,0.25\r\n"
                                        "10001,second,t,1,1,1,1,1,1,1,1,0,0,0,0,0,0,1\r\n"
                                        "\r\n");
    MonsterConf table;
    ASSERT_TRUE(table.loadFromFile("test/monsters.csv"));
    const MonsterUnitConf* monster = table.getMonster(10001);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->name, std::string(63, 'n'));
    EXPECT_EQ(monster->type, 3);
    EXPECT_FLOAT_EQ(monster->attack, 12.5f);
    EXPECT_FLOAT_EQ(monster->hp, 250);
    EXPECT_EQ(monster->moveSpeed, 80);
    EXPECT_FLOAT_EQ(monster->attackInterval, 1.5f);
    EXPECT_EQ(monster->coinDrop, 4);
    EXPECT_EQ(monster->attackSoundId, INT_MAX);
    EXPECT_EQ(monster->dieSoundId, 7);
    EXPECT_EQ(monster->extra16, 0) << "a loaded row takes the empty cell";
    EXPECT_FLOAT_EQ(monster->lightningHurtRatio, 0.25f);
    EXPECT_EQ(monster->extraInt, 1);
    // Read as a row, the blank line would have left a monster with the id 0.
    EXPECT_EQ(table.getMonster(0), nullptr) << "the blank line is no row";
    EXPECT_EQ(table.getMonster(10002), nullptr);
}

TEST_F(ConfigTablesTest, WavesKeepTheFileOrderAndCountByTheLastRow)
{
    // The rows run through waves 1, 1, 2, 3, 2. The id written as 10002.0 must still be read as a
    // whole number.
    writeAsset("test/waves.csv", "wave,count,monster,interval,first,mode,from,to,move,strong\r\n"
                                 "1,1,,,,,,,,\r\n1,2,,,,,,,,\r\n"
                                 "2,3,10002.0,1.5,4.25,1,2,5,3,1\r\n"
                                 "3,4,,,,,,,,\r\n2,5,,,,,,,,\r\n"
                                 "\r\n");
    MonsterRefreshConf table;
    ASSERT_TRUE(table.loadFromFile("test/waves.csv"));
    // The wave of the last row gives the count, so it is 2 although a row of wave 3 exists. The
    // blank line at the end does not count as a last row.
    EXPECT_EQ(table.getWaveCount(), 2);
    const auto second = table.getMonsterRefreshConfMap(2);
    // Both rows of wave 2 are found, in file order, even though a row of wave 3 lies between them.
    EXPECT_THAT(second, ElementsAre(waveEntry(2, 3), waveEntry(2, 5)));
    const MonsterRefreshUintConf& entry = *second.front();
    EXPECT_EQ(entry.monsterId, 10002);
    EXPECT_FLOAT_EQ(entry.spawnInterval, 1.5f);
    EXPECT_FLOAT_EQ(entry.firstSpawnTime, 4.25f);
    EXPECT_EQ(entry.pathMode, 1);
    EXPECT_EQ(entry.firstPathId, 2);
    EXPECT_EQ(entry.lastPathId, 5);
    EXPECT_EQ(entry.moveType, 3);
    EXPECT_EQ(entry.strengthened, 1);
    // A wave without rows gives an empty list.
    EXPECT_THAT(table.getMonsterRefreshConfMap(4), testing::IsEmpty());
}

TEST_F(ConfigTablesTest, TitanAllyAndUpgradeRowsTakeTheirColumns)
{
    // The spare cell of 7.9 goes into an int and is cut to 7.
    writeAsset("test/titans.csv", "id,name,attack,hp,price,cost,crit,spare\n90003,frost,20.5,300,800,12,0.15,7.9\n");
    writeAsset("test/allies.csv", "id,name,a,b,hpRatio,c,life\n10046,ally,1,2,0.3,4,12.5\n");
    // The quotes keep the comma inside the text; split there, the price would be looked for one
    // column too early.
    writeAsset("test/skills.csv", "id,name,text,price\n50003,friends,\"calls two, for a while\",12\n");
    PlayerConf titans;
    FriendPlayerConf allies;
    SkillConf skills;
    ASSERT_TRUE(titans.loadFromFile("test/titans.csv"));
    ASSERT_TRUE(allies.loadFromFile("test/allies.csv"));
    ASSERT_TRUE(skills.loadFromFile("test/skills.csv"));

    const PlayerUintConf& titan = *titans.getPlayerUintConf(90003);
    EXPECT_FLOAT_EQ(titan.attack, 20.5f);
    EXPECT_FLOAT_EQ(titan.hp, 300);
    EXPECT_EQ(titan.price, 800);
    EXPECT_EQ(titan.upgradeCost, 12);
    EXPECT_FLOAT_EQ(titan.critRate, 0.15f);
    EXPECT_EQ(titan.extra7, 7);
    // No column holds a level; a freshly loaded titan starts at 1.
    EXPECT_EQ(titan.level, 1);

    const FriendPlayerUintConf& ally = *allies.getUintConf(10046);
    EXPECT_FLOAT_EQ(ally.hpRatio, 0.3f);
    EXPECT_FLOAT_EQ(ally.lifeTime, 12.5f);

    const SkillUintConf& skill = *skills.getItemUintConf(SKILL_CALL_FRIEND);
    EXPECT_EQ(skill.text2, "calls two, for a while");
    EXPECT_EQ(skill.price, 12);
}

TEST_F(ConfigTablesTest, TheRegistryReadsEachTableOnceAndTheWavesOfTheSelectedLevel)
{
    const std::string header = "wave,count,monster,interval,first,mode,from,to,move\n";
    writeAsset("config/MonsterRefreshConfig_2.csv", header + "1,1,10002,1,1,1,0,0,1\n2,1,10002,1,1,1,0,0,1\n");
    writeAsset("config/MonsterRefreshConfig_3.csv",
               header + "1,1,10002,1,1,1,0,0,1\n2,1,10002,1,1,1,0,0,1\n3,1,10002,1,1,1,0,0,1\n");
    // The selected level picks the wave file, so it has to be saved before the tables are loaded.
    // The two files differ in their number of waves, which shows which one was read.
    PlayerDateCenter::getInstance()->saveCurrentSelectLevel(2);
    ResourceManager::getInstance()->laodConfig();
    GameData& data = *GameData::getInstance();
    EXPECT_EQ(data.getWaveCount(), 2);
    ASSERT_NE(data.getPlayerUintConfById(ROLE_GIANT), nullptr);
    // Marks the row in memory with a value the file does not hold. If the table were read again,
    // the mark would be gone.
    data.getPlayerUintConfById(ROLE_GIANT)->attack = -1;

    PlayerDateCenter::getInstance()->saveCurrentSelectLevel(3);
    // Loading a second time reports success but keeps the tables, so level 2's waves stay although
    // level 3 is now selected.
    EXPECT_TRUE(data.loadAllConf());
    EXPECT_EQ(data.getWaveCount(), 2) << "nothing is read again";
    EXPECT_FLOAT_EQ(data.getPlayerUintConfById(ROLE_GIANT)->attack, -1);

    ResourceManager::getInstance()->laodConfig();
    // The registry is asked for anew, as data was bound before the reload.
    EXPECT_EQ(GameData::getInstance()->getWaveCount(), 3);
    EXPECT_GT(GameData::getInstance()->getPlayerUintConfById(ROLE_GIANT)->attack, 0) << "the rows are read afresh";
}

TEST_F(ConfigTablesTest, ARebuiltRegistryStartsFromItsDefaults)
{
    GameData& data = *GameData::getInstance();
    data.loadAllConf();
    // Mode, level and wave index are all moved off their defaults, so that each check below can
    // tell a rebuilt registry from the old one.
    data.setGameMode(MODE_HELL);
    data.setCurrentLevel(7);
    data.addWaveIndex();
    GameData::destory();
    EXPECT_EQ(GameData::getInstance()->getGameMode(), MODE_NORMAL);
    EXPECT_EQ(GameData::getInstance()->getCurrentLevel(), 1);
    EXPECT_EQ(GameData::getInstance()->getWaveIndex(), 1);
    // Nothing is loaded by the rebuild itself, so a lookup gives null and the wave count is 0
    // until loadAllConf() runs.
    EXPECT_EQ(GameData::getInstance()->getMonsterUnitConfById(MONSTER_WEREWOLF), nullptr);
    EXPECT_EQ(GameData::getInstance()->getWaveCount(), 0);
}

TEST_F(ConfigTablesTest, ARowThatTheGameCannotDoWithoutEndsItByTheFilesName)
{
    // The table is well formed but holds only titan 90002, so loading succeeds and the gap shows
    // at the first lookup of 90001.
    writeAsset("config/Role.csv", "id,name,attack,hp,price,cost,crit\n90002,lava,18,120,3000,30,0\n");
    GameData& data = *GameData::getInstance();
    data.loadAllConf();
    // The plain getter answers a missing row with null, while requireTitan() ends the game over
    // the same row.
    EXPECT_EQ(data.getPlayerUintConfById(ROLE_GIANT), nullptr);
    EXPECT_EXIT(data.requireTitan(ROLE_GIANT), testing::ExitedWithCode(1), "config/Role.csv has no row 90001");
    EXPECT_EXIT(support::scene()->addChild(TaiTaiUpLayer::create()), testing::ExitedWithCode(1),
                "config/Role.csv has no row 90001")
        << "the titan screen shows and sells nothing without it";
    // The registry is destroyed inside the statement, so only the child process loses it. The new
    // one has read no table, which gives the message about reading the file instead of the one
    // about a missing row.
    EXPECT_EXIT(GameData::destory(); GameData::getInstance()->requireMonster(MONSTER_WEREWOLF),
                                     testing::ExitedWithCode(1), "cannot read config/MonsterConf.csv");
}

TEST_F(ConfigTablesTest, ARowCutShortInATableTheGameCannotDoWithoutEndsItByFileAndLine)
{
    const std::string monsterHeader =
        "id,name,text,type,attack,hp,speed,interval,coins,attackSound,dieSound,e11,e12,e13,"
        "e14,e15,e16,lightning\r\n";
    writeAsset("config/MonsterConf.csv", monsterHeader + "10001,wolf,t,1,5,100,80,1.5,4,0,0,0,0,0,0,0,0,1\r\n\r\n"
                                                         "10002,bat,t,1,5\r\n");
    EXPECT_EXIT(GameData::getInstance()->loadAllConf(), testing::ExitedWithCode(1),
                "config/MonsterConf.csv, line 4: 5 fields where the game reads 18");

    writeAsset("test/titans.csv", "id,name,attack,hp,price,cost,crit,spare\n90003,frost,20\n");
    EXPECT_EXIT(PlayerConf().loadFromFile("test/titans.csv"), testing::ExitedWithCode(1), "test/titans.csv, line 2");
    // The row stops before its seventh column, the life time, which an ally cannot go without.
    writeAsset("test/allies.csv", "id,name,a,b,hpRatio,c,life\n10046,ally,1,2,0.3\n");
    EXPECT_EXIT(FriendPlayerConf().loadFromFile("test/allies.csv"), testing::ExitedWithCode(1), "test/allies.csv");
    writeAsset("test/waves.csv", "wave,count,monster,interval,first,mode,from,to,move,strong\n1,2,10001\n");
    EXPECT_EXIT(MonsterRefreshConf().loadFromFile("test/waves.csv"), testing::ExitedWithCode(1), "test/waves.csv");
    // Nine fields are needed, up to the move type; the tenth, the strengthened flag, may be
    // absent. This row ends one field too early.
    writeAsset("test/waves.csv", "wave,count,monster,interval,first,mode,from,to,move,strong\n1,2,10001,1,1,1,0,0\n");
    EXPECT_EXIT(MonsterRefreshConf().loadFromFile("test/waves.csv"), testing::ExitedWithCode(1),
                "test/waves.csv, line 2: 8 fields where the game reads 9")
        << "without its move type";

    // Empty last fields and a quoted comma make no row short, and a table that nothing looks up is read on.
    writeAsset("test/full.csv", "id,name,attack,hp,price,cost,crit,spare\n90004,\"mech, the last\",72,140,6000,10,,\n");
    PlayerConf titans;
    ASSERT_TRUE(titans.loadFromFile("test/full.csv"));
    // Had the quoted comma split the name, the sixth field would be 6000 and not 10.
    EXPECT_EQ(titans.getPlayerUintConf(90004)->upgradeCost, 10);
    EXPECT_EQ(titans.getPlayerUintConf(90004)->name, "mech, the last");
    writeAsset("test/items.csv", "id,name,a,b,text,c\n30001,potion\n");
    // Two fields out of six are enough here, and the load still reports success.
    EXPECT_TRUE(ItemConfig().loadFromFile("test/items.csv"));
}

TEST_F(ConfigTablesTest, ARowMayEndBeforeTheColumnsThatReadAs0)
{
    // A titan's spare column is never read, and a wave row without its flag sends ordinary monsters.
    writeAsset("config/Role.csv", "id,name,attack,hp,price,upgradeCost,critRate,spare7\n"
                                  "90001,giant,20,300,0,36,0.12\n90002,lava,18,120,3000,30,0,5\n");
    // The row of wave 1 stops after nine fields and the one of wave 2 has the tenth, so an absent
    // flag and a set one are read from the same file.
    writeAsset("config/MonsterRefreshConfig_1.csv",
               "wave,count,monsterId,spawnInterval,firstSpawnTime,pathMode,firstPathId,lastPathId,moveType,"
               "strengthened\n1,3,10002,3.5,4.0,1,0,0,2\n2,5,10002,2.6,2.0,1,0,0,2,1\n");
    PlayerDateCenter::getInstance()->saveCurrentSelectLevel(1);
    GameData& data = *GameData::getInstance();
    ASSERT_TRUE(data.loadAllConf());
    EXPECT_FLOAT_EQ(data.requireTitan(ROLE_GIANT).critRate, 0.12f);
    // The giant's row ends after seven fields and reads 0 for the eighth, while the lava row
    // brings its own 5.
    EXPECT_EQ(data.requireTitan(ROLE_GIANT).extra7, 0);
    EXPECT_EQ(data.requireTitan(ROLE_LAVA).extra7, 5);
    EXPECT_THAT(data.getMonsterRefreshUintConfMap(1),
                ElementsAre(Pointee(AllOf(Field(&MonsterRefreshUintConf::moveType, 2),
                                          Field(&MonsterRefreshUintConf::strengthened, 0)))));
    EXPECT_EQ(data.getMonsterRefreshUintConfMap(2).front()->strengthened, 1);
}

TEST_F(ConfigTablesTest, AWaveOrRowOfMoreMonstersThanAnyWaveCouldHoldEndsTheGameByFileAndLine)
{
    // A count of 1000 is the highest a row may have, so this row loads and serves as the valid
    // start of the files below.
    const std::string rows = "wave,count,monster,interval,first,mode,from,to,move,strong\n1,1000,10002,0,0,1,0,0,1,0\n";
    writeAsset("test/waves.csv", rows);
    MonsterRefreshConf table;
    ASSERT_TRUE(table.loadFromFile("test/waves.csv"));
    EXPECT_EQ(table.getMonsterRefreshConfMap(1).front()->count, 1000);
    // 1001 is the first count refused, and negative ones are refused too. 99999999999 does not fit
    // an int, so the message cannot repeat it as written; the pattern therefore accepts any
    // number.
    for (const std::string count : {"1001", "100000", "2000000000", "99999999999", "-1", "-2147483648"}) {
        writeAsset("test/waves.csv", rows + "\n2," + count + ",10002,0,0,1,0,0,1,0\n");
        EXPECT_EXIT(MonsterRefreshConf().loadFromFile("test/waves.csv"), testing::ExitedWithCode(1),
                    "test/waves.csv, line 4: a count of -?[0-9]+, where a row sends 0 to 1000 monsters")
            << count;
    }
    // Wave numbers have limits of their own at both ends: 0 lies just below the first wave and
    // 1001 just above the last.
    for (const std::string wave : {"0", "-1", "1001", "2000000000"}) {
        writeAsset("test/waves.csv", rows + wave + ",1,10002,0,0,1,0,0,1,0\n");
        EXPECT_EXIT(MonsterRefreshConf().loadFromFile("test/waves.csv"), testing::ExitedWithCode(1),
                    "test/waves.csv, line 3: wave -?[0-9]+, where waves are numbered 1 to 1000")
            << wave;
    }
    // Rows of one wave add up; a crowd split over rows is as heavy as one row of it.
    const std::string half = "2,600,10002,0,0,1,0,0,1,0\n";
    writeAsset("test/waves.csv", rows + half + "3,600,10002,0,0,1,0,0,1,0\n" + half);
    EXPECT_EXIT(MonsterRefreshConf().loadFromFile("test/waves.csv"), testing::ExitedWithCode(1),
                "test/waves.csv, line 5: wave 2 sends 1200 monsters, where a wave sends at most 1000");
}

TEST_F(ConfigTablesTest, AMonsterThatCannotWalkIsLoggedByFileAndLine)
{
    writeAsset("test/monsters.csv", "id,name,text,type,attack,hp,speed,interval,coins,attackSound,dieSound,e11,e12,e13,"
                                    "e14,e15,e16,lightning\n"
                                    "10001,wolf,t,1,5,100,0,1.5,4,0,0,0,0,0,0,0,0,1\n"
                                    "10002,bat,t,1,5,100,1,1.5,4,0,0,0,0,0,0,0,0,1\n\n"
                                    "10003,imp,t,1,5,100,-40,1.5,4,0,0,0,0,0,0,0,0,1\n");
    MonsterConf table;
    // A speed like this does not stop the load; the monster is kept and a warning logged.
    ASSERT_TRUE(table.loadFromFile("test/monsters.csv"));
    // ElementsAre wants exactly these two warnings in this order, so the monster with a speed of 1
    // must not have caused one.
    EXPECT_THAT(takeWarnings(),
                ElementsAre("test/monsters.csv, line 2: monster 10001 has a speed of 0, so it creeps at 1 a second",
                            "test/monsters.csv, line 5: monster 10003 has a speed of -40, so it creeps at 1 a second"));
}

} // namespace
