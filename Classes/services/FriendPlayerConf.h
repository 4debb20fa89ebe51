#pragma once

#include "services/KeyedTable.h"

/// A summoned ally. It fills in `hp` and `attack` itself, from the party.
struct FriendPlayerUintConf {
    int id = 0;
    std::string name = {};
    int extra2 = 0;
    float extra3 = 0;
    float hpRatio = 0;
    float extra5 = 0;
    float lifeTime = 0; ///< Seconds.
    float hp = 0;
    float attack = 0;

    /// Up to the lifetime, the last.
    static constexpr unsigned kColumnsRead = 7;

    static FriendPlayerUintConf read(const CsvRow& row)
    {
        return {
            .id = row.integer(0),
            .name = row.text(1, 64),
            .extra2 = row.integer(2),
            .extra3 = row.real(3),
            .hpRatio = row.real(4),
            .extra5 = row.real(5),
            .lifeTime = row.real(6),
        };
    }
};

/// The allies, by id.
class FriendPlayerConf : public KeyedTable<FriendPlayerUintConf, FriendPlayerUintConf::kColumnsRead> {
public:
    static constexpr auto kPath = "config/friendPlayerConfg.csv";

    FriendPlayerUintConf* getUintConf(int id) { return find(id); }
};
