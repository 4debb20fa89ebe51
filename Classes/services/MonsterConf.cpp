/*
 * Turns one row of the monster table into a `MonsterUnitConf`, taking each field from its fixed
 * column, and reports a speed that is not positive.
 */
#include "services/MonsterConf.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

MonsterUnitConf MonsterUnitConf::read(const CsvRow& row)
{
    // `extraInt` has no column and keeps its default of 1.
    MonsterUnitConf conf{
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
    // The row is only reported: a speed of 0 or -5 stays in the result as it was read.
    if (conf.moveSpeed <= 0) {
        platform::log::warning(platform::format("%s: monster %d has a speed of %d, so it creeps at 1 a second",
                                                row.where().c_str(), conf.id, conf.moveSpeed));
    }
    return conf;
}
