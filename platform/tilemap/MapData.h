#pragma once

#include "platform/tilemap/MapObject.h"

#include <optional>
#include <vector>

namespace platform {

/// What an orthogonal TMX file says. All places are from the map's lower left, y up.
struct MapData {
    /// A tile or an image layer.
    struct Piece {
        std::size_t image; ///< An index into `images`.

        /// Of a tile, in pixels from the image's upper left. An image layer shows all of its image.
        std::optional<Rect> source;

        /// Of the piece's upper-left corner.
        Vec2 position;
        float opacity = 1;

        /// Takes the unit square to itself, mirrored as the tile is.
        Affine flip = {};
    };

    /// Throws `std::runtime_error` if the map is damaged, or uses what is not supported.
    static MapData parse(std::string_view bytes);

    Size size;

    /// Relative to the map's folder.
    std::vector<std::string> images;

    /// Back to front, without the hidden layers.
    std::vector<Piece> pieces;
    std::map<std::string, std::vector<MapObject>, std::less<>> groups;
};

} // namespace platform
