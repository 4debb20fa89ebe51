#pragma once

#include <string>
#include <vector>

/// One entry of a wave: so many monsters of one kind, at these times, on these paths.
struct MonsterRefreshUintConf {
    int wave = 0;
    int count = 0;
    int monsterId = 0;
    float spawnInterval = 0;
    float firstSpawnTime = 0;
    int pathMode = 0;
    int firstPathId = 0;
    int lastPathId = 0;
    int moveType = 0;
    int strengthened = 0;
};

/// The waves of the selected level, in file order.
class MonsterRefreshConf {
public:
    /// The most monsters one row or one wave may send, far above any wave of the game: a count above it, or below 0,
    /// ends the game by file and line.
    static constexpr int kMaxCount = 1000;

    /// The highest wave number, far above any level of the game: the battle goes through every number up to its last.
    static constexpr int kMaxWave = 1000;

    /// Up to the move type: a row may end before its strengthened flag, and then sends ordinary monsters.
    static constexpr unsigned kColumnsRead = 9;

    static std::string selectedPath();

    bool loadFromFile(const char* path);

    std::vector<const MonsterRefreshUintConf*> getMonsterRefreshConfMap(int wave) const;

    /// The wave number of the last row.
    int getWaveCount() const { return rows_.empty() ? 0 : rows_.back().wave; }

private:
    std::vector<MonsterRefreshUintConf> rows_;
};
