#pragma once

#include "services/Ids.h"
#include "services/Singleton.h"

#include <functional>

/// The player's progress: the only class that touches the store. Every setter is on disk when it returns, unless it
/// is part of changes saved together.
class PlayerDateCenter : public Singleton<PlayerDateCenter> {
public:
    // Titans and upgrades
    bool getPlayerRolePurchaseById(int id) const;
    void savePlayerRolePurchase(int id, bool owned);
    int getPlayerRoleLevelById(int id) const;
    void savePlayerRoleLevel(int id, int level);
    /// At most the upgrade's highest level, whatever an edited store holds.
    int getSkillPurchaseById(int id) const;
    void saveSkillPurchaseById(int id, int level);
    int getBishaSkillCount() const;
    void saveBishaSkillCount(int charges);
    int getPowerSkillCount() const;
    void savePowerSkillCount(int charges);

    // Levels
    int getCurrentSelectLevel() const;
    void saveCurrentSelectLevel(int level);
    int getCurrentSelectMode() const;
    void saveCurrentSelectMode(int mode);
    bool getPassLevelByMode(int mode, int level) const;
    void savePassLevelByMode(int mode, int level, bool open);
    bool getFirstPassLevelByMode(int mode, int level) const;
    void saveFirstPassLevelByMode(int mode, int level, bool notWonYet);
    int getStarCountByMode(int mode, int level) const;
    void saveStarCountByMode(int mode, int level, int stars);
    int getStarByLand(int land) const;
    void saveStarByLand(int land, int stars);

    // Coins, stars and stamina
    int getJinbiCount() const;
    void saveJinbiCount(int coins);
    int getStarCount() const;
    void saveStarCount(int stars);
    int getTiliCount() const;
    void saveTiliCount(int points);
    bool getTiliWuxianState() const;
    void saveTiliWuxianState(bool unlimited);

    /// The second at which the running stamina refill began.
    long getSystemTime() const;
    void saveSystemTime(long seconds);

    // What is still to be shown
    bool getNewMonster(int id) const;
    void saveNewMonster(int id, bool notMetYet);
    bool getTutorial(int id) const;
    void saveTutorial(int id, bool stillToShow);

    // Days, counted from 0 on 1 January, with their gifts and quests
    int getCurrentDengluDay() const;
    void saveCurrentDengluDay(int day);
    int getLastDengluDay() const;
    void saveLastDengluDay(int day);
    int getDilyBonus() const;
    void saveDailyBonus(int daysClaimed);
    bool getDayliyLingquState() const;
    void saveDayliyLingquState(bool claimed);
    int getDaliyQuest(int type) const;
    void saveDaliyQuest(int type, int progress);
    bool getDaliyQuestAward(int type) const;
    void saveDaliyQuestAward(int type, bool claimed);
    bool getFirstGame() const;
    void saveFirstGame(bool first);

    /// Calendar days, as year x 10000 + month x 100 + day: the latest that the game has seen, and the one whose gift
    /// popup was last closed. Both read 0 in a store from before they were kept.
    int getDengluDate() const;
    void saveDengluDate(int date);
    int getDailyBonusDate() const;
    void saveDailyBonusDate(int date);

    // Settings
    bool getMusic() const;
    void saveMusic(bool on);
    bool getSound() const;
    void saveSound(bool on);

    /// Saves what the changes save in one go: after a kill at any moment, all of it is stored or none.
    void saveTogether(const std::function<void()>& changes);

    /// False where the store could not be opened for writing: what this run changes is lost at its end.
    bool isKept() const;

    // Read, add and save, stopping at the largest int
    void addJinbiCount(int coins);
    void addStarCount(int stars);
    void addTiliCount(int points);
    void addPlayerRoleLevel(int id);
    void addDaliyQuest(int type);
};
