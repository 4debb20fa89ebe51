/*
 * Draws a parsed map and answers questions about its objects. The constructor turns the pieces of
 * a `MapData` into ready placements and texture regions, so that drawing is one multiplication and
 * one rectangle for each piece. `pictures` and `prefetch` parse the map separately, ahead of
 * `create`, and keep nothing of it.
 */
#include "platform/tilemap/TileMap.h"

#include "platform/core/Files.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/Graphics.h"
#include "platform/draw/Texture.h"
#include "platform/scene/Stage.h"
#include "platform/tilemap/MapData.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace platform {

std::shared_ptr<TileMap> TileMap::create(std::string_view path)
{
    return std::make_shared<TileMap>(stage().files().parse(path, MapData::parse), path);
}

// Only the groups are moved out of `data` here; the body still needs its images and pieces.
TileMap::TileMap(MapData data, std::string_view path) : groups_(std::move(data.groups))
{
    setContentSize(data.size);
    std::vector<Picture> pictures;
    for (const std::string& name : data.images) {
        // Filled in the order of `data.images`, since the pieces refer to it by index.
        pictures.push_back(image(Files::beside(path, name)));
    }
    for (const MapData::Piece& piece : data.pieces) {
        const Picture& picture = pictures[piece.image];
        // A piece whose picture has no texture is left out, and so counts neither in drawing nor
        // in `getLayersBox`.
        if (picture->texture) {
            const Rect source = piece.source.value_or(Rect{0, 0, picture->size.width, picture->size.height});
            // Stretches the unit square over the piece. The position is the upper-left corner and
            // y goes up, so the height is taken off: a tile 32 high at y 304 starts at 272. The
            // flip acts first, within the unit square, and so needs no knowledge of the size.
            const Affine box{source.width, 0, 0, source.height, piece.position.x, piece.position.y - source.height};
            pieces_.push_back({picture, box * piece.flip, picture->texture->region(source), piece.opacity});
        }
    }
}

void TileMap::prefetch(std::string_view path)
{
    for (const std::string& picture : pictures(path)) {
        stage().graphics().prefetch(picture);
    }
}

std::vector<std::string> TileMap::pictures(std::string_view path)
{
    std::vector<std::string> files;
    try {
        if (const auto bytes = stage().files().read(path)) {
            for (const std::string& name : MapData::parse(*bytes).images) {
                files.push_back(Files::beside(path, name));
            }
        }
    } catch (const std::runtime_error&) {
        // Told by the map's creation.
    }
    return files;
}

const std::vector<MapObject>& TileMap::getObjects(std::string_view group) const
{
    // Outlives the call, so that a reference can be returned for an unknown group too.
    static const std::vector<MapObject> none;
    const auto found = groups_.find(group);
    return found != groups_.end() ? found->second : none;
}

Rect TileMap::getLayersBox() const
{
    if (pieces_.empty()) {
        return {};
    }
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    // `lowest`, as `min` of a float is the smallest positive number and would be wrong for a box
    // left of or below the origin.
    Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Piece& piece : pieces_) {
        // A flip can put any corner of the square at any corner of the piece, so all four are
        // compared.
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
            const Vec2 point = piece.placement * corner;
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void TileMap::drawSubtree(DrawList& list, const Affine& toScene, float opacity)
{
    for (const Piece& piece : pieces_) {
        list.addRect({piece.picture->texture.get(), getColor(), opacity * piece.opacity}, toScene * piece.placement,
                     {0, 0, 1, 1}, piece.region);
    }
    // Comes after the layers, so that the children are drawn over them.
    Node::drawSubtree(list, toScene, opacity);
}

} // namespace platform
