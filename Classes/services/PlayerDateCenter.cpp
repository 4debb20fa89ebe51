/*
 * Reads and writes the player's progress, one store key for each value. Nothing is cached here:
 * every getter asks the store of the current stage and names the value to use when the key is
 * absent. Most numeric getters also clamp what they read, while the setters, apart from the quest
 * progress, write what they are given, so a bad value is corrected on reading and not on saving.
 * The `add` methods read through the clamping getter, add without overflow and save through the
 * matching setter.
 */
#include "services/PlayerDateCenter.h"

#include "platform/core/Format.h"
#include "platform/scene/Stage.h"
#include "platform/store/Store.h"
#include "services/Numbers.h"
#include "services/SkillLevels.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace platform;

namespace {

// These names are the format of existing stores. If one is changed, spelling included, the value
// saved under the old name is no longer found and the getter falls back to its default. Where a
// key has two numbers, the mode comes first and the level second.
constexpr char kRoleOwnedKey[] = "RoleId_%d_Purchase";
constexpr char kRoleLevelKey[] = "RoleId_%d_Level";
constexpr char kSkillLevelKey[] = "SkillId_%d_Level";
constexpr char kBishaChargesKey[] = "BishaSkillCount";
constexpr char kPowerChargesKey[] = "PowerSkillCount";
constexpr char kSelectedLevelKey[] = "CurrentSelect_Level";
constexpr char kSelectedModeKey[] = "CurrentSelect_Mode";
constexpr char kLevelOpenKey[] = "passLeve_%d_%d";
constexpr char kLevelNotWonKey[] = "passLeveFirst_%d_%d";
constexpr char kLevelStarsKey[] = "starCount_%d_%d";
constexpr char kLandStarsKey[] = "Land_%d_StarCount";
constexpr char kCoinsKey[] = "JinbiCount_";
constexpr char kStarsKey[] = "StarCount_";
constexpr char kStaminaKey[] = "TiliCount";
constexpr char kStaminaUnlimitedKey[] = "TiliWuxianState";
constexpr char kRefillTimeKey[] = "SystemTime:";
constexpr char kNewMonsterKey[] = "newMonster_%d";
constexpr char kTutorialKey[] = "tutorial_%03d";
constexpr char kLaunchDayKey[] = "CurrentDengluDay";
constexpr char kLastDayKey[] = "LastDengluDay";
constexpr char kBonusDaysKey[] = "DailyBonus";
constexpr char kBonusClaimedKey[] = "DayliyLingquState";
constexpr char kQuestProgressKey[] = "DaliyQuest_type%d";
constexpr char kQuestClaimedKey[] = "DaliyQuestAward_type%d";
constexpr char kSeenDateKey[] = "DengluDate";
constexpr char kBonusDateKey[] = "DailyBonusDate";
constexpr char kFirstGameKey[] = "FirestGame";
constexpr char kMusicKey[] = "Music";
constexpr char kSoundKey[] = "Sound";

Store& store()
{
    return stage().store();
}

/// A stored value that the game cannot use, edited or left by an older copy, reads as the nearest one it can.
int readWithin(std::string_view key, int fallback, int lowest, int highest = INT_MAX)
{
    // The fallback is clamped as well, so it should lie within the bounds to come back unchanged.
    return std::clamp(store().getInt(key, fallback), lowest, highest);
}

} // namespace

bool PlayerDateCenter::getPlayerRolePurchaseById(int id) const
{
    // The giant is owned whatever the store says, so a new player has one role without any
    // purchase being saved.
    return id == ROLE_GIANT || store().getBool(format(kRoleOwnedKey, id), false);
}

void PlayerDateCenter::savePlayerRolePurchase(int id, bool owned)
{
    store().setBool(format(kRoleOwnedKey, id), owned);
}

int PlayerDateCenter::getPlayerRoleLevelById(int id) const
{
    // A stored 0 or -3 reads as level 1. There is no upper bound here.
    return readWithin(format(kRoleLevelKey, id), 1, 1);
}

void PlayerDateCenter::savePlayerRoleLevel(int id, int level)
{
    store().setInt(format(kRoleLevelKey, id), level);
}

int PlayerDateCenter::getSkillPurchaseById(int id) const
{
    // The upper bound is asked of `SkillLevels` for each skill, so a stored level above the
    // highest reads as the highest. With nothing stored the level is 0.
    return readWithin(format(kSkillLevelKey, id), 0, 0, SkillLevels::getInstance()->highest(id));
}

void PlayerDateCenter::saveSkillPurchaseById(int id, int level)
{
    store().setInt(format(kSkillLevelKey, id), level);
}

int PlayerDateCenter::getBishaSkillCount() const
{
    // Two charges when nothing is stored, but a negative figure in the store reads as 0, not as 2.
    return readWithin(kBishaChargesKey, 2, 0);
}

void PlayerDateCenter::saveBishaSkillCount(int charges)
{
    store().setInt(kBishaChargesKey, charges);
}

int PlayerDateCenter::getPowerSkillCount() const
{
    return readWithin(kPowerChargesKey, 2, 0);
}

