#pragma once

#include "services/KeyedTable.h"

/// One level.
struct MapInfoUintConf {
    int level = 1;
    int extra1 = 1;
    int extra2 = 1;
    std::string text3 = {};
    std::string text4 = {};

    static MapInfoUintConf read(const CsvRow& row)
    {
        return {
            .level = row.integer(0),
            .extra1 = row.integer(1),
            .extra2 = row.integer(2),
            .text3 = row.text(3, 128),
            .text4 = row.text(4, 256),
        };
    }
};

/// The levels, by number. Read with the other tables; no rule looks at it.
class MapInfoConf : public KeyedTable<MapInfoUintConf> {
public:
    static constexpr auto kPath = "config/map.csv";
};
