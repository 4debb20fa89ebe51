/*
 * Fixes the numeric ids and limits that other code uses as table keys, store keys and loop bounds.
 * Where an enumerator has no value of its own it is one more than the one before, so inserting in
 * the middle renumbers the rest, and progress stored under the old numbers would then be read for
 * something else.
 */
#pragma once

#include <array>

// The numbers by which the tables, the maps and the stored progress know things.

enum GameMode { MODE_NORMAL = 1, MODE_DIFFICULT, MODE_HELL };

inline constexpr int kLandCount = 4;
inline constexpr int kLevelsPerLand = 5;
// 4 x 5 = 20, which is also the highest level that `getCurrentSelectLevel` returns.
inline constexpr int kLevelCount = kLandCount * kLevelsPerLand;

enum RoleId { ROLE_GIANT = 90001, ROLE_LAVA, ROLE_FROST, ROLE_MECH };

// The size follows from the list, but the list does not follow from the enum: a new role has to be
// entered in both.
inline constexpr std::array kRoleIds{ROLE_GIANT, ROLE_LAVA, ROLE_FROST, ROLE_MECH};

enum SkillId {
    SKILL_ENERGY_REGEN = 50001,
    SKILL_ENERGY_MAX,
    SKILL_CALL_FRIEND,
    SKILL_SHIELD,
    SKILL_LIGHTNING,
    SKILL_SHIRENHUA,
    SKILL_JINGLINGHUA,
    SKILL_GUANSHI,
    SKILL_XIAOYANJIANG,
};

/// The monsters that have a rule of their own in the code.
enum MonsterId {
    MONSTER_WEREWOLF = 10001,
    MONSTER_IMP,
    MONSTER_ARCHER,
    MONSTER_BRUTE,
    MONSTER_HEALER,
    MONSTER_STALKER,
    MONSTER_HEAL_CASTER,
    MONSTER_BOMBER,
    MONSTER_SPRINTER,
    MONSTER_POISONER,
    MONSTER_TURRET = 10041,
    MONSTER_MINION,
    MONSTER_DEATH_KNIGHT = 10051,
    MONSTER_RANGER,
    MONSTER_SUMMONER,
    MONSTER_DEMON,
    MONSTER_CHARGING_BOSS = 10081,
    MONSTER_PORTAL_BOSS,
};

inline constexpr int kAllyId = 10046;

enum TutorialId {
    TUTORIAL_LAND_SELECT = 1,
    TUTORIAL_ENTER_BATTLE,
    TUTORIAL_BATTLE_CONTROLS,
    TUTORIAL_TAP_ATTACK,
    TUTORIAL_SKILL_CALL_FRIEND,
    TUTORIAL_SKILL_SHIELD,
    TUTORIAL_SKILL_LIGHTNING,
    TUTORIAL_JINGLINGHUA,
    TUTORIAL_SHIRENHUA,
    TUTORIAL_GUANSHI,
    TUTORIAL_XIAOYANJIANG,
    TUTORIAL_ROLE_SELECT,
    TUTORIAL_TITAN_BUTTON,
    TUTORIAL_TITAN_UPGRADE,
    TUTORIAL_SKILL_BUTTON,
    TUTORIAL_SKILL_PURCHASE,
    TUTORIAL_MODE_SELECT,
};

// `login::seeToday` resets the quests by counting from the first value to the last, so the numbers
// must stay free of gaps.
enum QuestType {
    QUEST_BUY_STAMINA = 1,
    QUEST_UPGRADE_ROLE,
    QUEST_CLEAR_LEVEL,
    QUEST_LEARN_SKILL,
    QUEST_SHOP_PURCHASE,
};

// `saveDaliyQuest` stops the progress of the two types named here at these figures.
constexpr int questTarget(int type)
{
    switch (type) {
    case QUEST_UPGRADE_ROLE: return 3;
    case QUEST_CLEAR_LEVEL: return 5;
    default: return 1;
    }
}

inline constexpr int kBonusDayCount = 5;

/// A won level gives one to three stars.
inline constexpr int kMostLevelStars = 3;
