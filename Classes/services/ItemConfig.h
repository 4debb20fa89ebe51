#pragma once

#include "services/KeyedTable.h"

/// One kind of dropped item.
struct ItemUintConfig {
    int id = 0;
    std::string name = {};
    int extra2 = 0;
    float extra3 = 0;
    std::string text4 = {};
    int extra5 = 0;

    static ItemUintConfig read(const CsvRow& row)
    {
        return {
            .id = row.integer(0),
            .name = row.text(1, 64),
            .extra2 = row.integer(2),
            .extra3 = row.real(3),
            .text4 = row.text(4, 128),
            .extra5 = row.integer(5),
        };
    }
};

/// The items, by id. Read with the other tables; no rule looks at it.
class ItemConfig : public KeyedTable<ItemUintConfig> {
public:
    static constexpr auto kPath = "config/Prop.csv";
};
