/*
 * Checks how PlayerDateCenter turns stored keys into values the game can use, and back. Some tests
 * save and read through its methods, while others go beneath them to the store or its file, to pin
 * the key names and to plant values that the methods would not write. Together they fix the rules
 * for reading: defaults for absent keys, limits for figures out of range, and sums that stop at
 * INT_MAX.
 */
#include "services/PlayerDateCenter.h"
#include "services/TitanFormulas.h"
#include "tests/services/ServicesTest.h"

#include <climits>
#include <cstdint>
#include <functional>

namespace {

class StoredProgressTest : public ServicesTest {
protected:
    PlayerDateCenter& progress = *PlayerDateCenter::getInstance();
};

TEST_F(StoredProgressTest, AFreshInstallReadsTheDefaults)
{
    // The first titan is owned from the start, and the others have to be bought.
    EXPECT_TRUE(progress.getPlayerRolePurchaseById(ROLE_GIANT));
    EXPECT_FALSE(progress.getPlayerRolePurchaseById(ROLE_MECH));
    EXPECT_EQ(progress.getPlayerRoleLevelById(ROLE_FROST), 1);
    EXPECT_EQ(progress.getSkillPurchaseById(SKILL_LIGHTNING), 0);
    EXPECT_EQ(progress.getCurrentSelectLevel(), 1);
    EXPECT_EQ(progress.getCurrentSelectMode(), MODE_NORMAL);
    // Only the first level of the normal mode counts as passed; the same level of the next mode
    // does not.
    EXPECT_TRUE(progress.getPassLevelByMode(MODE_NORMAL, 1));
    EXPECT_FALSE(progress.getPassLevelByMode(MODE_NORMAL, 2));
    EXPECT_FALSE(progress.getPassLevelByMode(MODE_DIFFICULT, 1));
    // This flag defaults to true, unlike the pass flag above, even for the last level of the last
    // mode.
    EXPECT_TRUE(progress.getFirstPassLevelByMode(MODE_HELL, 20));
    EXPECT_EQ(progress.getStarCountByMode(MODE_NORMAL, 1), 0);
    EXPECT_EQ(progress.getJinbiCount(), 0);
    EXPECT_EQ(progress.getStarCount(), 0);
    EXPECT_EQ(progress.getStarByLand(2), 0);
    EXPECT_EQ(progress.getTiliCount(), 1);
    EXPECT_FALSE(progress.getTiliWuxianState());
    EXPECT_TRUE(progress.getNewMonster(MONSTER_WEREWOLF));
    EXPECT_EQ(progress.getSystemTime(), 0);
    EXPECT_TRUE(progress.getTutorial(TUTORIAL_MODE_SELECT));
    // The two day stamps have different defaults, 1 and 0, so on a fresh install they do not
    // match.
    EXPECT_EQ(progress.getCurrentDengluDay(), 1);
    EXPECT_EQ(progress.getLastDengluDay(), 0);
    EXPECT_EQ(progress.getDilyBonus(), 0);
    EXPECT_FALSE(progress.getDayliyLingquState());
    EXPECT_EQ(progress.getDaliyQuest(QUEST_CLEAR_LEVEL), 0);
    EXPECT_FALSE(progress.getDaliyQuestAward(QUEST_CLEAR_LEVEL));
    EXPECT_FALSE(progress.getFirstGame());
    EXPECT_TRUE(progress.getMusic());
    EXPECT_TRUE(progress.getSound());
    EXPECT_EQ(progress.getBishaSkillCount(), 2);
    EXPECT_EQ(progress.getPowerSkillCount(), 2);
}

TEST_F(StoredProgressTest, ValuesAreStoredUnderTheirKeys)
{
    // The keys must keep their exact spelling, or progress already on a device would no longer be
    // found. The tutorial id is padded to three digits, and mode comes before level: difficult
    // mode, level 4 is "passLeve_2_4".
    progress.saveTutorial(TUTORIAL_BATTLE_CONTROLS, false);
    progress.savePassLevelByMode(MODE_DIFFICULT, 4, true);
    progress.saveStarCountByMode(MODE_HELL, 12, 3);
    progress.savePlayerRoleLevel(ROLE_LAVA, 6);
    progress.saveSystemTime(-5);
    // The fallback is true, so false can only come from the stored value.
    EXPECT_FALSE(store().getBool("tutorial_003", true));
    EXPECT_TRUE(store().getBool("passLeve_2_4"));
    EXPECT_EQ(store().getInt("starCount_3_12"), 3);
    EXPECT_EQ(store().getInt("RoleId_90002_Level"), 6);
    // The time is kept as text, not as a number, and a negative one survives the round trip.
    EXPECT_EQ(store().getString("SystemTime:"), "-5");
    EXPECT_EQ(progress.getSystemTime(), -5);

    // Text that is not a number reads as 0, the same as on a fresh install.
    store().setString("SystemTime:", "soon");
    EXPECT_EQ(progress.getSystemTime(), 0);
}

TEST_F(StoredProgressTest, TheFirstTitanAndTheFirstLevelCannotBeTakenAway)
{
    progress.savePlayerRolePurchase(ROLE_GIANT, false);
    progress.savePassLevelByMode(MODE_NORMAL, 1, false);
    // The save does write false; it is the getter that overrides it for the first titan, so the
    // store and the getter disagree on purpose here.
    EXPECT_FALSE(store().getBool("RoleId_90001_Purchase", true));
    EXPECT_TRUE(progress.getPlayerRolePurchaseById(ROLE_GIANT));
    EXPECT_TRUE(progress.getPassLevelByMode(MODE_NORMAL, 1));
}

TEST_F(StoredProgressTest, QuestProgressStopsAtTheTargetsOfTheCountedQuests)
{
    // Upgrades stop at 3 and cleared levels at 5, so a saved 9 is stored as 5 while 4 stays 4. The
    // stamina quest has no such limit and keeps its 9.
    const struct {
        int type;
        int saved;
        int stored;
    } cases[] = {
        {QUEST_UPGRADE_ROLE, 7, 3}, {QUEST_CLEAR_LEVEL, 9, 5}, {QUEST_BUY_STAMINA, 9, 9}, {QUEST_CLEAR_LEVEL, 4, 4}};
    for (const auto& each : cases) {
        progress.saveDaliyQuest(each.type, each.saved);
        EXPECT_EQ(progress.getDaliyQuest(each.type), each.stored) << "type " << each.type << ", " << each.saved;
    }
}

TEST_F(StoredProgressTest, StoredNumbersThatTheGameCannotUseReadAsTheNearestItCan)
{
    using Getter = std::function<int()>;
    // Counts read as at least 0 and titan levels as at least 1. Stars stay within 0 to 3, the mode
    // within 1 to 3, the selected level within 1 to 20 and the daily bonus within 0 to 5. Figures
    // beyond int, such as 5,000,000,000, read as INT_MAX instead of wrapping round.
    const struct {
        const char* key;
        std::int64_t stored;
        int read;
        Getter getter;
    } cases[] = {
        {"JinbiCount_", 5'000'000'000, INT_MAX, [&] { return progress.getJinbiCount(); }},
        {"JinbiCount_", -5, 0, [&] { return progress.getJinbiCount(); }},
        {"StarCount_", -1, 0, [&] { return progress.getStarCount(); }},
        {"TiliCount", -1, 0, [&] { return progress.getTiliCount(); }},
        {"RoleId_90003_Level", 0, 1, [&] { return progress.getPlayerRoleLevelById(ROLE_FROST); }},
        {"RoleId_90003_Level", 9'000'000'000, INT_MAX, [&] { return progress.getPlayerRoleLevelById(ROLE_FROST); }},
        {"SkillId_50004_Level", -3, 0, [&] { return progress.getSkillPurchaseById(SKILL_SHIELD); }},
        {"BishaSkillCount", -2, 0, [&] { return progress.getBishaSkillCount(); }},
        {"PowerSkillCount", -2, 0, [&] { return progress.getPowerSkillCount(); }},
        {"starCount_2_7", 9, 3, [&] { return progress.getStarCountByMode(MODE_DIFFICULT, 7); }},
        {"starCount_2_7", -1, 0, [&] { return progress.getStarCountByMode(MODE_DIFFICULT, 7); }},
        {"Land_3_StarCount", -4, 0, [&] { return progress.getStarByLand(3); }},
        {"DaliyQuest_type1", -1, 0, [&] { return progress.getDaliyQuest(QUEST_BUY_STAMINA); }},
        {"CurrentSelect_Mode", 0, 1, [&] { return progress.getCurrentSelectMode(); }},
        {"CurrentSelect_Mode", 4, 3, [&] { return progress.getCurrentSelectMode(); }},
        {"CurrentSelect_Level", 0, 1, [&] { return progress.getCurrentSelectLevel(); }},
        {"CurrentSelect_Level", 21, 20, [&] { return progress.getCurrentSelectLevel(); }},
        {"CurrentSelect_Level", 20, 20, [&] { return progress.getCurrentSelectLevel(); }},
        {"DailyBonus", -1, 0, [&] { return progress.getDilyBonus(); }},
        {"DailyBonus", 6, 5, [&] { return progress.getDilyBonus(); }},
    };
    for (const auto& each : cases) {
        // Written straight to the file as 64 bits, past the methods that save an int. The getter
        // has to see it at once, so it cannot answer from a value remembered earlier.
        storeFile().write(each.key, each.stored);
        EXPECT_EQ(each.getter(), each.read) << each.key << " " << each.stored;
    }
}

TEST_F(StoredProgressTest, AFigureBeyondIntKeepsItsValueUntilItIsSpent)
{
    // More than INT_MAX, which is 2,147,483,647, so the getter can show only part of it.
    constexpr std::int64_t kHoard = 5'000'000'000;
    storeFile().write("JinbiCount_", kHoard);
    storeFile().write("TiliCount", kHoard);
    // Adding to such a figure leaves the file as it is: the sum is not stored, and the hoard is
    // not cut down to INT_MAX.
    progress.addJinbiCount(500);
    progress.addTiliCount(1);
    EXPECT_EQ(storeFile().read("JinbiCount_"), platform::Database::Value(kHoard));
    EXPECT_EQ(storeFile().read("TiliCount"), platform::Database::Value(kHoard));

    // Spending starts from the value the getter shows, so the part above INT_MAX is gone once the
    // new balance is saved.
    progress.saveJinbiCount(progress.getJinbiCount() - 300);
    EXPECT_EQ(progress.getJinbiCount(), INT_MAX - 300);
}

TEST_F(StoredProgressTest, SumsStopAtTheLargestInt)
{
    // INT_MAX - 3 plus 10 would overflow an int, which is undefined in C++; the sum stops at the
    // top instead.
    progress.saveJinbiCount(INT_MAX - 3);
    progress.addJinbiCount(10);
    progress.saveStarCount(INT_MAX);
    progress.addStarCount(1);
    progress.saveTiliCount(INT_MAX);
    progress.addTiliCount(2);
    progress.savePlayerRoleLevel(ROLE_GIANT, INT_MAX);
    progress.addPlayerRoleLevel(ROLE_GIANT);
    EXPECT_EQ(progress.getJinbiCount(), INT_MAX);
    EXPECT_EQ(progress.getStarCount(), INT_MAX);
    EXPECT_EQ(progress.getTiliCount(), INT_MAX);
    EXPECT_EQ(progress.getPlayerRoleLevelById(ROLE_GIANT), INT_MAX);

    // A negative amount is accepted and subtracts: INT_MAX less INT_MAX leaves 0.
    progress.addJinbiCount(-INT_MAX);
    EXPECT_EQ(progress.getJinbiCount(), 0);

    EXPECT_EQ(titan::levelUpPrice(50, titan::effectiveLevel(ROLE_MECH)), 725) << "stored at 1, it fights at 16";
    // The first titan is stored at INT_MAX by now, so neither its effective level nor the price
    // worked out from it may overflow.
    EXPECT_EQ(titan::levelUpPrice(1000, titan::effectiveLevel(ROLE_GIANT)), INT_MAX);
}

TEST_F(StoredProgressTest, ARestartKeepsTheProgress)
{
    // These values all differ from the defaults, so a lost key could not pass as a kept one.
    progress.saveJinbiCount(1234);
    progress.savePlayerRolePurchase(ROLE_FROST, true);
    progress.saveTutorial(TUTORIAL_TAP_ATTACK, false);
    progress.saveMusic(false);
    restart();
    // Fetched after the restart, because the fixture's reference was taken from the run before it.
    PlayerDateCenter& again = *PlayerDateCenter::getInstance();
    EXPECT_EQ(again.getJinbiCount(), 1234);
    EXPECT_TRUE(again.getPlayerRolePurchaseById(ROLE_FROST));
    EXPECT_FALSE(again.getTutorial(TUTORIAL_TAP_ATTACK));
    EXPECT_FALSE(again.getMusic());
}

} // namespace