void PlayerDateCenter::savePowerSkillCount(int charges)
{
    store().setInt(kPowerChargesKey, charges);
}

int PlayerDateCenter::getCurrentSelectLevel() const
{
    // A stored 25 reads as 20. `MonsterRefreshConf::selectedPath` puts this number straight into a
    // file name, so the bounds matter there.
    return readWithin(kSelectedLevelKey, 1, 1, kLevelCount);
}

void PlayerDateCenter::saveCurrentSelectLevel(int level)
{
    store().setInt(kSelectedLevelKey, level);
}

int PlayerDateCenter::getCurrentSelectMode() const
{
    // The modes run from 1 to 3 without a gap, which lets a plain clamp turn a stored 7 into
    // `MODE_HELL`.
    return readWithin(kSelectedModeKey, MODE_NORMAL, MODE_NORMAL, MODE_HELL);
}

void PlayerDateCenter::saveCurrentSelectMode(int mode)
{
    store().setInt(kSelectedModeKey, mode);
}

bool PlayerDateCenter::getPassLevelByMode(int mode, int level) const
{
    // Only the first level of the normal mode is open without a flag. Level 1 of the other modes
    // needs its own flag like any other level.
    return (mode == MODE_NORMAL && level == 1) || store().getBool(format(kLevelOpenKey, mode, level), false);
}

void PlayerDateCenter::savePassLevelByMode(int mode, int level, bool open)
{
    store().setBool(format(kLevelOpenKey, mode, level), open);
}

bool PlayerDateCenter::getFirstPassLevelByMode(int mode, int level) const
{
    // The flag says "not won yet", so an absent key means true and winning has to store false.
    return store().getBool(format(kLevelNotWonKey, mode, level), true);
}

void PlayerDateCenter::saveFirstPassLevelByMode(int mode, int level, bool notWonYet)
{
    store().setBool(format(kLevelNotWonKey, mode, level), notWonYet);
}

int PlayerDateCenter::getStarCountByMode(int mode, int level) const
{
    return readWithin(format(kLevelStarsKey, mode, level), 0, 0, kMostLevelStars);
}

void PlayerDateCenter::saveStarCountByMode(int mode, int level, int stars)
{
    store().setInt(format(kLevelStarsKey, mode, level), stars);
}

int PlayerDateCenter::getStarByLand(int land) const
{
    // This total is stored apart from the stars of the single levels, and nothing here keeps the
    // two in step.
    return readWithin(format(kLandStarsKey, land), 0, 0);
}

void PlayerDateCenter::saveStarByLand(int land, int stars)
{
    store().setInt(format(kLandStarsKey, land), stars);
}

int PlayerDateCenter::getJinbiCount() const
{
    return readWithin(kCoinsKey, 0, 0);
}

void PlayerDateCenter::saveJinbiCount(int coins)
{
    store().setInt(kCoinsKey, coins);
}

int PlayerDateCenter::getStarCount() const
{
    return readWithin(kStarsKey, 0, 0);
}

void PlayerDateCenter::saveStarCount(int stars)
{
    store().setInt(kStarsKey, stars);
}

int PlayerDateCenter::getTiliCount() const
{
    // A new store starts with 1 point, while a stored 0 stays 0, so having spent everything
    // differs from having no entry.
    return readWithin(kStaminaKey, 1, 0);
}

void PlayerDateCenter::saveTiliCount(int points)
{
    store().setInt(kStaminaKey, points);
}

bool PlayerDateCenter::getTiliWuxianState() const
{
    return store().getBool(kStaminaUnlimitedKey, false);
}

void PlayerDateCenter::saveTiliWuxianState(bool unlimited)
{
    store().setBool(kStaminaUnlimitedKey, unlimited);
}

long PlayerDateCenter::getSystemTime() const
{
    // Kept as digits; a tool may have written the time as a number instead.
    const std::string asNumber = std::to_string(store().getInt(kRefillTimeKey, 0));
    // The number serves as the fallback for the text. With neither stored, the text is "0" and so
    // is the result; text without leading digits gives 0 too.
    return std::strtol(store().getString(kRefillTimeKey, asNumber).c_str(), nullptr, 10);
}

void PlayerDateCenter::saveSystemTime(long seconds)
{
    // Written as text because `setInt` takes an int, which can be narrower than a long.
    store().setString(kRefillTimeKey, format("%ld", seconds));
}

bool PlayerDateCenter::getNewMonster(int id) const
{
    return store().getBool(format(kNewMonsterKey, id), true);
}

void PlayerDateCenter::saveNewMonster(int id, bool notMetYet)
{
    store().setBool(format(kNewMonsterKey, id), notMetYet);
}

bool PlayerDateCenter::getTutorial(int id) const
{
    // True until false is saved, so each tutorial starts as still to show. The id is padded to
    // three digits: 4 gives `tutorial_004`.
    return store().getBool(format(kTutorialKey, id), true);
}

void PlayerDateCenter::saveTutorial(int id, bool stillToShow)
{
    store().setBool(format(kTutorialKey, id), stillToShow);
}

