#pragma once

#include "battle/MonsterContainer.h"
#include "enemies/Monster.h"
#include "platform/tilemap/TileMap.h"
#include "services/GameData.h"
#include "services/Ids.h"
#include "services/PlayerDateCenter.h"
#include "services/SceneManager.h"
#include "tests/battle/FieldTest.h"
#include "tests/battle/TestMap.h"
#include "tests/support/Notices.h"

#include <functional>
#include <string>
#include <vector>

/// A real battle, entered as the world map enters one, on a small map and waves of the test's own, with every
/// tutorial done and the monsters already met unless a test says otherwise.
class BattleTest : public FieldTest {
public:
    /// One spawn row: wave, count, monster, interval, first time, path mode, first and last path, move type, strength.
    static std::string row(int wave, int count, int monster, float interval, float first, int pathMode = 1,
                           int firstPath = 0, int lastPath = 0, int moveType = 1, int strengthened = 0)
    {
        using testmap::number;
        return std::to_string(wave) + "," + std::to_string(count) + "," + std::to_string(monster) + "," +
               number(interval) + "," + number(first) + "," + std::to_string(pathMode) + "," +
               std::to_string(firstPath) + "," + std::to_string(lastPath) + "," + std::to_string(moveType) + "," +
               std::to_string(strengthened) + "\n";
    }

protected:
    static constexpr int kLevel = 3;

    /// A road from the left edge to the hero for each start given, and the hero's spots.
    static std::string fieldWithRoads(const std::vector<platform::Vec2>& starts, const std::string& more = "")
    {
        using namespace testmap;
        std::string groups;
        for (std::size_t i = 0; i < starts.size(); ++i) {
            groups +=
                group("path" + std::to_string(i), point(starts[i].x, starts[i].y) + point(500, 400) + point(640, 330));
        }
        return mapOf(groups + group("PlayerPos", point(704, 300)) + group("danLeft", point(640, 300)) +
                     group("danRight", point(770, 300)) + more);
    }

    void enter(const std::string& waves, const std::string& map = fieldWithRoads({{0, 400}}), int mode = MODE_NORMAL)
    {
        writeAsset("map/map_" + std::to_string(kLevel) + ".tmx", map);
        writeAsset("config/MonsterRefreshConfig_" + std::to_string(kLevel) + ".csv",
                   "wave,count,monsterId,spawnInterval,firstSpawnTime,pathMode,firstPathId,lastPathId,moveType,"
                   "strengthened\n" +
                       waves);
        enterLevel(kLevel, mode);
    }

    /// With the level's own map and waves.
    void enterLevel(int level, int mode = MODE_NORMAL)
    {
        PlayerDateCenter* progress = PlayerDateCenter::getInstance();
        progress->saveCurrentSelectLevel(level);
        progress->saveCurrentSelectMode(mode);
        for (int tutorial = TUTORIAL_LAND_SELECT; tutorial <= TUTORIAL_MODE_SELECT; ++tutorial) {
            progress->saveTutorial(tutorial, tutorial == TUTORIAL_BATTLE_CONTROLS && showControls);
        }
        for (int id = MONSTER_WEREWOLF; id <= MONSTER_PORTAL_BOSS; ++id) {
            progress->saveNewMonster(id, false);
        }
        for (const int id : unmet) {
            progress->saveNewMonster(id, true);
        }
        SceneManager::getInstance()->replaceScene(SCENE_BATTLE);
    }

    static MonsterContainer& registry() { return *MonsterContainer::getInstance(); }
    static int liveMonsters() { return registry().getMonsterCount(); }

    /// Steps for so long, and answers the seconds at which the live count rose, once for each monster.
    std::vector<double> arrivals(double seconds)
    {
        std::vector<double> times;
        int count = liveMonsters();
        for (int i = 1; i <= static_cast<int>(seconds * kStepsPerSecond); ++i) {
            step();
            for (; count < liveMonsters(); ++count) {
                times.push_back(static_cast<double>(i) / kStepsPerSecond);
            }
            count = liveMonsters();
        }
        return times;
    }

    /// The payloads of the notices of one name from now on.
    const std::vector<std::string>& heard(std::string_view notification) { return notices.heard(notification); }

    bool showControls = false;
    std::vector<int> unmet;

private:
    support::Notices notices;
};
