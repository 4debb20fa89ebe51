#pragma once

#include "services/KeyedTable.h"

#include <array>

/// One set of drop chances.
struct DropRateUintConf {
    int id = 0;
    std::string name = {};
    int extra2 = 0;
    int extra3 = 0;
    int extra4 = 0;
    float noDropRate = 1;
    std::array<float, 8> itemRate = {}; ///< For the items from 30001 on.

    static DropRateUintConf read(const CsvRow& row)
    {
        return {
            .id = row.integer(0),
            .name = row.text(1, 64),
            .extra2 = row.integer(2),
            .extra3 = row.integer(3),
            .extra4 = row.integer(4),
            .noDropRate = row.real(5),
            .itemRate = {row.real(6), row.real(7), row.real(8), row.real(9), row.real(10), row.real(11), row.real(12),
                         row.real(13)},
        };
    }
};

/// The drop chances, by id. Read with the other tables; no rule looks at it.
class DropRateConf : public KeyedTable<DropRateUintConf> {
public:
    static constexpr auto kPath = "config/Drop.csv";
};
