#pragma once

#include "services/KeyedTable.h"

/// One kind of monster, as it is at level 1 of the normal mode.
struct MonsterUnitConf {
    int id = 0;
    std::string name = {};
    std::string text2 = {};
    int type = 0; ///< A `__MonstTpye__`.
    float attack = 0;
    float hp = 0;
    int moveSpeed = 0;        ///< Units a second.
    float attackInterval = 0; ///< Seconds.
    int coinDrop = 0;
    int attackSoundId = 0; ///< 0 for none.
    int dieSoundId = 0;    ///< 0 for none.
    int extra11 = 0;
    int extra12 = 0;
    int extra13 = 0;
    int extra14 = 0;
    int extra15 = 0;
    int extra16 = -1;
    float lightningHurtRatio = 1; ///< The share of its maximum hit points that a bolt takes.
    int extraInt = 1;

    /// Up to the lightning share, the last.
    static constexpr unsigned kColumnsRead = 18;

    /// One that cannot walk is logged: it creeps at a point a second.
    static MonsterUnitConf read(const CsvRow& row);
};

/// The monsters, by id.
class MonsterConf : public KeyedTable<MonsterUnitConf, MonsterUnitConf::kColumnsRead> {
public:
    static constexpr auto kPath = "config/MonsterConf.csv";

    MonsterUnitConf* getMonster(int id) { return find(id); }
};
