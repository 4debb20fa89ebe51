#pragma once

#include "platform/draw/SpriteFrame.h"
#include "platform/scene/Node.h"
#include "platform/tilemap/MapObject.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct MapData;

/// A TMX map as a node, anchored at its lower left. Its own layers draw under all its children.
class TileMap : public Node {
public:
    /// The game ends if the file is missing or damaged.
    static std::shared_ptr<TileMap> create(std::string_view path);

    /// Pictures are looked for beside `path`.
    TileMap(MapData data, std::string_view path);

    /// Starts decoding the map's pictures for a `create` to come; a map missing or damaged is left for it to tell.
    static void prefetch(std::string_view path);
    /// The files of the map's pictures, in the order of its layers and tilesets; none if it is missing or damaged.
    static std::vector<std::string> pictures(std::string_view path);

    bool hasGroup(std::string_view group) const { return groups_.contains(group); }

    /// In the order of the file; empty if there is no such group.
    const std::vector<MapObject>& getObjects(std::string_view group) const;

    /// Round everything that the map's own layers draw, in the map's space; empty if they draw nothing.
    Rect getLayersBox() const;

protected:
    void drawSubtree(DrawList& list, const Affine& toScene, float opacity) override;

private:
    struct Piece {
        Picture picture;
        Affine placement; ///< Of the unit square.
        Rect region;
        float opacity;
    };

    std::vector<Piece> pieces_;
    std::map<std::string, std::vector<MapObject>, std::less<>> groups_;
};

} // namespace platform
