#pragma once

#include "platform/tilemap/MapObject.h"

/// How one map sprite of the tile map is made, as the map describes it.
struct MapSpriteConf {
    int id = 0;
    bool direction = false; ///< True: unmirrored, pacing left first.
    bool touch = false;     ///< Taps reach it.
    bool touchDie = false;  ///< Dies after enough taps, instead of dropping a coin at each.

    static MapSpriteConf read(const platform::MapObject& object)
    {
        return {
            .id = object.getInt("id"),
            .direction = object.getBool("direction"),
            .touch = object.getBool("touch"),
            .touchDie = object.getBool("touchDie"),
        };
    }
};
