/*
 * Turns a row of the upgrade table into a record that is found by its id.
 */
#pragma once

#include "services/KeyedTable.h"

/// One upgrade.
struct SkillUintConf {
    int id = 0;
    std::string name = {};
    std::string text2 = {};
    int price = 0; ///< Stars for its first level.

    static SkillUintConf read(const CsvRow& row)
    {
        // Columns are taken by position, counted from 0, so the order in the file has to match
        // these indices.
        return {
            .id = row.integer(0),
            .name = row.text(1, 128),
            .text2 = row.text(2, 256),
            .price = row.integer(3),
        };
    }
};

/// The upgrades, by id.
class SkillConf : public KeyedTable<SkillUintConf> {
public:
    static constexpr auto kPath = "config/skillconf.csv";

    SkillUintConf* getItemUintConf(int id) { return find(id); }
};
