/*
 * Finds the wave file of the selected level, reads it with checks on every row, and hands out the
 * rows of one wave. The order of the file is kept in `rows_`, on which `getWaveCount` depends,
 * since it looks at the last row only.
 */
#include "services/MonsterRefreshConf.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "services/CsvRow.h"
#include "services/PlayerDateCenter.h"

#include <map>

std::string MonsterRefreshConf::selectedPath()
{
    // The getter keeps the level within 1 to 20, so a damaged store still names a file in that
    // range.
    const int level = PlayerDateCenter::getInstance()->getCurrentSelectLevel();
    return platform::format("config/MonsterRefreshConfig_%d.csv", level);
}

bool MonsterRefreshConf::loadFromFile(const char* path)
{
    // Kept by wave number, because the rows of one wave need not stand together in the file.
    std::map<int, int> waveTotals;
    return CsvRow::forEach(path, kColumnsRead, [this, &waveTotals](const CsvRow& row) {
        const int wave = row.integer(0);
        if (wave < 1 || wave > kMaxWave) {
            // Each wave number up to the last is a wave of the battle, and a row below 1 would never come.
            platform::log::fatal(
                platform::format("%s: wave %d, where waves are numbered 1 to %d", row.where().c_str(), wave, kMaxWave));
        }
        const int count = row.integer(1);
        if (count < 0 || count > kMaxCount) {
            platform::log::fatal(platform::format("%s: a count of %d, where a row sends 0 to %d monsters",
                                                  row.where().c_str(), count, kMaxCount));
        }
        // Both at most the bound, so the sum cannot overflow.
        if (int& total = waveTotals[wave]; (total += count) > kMaxCount) {
            // Rows of 600 and 500 for one wave each pass the check above, but their total of 1100
            // ends the game here.
            platform::log::fatal(platform::format("%s: wave %d sends %d monsters, where a wave sends at most %d",
                                                  row.where().c_str(), wave, total, kMaxCount));
        }
        rows_.push_back({
            .wave = wave,
            .count = count,
            .monsterId = row.truncatedReal(2),
            .spawnInterval = row.real(3),
            .firstSpawnTime = row.real(4),
            .pathMode = row.integer(5),
            .firstPathId = row.integer(6),
            .lastPathId = row.integer(7),
            .moveType = row.integer(8),
            .strengthened = row.integer(9),
        });
    });
}

// The pointers lead into `rows_`, so they are good only until it grows or goes away. A wave
// without rows gives an empty list.
std::vector<const MonsterRefreshUintConf*> MonsterRefreshConf::getMonsterRefreshConfMap(int wave) const
{
    std::vector<const MonsterRefreshUintConf*> rows;
    for (const MonsterRefreshUintConf& row : rows_) {
        if (row.wave == wave) {
            rows.push_back(&row);
        }
    }
    return rows;
}
