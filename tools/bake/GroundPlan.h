#pragma once

#include "platform/core/Geometry.h"
#include "tools/bake/Job.h"

namespace bake {

/// Points so close together that straight lines between them look round.
using Curve = std::vector<platform::Vec2>;

/// What a level's map says about its ground. Positions are pixels from the upper left of the ground, which reaches
/// `bleed` pixels past each edge of the map, so that a shaken map never shows what lies beyond it.
struct GroundPlan {
    struct Prop {
        /// The id of an element in the land's drawing.
        std::string name;
        platform::Vec2 position;
        float scale = 1;
        float degrees = 0;
    };

    /// Throws std::runtime_error if the map cannot be read or lacks its size, land, turf, picture or hero, or if its
    /// image layer is moved otherwise than by the same bleed up and to the left.
    explicit GroundPlan(const Path& map);

    /// Of the ground, bleed included.
    int width = 0;
    int height = 0;
    /// The image layer's offset, turned round.
    int bleed = 0;
    /// The file of the image layer, relative to the map.
    std::string picture;
    std::string land;
    std::string turf;
    bool paved = false;
    platform::Vec2 hero;
    /// Where the monsters' feet pass, each road carried on to the hero.
    std::vector<Curve> roads;
    std::vector<Curve> streams;
    /// Closed shores.
    std::vector<Curve> lakes;
    std::vector<Prop> scenery;
};

} // namespace bake
