#pragma once

#include "services/DropRateConf.h"
#include "services/FriendPlayerConf.h"
#include "services/Ids.h"
#include "services/ItemConfig.h"
#include "services/MapInfoConf.h"
#include "services/MonsterConf.h"
#include "services/MonsterRefreshConf.h"
#include "services/MonsterResourceConfig.h"
#include "services/PlayerConf.h"
#include "services/Singleton.h"
#include "services/SkillConf.h"

#include <optional>

namespace platform {
class Node;
class TileMap;
} // namespace platform

/// The configuration tables and the context of the running battle. The nodes are good only while that battle runs.
class GameData : public Singleton<GameData> {
public:
    /// Starts afresh; every row handed out before is gone.
    static void destory();

    /// Reads the tables that are not loaded yet, up to the first that fails.
    bool loadAllConf();

    platform::Node* getBattleLayer() const { return battleLayer_; }
    void setBattleLayer(platform::Node* layer) { battleLayer_ = layer; }
    platform::Node* getMonsterLayer() const { return monsterLayer_; }
    void setMonsterLayer(platform::Node* layer) { monsterLayer_ = layer; }
    platform::TileMap* getTiledMap() const { return tiledMap_; }
    void setTiledMap(platform::TileMap* map) { tiledMap_ = map; }
    int getGameMode() const { return gameMode_; }
    void setGameMode(int mode) { gameMode_ = mode; }
    int getCurrentLevel() const { return currentLevel_; }
    void setCurrentLevel(int level) { currentLevel_ = level; }
    int getWaveIndex() const { return waveIndex_; }
    void addWaveIndex() { ++waveIndex_; }
    int getWaveCount() const;

    /// Null for a row that is absent.
    MonsterUnitConf* getMonsterUnitConfById(int id);
    PlayerUintConf* getPlayerUintConfById(int id);
    FriendPlayerUintConf* getFriendPlayerUintCongById(int id);
    SkillUintConf* getSkillUintConfById(int id);
    std::vector<const MonsterRefreshUintConf*> getMonsterRefreshUintConfMap(int wave) const;

    /// For callers that cannot go on without the row: its absence ends the game with the name of the file.
    MonsterUnitConf& requireMonster(int id);
    PlayerUintConf& requireTitan(int id);
    FriendPlayerUintConf& requireAlly(int id);

private:
    template <class Table>
    bool load(std::optional<Table>& table, const std::string& path = Table::kPath);

    template <class Table, class Lookup>
    auto& require(std::optional<Table>& table, Lookup lookup, int id);

    platform::Node* battleLayer_ = nullptr;
    platform::Node* monsterLayer_ = nullptr;
    platform::TileMap* tiledMap_ = nullptr;
    int gameMode_ = MODE_NORMAL;
    int currentLevel_ = 1;
    int waveIndex_ = 1;

    std::optional<MonsterConf> monsters_;
    std::optional<MonsterResourceConfig> monsterResources_;
    std::optional<MonsterRefreshConf> waves_;
    std::optional<PlayerConf> titans_;
    std::optional<ItemConfig> items_;
    std::optional<DropRateConf> dropRates_;
    std::optional<FriendPlayerConf> allies_;
    std::optional<MapInfoConf> levels_;
    std::optional<SkillConf> skills_;
    std::string unreadableFile_; ///< The first table that could not be read, which left those after it unread.
};
