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

    static MonsterUnitConf read(const CsvRow& row)
    {
        return {
            .id = row.integer(0),
            .name = row.text(1, 64),
            .text2 = row.text(2, 64),
            .type = row.integer(3),
            .attack = row.real(4),
            .hp = static_cast<float>(row.integer(5)),
            .moveSpeed = row.integer(6),
            .attackInterval = row.real(7),
            .coinDrop = row.integer(8),
            .attackSoundId = row.integer(9),
            .dieSoundId = row.integer(10),
            .extra11 = row.integer(11),
            .extra12 = row.integer(12),
            .extra13 = row.integer(13),
            .extra14 = row.integer(14),
            .extra15 = row.integer(15),
            .extra16 = row.integer(16),
            .lightningHurtRatio = row.real(17),
        };
    }
};

/// The monsters, by id.
class MonsterConf : public KeyedTable<MonsterUnitConf, CsvRow::Need::Essential> {
public:
    static constexpr auto kPath = "config/MonsterConf.csv";

    MonsterUnitConf* getMonster(int id) { return find(id); }
};
