#pragma once

#include "services/KeyedTable.h"

/// The name of a monster's art.
struct MonsterResourceUnitConfig {
    int id = 0;
    std::string resourceName = {};

    static MonsterResourceUnitConfig read(const CsvRow& row)
    {
        return {
            .id = row.integer(0),
            .resourceName = row.text(1, 64),
        };
    }
};

/// The monsters' art, by id. Read with the other tables; no rule looks at it.
class MonsterResourceConfig : public KeyedTable<MonsterResourceUnitConfig> {
public:
    static constexpr auto kPath = "config/MonsterResourceConfig.csv";
};