int PlayerDateCenter::getCurrentDengluDay() const
{
    // Not clamped here; `login::seeToday` brings the day of the year into 0 to 365 itself.
    return store().getInt(kLaunchDayKey, 1);
}

void PlayerDateCenter::saveCurrentDengluDay(int day)
{
    store().setInt(kLaunchDayKey, day);
}

int PlayerDateCenter::getLastDengluDay() const
{
    // The default of 0 differs from the launch day's default of 1 on purpose of comparison:
    // `login::seeToday` takes equal days as a closed round, and an empty store must not look like
    // one.
    return store().getInt(kLastDayKey, 0);
}

void PlayerDateCenter::saveLastDengluDay(int day)
{
    store().setInt(kLastDayKey, day);
}

int PlayerDateCenter::getDilyBonus() const
{
    return readWithin(kBonusDaysKey, 0, 0, kBonusDayCount);
}

void PlayerDateCenter::saveDailyBonus(int daysClaimed)
{
    store().setInt(kBonusDaysKey, daysClaimed);
}

bool PlayerDateCenter::getDayliyLingquState() const
{
    return store().getBool(kBonusClaimedKey, false);
}

void PlayerDateCenter::saveDayliyLingquState(bool claimed)
{
    store().setBool(kBonusClaimedKey, claimed);
}

int PlayerDateCenter::getDaliyQuest(int type) const
{
    return readWithin(format(kQuestProgressKey, type), 0, 0);
}

void PlayerDateCenter::saveDaliyQuest(int type, int progress)
{
    // Only these two types stop at their target. A sixth cleared level is stored as 5, while a
    // third stamina purchase is stored as 3 although its target is 1.
    const bool capped = type == QUEST_UPGRADE_ROLE || type == QUEST_CLEAR_LEVEL;
    store().setInt(format(kQuestProgressKey, type), capped ? std::min(progress, questTarget(type)) : progress);
}

bool PlayerDateCenter::getDaliyQuestAward(int type) const
{
    return store().getBool(format(kQuestClaimedKey, type), false);
}

void PlayerDateCenter::saveDaliyQuestAward(int type, bool claimed)
{
    store().setBool(format(kQuestClaimedKey, type), claimed);
}

bool PlayerDateCenter::getFirstGame() const
{
    return store().getBool(kFirstGameKey, false);
}

void PlayerDateCenter::saveFirstGame(bool first)
{
    store().setBool(kFirstGameKey, first);
}

int PlayerDateCenter::getDengluDate() const
{
    // 0 means that no full date was ever saved, which makes `login::seeToday` work one out from
    // the older day numbers.
    return store().getInt(kSeenDateKey, 0);
}

void PlayerDateCenter::saveDengluDate(int date)
{
    store().setInt(kSeenDateKey, date);
}

int PlayerDateCenter::getDailyBonusDate() const
{
    // The default of 0 is below every real date, so `login::isBonusRoundOpen` answers true once a
    // day has been seen and no gift date is stored.
    return store().getInt(kBonusDateKey, 0);
}

void PlayerDateCenter::saveDailyBonusDate(int date)
{
    store().setInt(kBonusDateKey, date);
}

bool PlayerDateCenter::getMusic() const
{
    return store().getBool(kMusicKey, true);
}

void PlayerDateCenter::saveMusic(bool on)
{
    store().setBool(kMusicKey, on);
}

bool PlayerDateCenter::getSound() const
{
    return store().getBool(kSoundKey, true);
}

void PlayerDateCenter::saveSound(bool on)
{
    store().setBool(kSoundKey, on);
}

void PlayerDateCenter::saveTogether(const std::function<void()>& changes)
{
    // `login::seeToday` returns a flag that its callback sets, so the changes must have run by the
    // time this call returns.
    store().together(changes);
}

bool PlayerDateCenter::isKept() const
{
    return store().savesProgress();
}

void PlayerDateCenter::addJinbiCount(int coins)
{
    // A negative amount takes coins away. The sum is not held at 0 when saved: 30 coins and -50
    // store -20, which `getJinbiCount` then reads as 0.
    saveJinbiCount(clampedSum(getJinbiCount(), coins));
}

void PlayerDateCenter::addStarCount(int stars)
{
    saveStarCount(clampedSum(getStarCount(), stars));
}

void PlayerDateCenter::addTiliCount(int points)
{
    // The unlimited state is not consulted here, so the points change even while it is on.
    saveTiliCount(clampedSum(getTiliCount(), points));
}

void PlayerDateCenter::addPlayerRoleLevel(int id)
{
    // A role with no stored level counts as level 1, so its first upgrade saves 2.
    savePlayerRoleLevel(id, clampedSum(getPlayerRoleLevelById(id), 1));
}

void PlayerDateCenter::addDaliyQuest(int type)
{
    // Saving through `saveDaliyQuest` applies the cap, so a capped quest that has reached its
    // target stays there.
    saveDaliyQuest(type, clampedSum(getDaliyQuest(type), 1));
}
