#pragma once

#include "services/KeyedTable.h"

/// One titan: at level 1 in the file, at its effective level once it has joined a party.
struct PlayerUintConf {
    int id = 0;
    std::string name = {};
    float attack = 0;
    float hp = 0;
    int price = 0;
    int upgradeCost = 0; ///< The base of the level-up price.
    float critRate = 0;  ///< A fraction.
    int extra7 = 0;
    int level = 1;

    /// Up to the critical rate: a row may end before the spare column.
    static constexpr unsigned kColumnsRead = 7;

    static PlayerUintConf read(const CsvRow& row)
    {
        return {
            .id = row.integer(0),
            .name = row.text(1, 64),
            .attack = row.real(2),
            .hp = row.real(3),
            .price = row.integer(4),
            .upgradeCost = row.integer(5),
            .critRate = row.real(6),
            .extra7 = row.truncatedReal(7),
        };
    }
};

/// The titans, by id.
class PlayerConf : public KeyedTable<PlayerUintConf, PlayerUintConf::kColumnsRead> {
public:
    static constexpr auto kPath = "config/Role.csv";

    PlayerUintConf* getPlayerUintConf(int id) { return find(id); }
};
