/*
 * Turns the text of a TMX map into a `MapData`. `MapData::parse` loads the XML and hands the
 * children of `<map>` one by one, in file order, to a `MapReader`, which gathers images, pieces
 * and object groups in `map_` until `finish` moves them out. Tile layers pass through `readCells`,
 * whose numbers `addTile` looks up in the tilesets read so far, so a tileset has to come before
 * the layers that use it. Failed checks go through `require` and end the parse with an exception,
 * so no half-read map is returned.
 */
#include "platform/tilemap/MapData.h"

#include "platform/core/Inflater.h"

#include <pugixml.hpp>

#include <charconv>
#include <stdexcept>

namespace platform {
namespace {

// Bounds the cells of one layer and, in `addTile`, the pieces gathered from all layers together,
// so a short file cannot ask for endless memory.
constexpr std::uint64_t kMaxTiles = 1 << 20;
constexpr float kMaxCoordinate = 1e6f;

// The high bits of a cell say how its tile is turned and the low 28 hold its number: 0x80000005 is
// tile 5, mirrored. The mask also drops the fourth high bit, which has no effect here.
constexpr std::uint32_t kMirroredBit = 0x80000000;
constexpr std::uint32_t kUpsideDownBit = 0x40000000;
constexpr std::uint32_t kTransposedBit = 0x20000000;
constexpr std::uint32_t kTileIdMask = 0x0fffffff;

void require(bool condition, const char* complaint)
{
    if (!condition) {
        throw std::runtime_error(complaint);
    }
}

float number(pugi::xml_node element, const char* name, float fallback = 0)
{
    // A NaN fails this comparison too, so sums made of these numbers stay finite.
    const float value = element.attribute(name).as_float(fallback);
    require(std::abs(value) <= kMaxCoordinate, "a number is out of range");
    return value;
}

// Empty if the attribute is absent. The view points into the XML document and must not outlive it.
std::string_view text(pugi::xml_node element, const char* name)
{
    return element.attribute(name).value();
}

std::string decodeBase64(std::string_view encoded)
{
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    std::size_t bits = 0;
    int count = 0;
    for (const char character : encoded) {
        // Characters outside the alphabet add no bits, so line breaks, indentation and the closing
        // "=" are skipped.
        if (const std::size_t value = kAlphabet.find(character); value != std::string_view::npos) {
            bits = bits << 6 | value;
            count += 6;
        }
        // At most one byte is ready after a character, as fewer than 8 bits wait before it. For
        // "AQ" the count reaches 12 with `bits` at 16; 4 stay behind and 16 >> 4 gives the byte 1.
        // Older bits remain above and are cut off by the cast.
        if (count >= 8) {
            count -= 8;
            bytes.push_back(static_cast<char>(bits >> count));
        }
    }
    return bytes;
}

constexpr auto kCutShort = "a tile layer is damaged or cut short";

/// Base64 of the cells' four bytes each, packed or not.
std::vector<std::uint8_t> unpackBase64(pugi::xml_node data, std::size_t size)
{
    const std::string packed = decodeBase64(data.text().get());
    const std::string_view compression = text(data, "compression");
    if (compression.empty()) {
        require(packed.size() == size, kCutShort);
        return {packed.begin(), packed.end()};
    }
    // The size comes from the map's own width and height, not from the packed data, so the data
    // cannot dictate how much is allocated.
    std::vector<std::uint8_t> bytes(size);
    if (compression == "zlib") {
        unpackWhole(Packing::Zlib, packed, bytes);
    } else if (compression == "gzip") {
        unpackWhole(Packing::Gzip, packed, bytes);
    } else {
        require(compression == "zstd", "a tile layer is packed in an unknown way");
        unpackWhole(Packing::Zstd, packed, bytes);
    }
    return bytes;
}

/// A cell's number, written out in decimal as the whole of `digits`.
std::uint32_t cellOf(std::string_view digits)
{
    std::uint32_t cell = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), cell);
    // Both checks are needed: "12x" parses without an error but stops before the end. Empty text
    // and numbers beyond 32 bits give an error.
    require(result.ec == std::errc{} && result.ptr == digits.data() + digits.size(), kCutShort);
    return cell;
}

/// In any of the editor's encodings: CSV, base64 packed or not, or a <tile> element for each cell.
std::vector<std::uint32_t> readCells(pugi::xml_node data, std::size_t count)
{
    std::vector<std::uint32_t> cells;
    cells.reserve(count);
    const std::string_view encoding = text(data, "encoding");
    if (encoding == "csv") {
        cells.resize(count);
        std::string_view rest = data.text().get();
        for (std::uint32_t& cell : cells) {
            // At the end of the text the search gives `npos`, which `min` turns into the whole
            // length; the parse below then finds nothing and reports the layer as cut short.
            rest.remove_prefix(std::min(rest.find_first_not_of(", \t\r\n"), rest.size()));
            const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), cell);
            require(result.ec == std::errc{}, kCutShort);
            rest.remove_prefix(result.ptr - rest.data());
        }
        // Separators may trail the last number, but a further number means that the layer does not
        // fit the map.
        require(rest.find_first_not_of(", \t\r\n") == std::string_view::npos, kCutShort);
    } else if (encoding == "base64") {
        const std::vector<std::uint8_t> bytes = unpackBase64(data, count * sizeof(std::uint32_t));
        for (std::size_t i = 0; i < count; ++i) {
            cells.push_back(littleEndian(&bytes[i * sizeof(std::uint32_t)]));
        }
    } else {
        require(encoding.empty(), "a tile layer is encoded in an unknown way");
        for (const auto tile : data.children("tile")) {
            // Checked before adding, so that surplus elements stop the reading at once instead of
            // growing the list.
            require(cells.size() < count, kCutShort);
            const pugi::xml_attribute gid = tile.attribute("gid");
            // An element without a gid is an empty cell, the same as 0.
            cells.push_back(gid ? cellOf(gid.value()) : 0);
        }
        require(cells.size() == count, kCutShort);
    }
    return cells;
}

// Built from the right, so the transposition acts first and the mirrorings after it. The order
// matters: transposed and mirrored takes (x, y) to (1 - y, 1 - x) and then to (y, 1 - x), a
// quarter turn clockwise, while the reverse order would turn the tile the other way.
Affine flipOf(std::uint32_t cell)
{
    // Swaps the sides about the diagonal from the upper left to the lower right, which with y up
    // takes (x, y) to (1 - y, 1 - x).
    Affine flip = (cell & kTransposedBit) ? Affine{0, -1, -1, 0, 1, 1} : Affine{};
    if (cell & kMirroredBit) {
        flip = Affine{-1, 0, 0, 1, 1, 0} * flip;
    }
    if (cell & kUpsideDownBit) {
        flip = Affine{1, 0, 0, -1, 0, 1} * flip;
    }
    return flip;
}

class MapReader {
public:
    explicit MapReader(pugi::xml_node root)
        : columns_(root.attribute("width").as_uint()),
          rows_(root.attribute("height").as_uint()), cell_{number(root, "tilewidth"), number(root, "tileheight")}
    {
        require(text(root, "orientation") == "orthogonal", "not an orthogonal map");
        require(!root.attribute("infinite").as_bool(), "infinite maps are not supported");
        // Both factors come from 32-bit numbers, so their 64-bit product cannot overflow. A
        // missing or unreadable width or height counts as 0 and is refused here.
        require(columns_ * rows_ > 0 && columns_ * rows_ <= kMaxTiles, "the map is empty or too large");
        // Must be known before any element is read, as `place` measures from the map's height.
        map_.size = {cell_.width * static_cast<float>(columns_), cell_.height * static_cast<float>(rows_)};
    }

    void read(pugi::xml_node element)
    {
        const std::string_view kind = element.name();
        const bool visible = element.attribute("visible").as_bool(true);
        // Refused even when hidden, since skipping a group would silently lose the layers in it.
        require(kind != "group", "groups of layers are not supported");
        if (kind == "tileset") {
            readTileset(element);
        } else if (kind == "objectgroup") {
            // Object groups are read whether visible or not, while hidden tile and image layers
            // are passed over without a look at their data.
            readObjects(element);
        } else if (kind == "layer" && visible) {
            readTiles(element);
        } else if (kind == "imagelayer" && visible && element.child("image")) {
            map_.pieces.push_back({addImage(element), std::nullopt, place(element, {}), number(element, "opacity", 1)});
        }
    }

    MapData finish() { return std::move(map_); }

private:
    struct Tileset {
        std::size_t image;
        std::uint32_t columns;
        std::uint32_t count;
        Size tile;
        float margin;
        float spacing;
    };

    /// The file measures from the upper left, y down.
    Vec2 place(pugi::xml_node layer, Vec2 point) const
    {
        // In a map 320 high, a point 32 below the top comes out at 288; a layer offset of 8
        // downwards makes it 280.
        return {point.x + number(layer, "offsetx"), map_.size.height - point.y - number(layer, "offsety")};
    }

    std::size_t addImage(pugi::xml_node owner)
    {
        // One entry for each owner, so a file used twice is listed twice. Entries are never
        // removed or reordered, which keeps the returned index valid.
        map_.images.emplace_back(text(owner.child("image"), "source"));
        return map_.images.size() - 1;
    }

    void readTileset(pugi::xml_node element)
    {
        const std::uint32_t columns = element.attribute("columns").as_uint();
        const std::uint32_t count = element.attribute("tilecount").as_uint();
        // `addTile` divides by the columns, so 0 must not get through.
        require(element.child("image") && columns > 0, "a tileset is not embedded, or not one image");
        require(count > 0, "a tileset does not say how many tiles it has");
        tilesets_[element.attribute("firstgid").as_uint()] = {
            addImage(element),
            columns,
            count,
            {number(element, "tilewidth"), number(element, "tileheight")},
            number(element, "margin"),
            number(element, "spacing")};
    }

    void readTiles(pugi::xml_node layer)
    {
        const auto cells = readCells(layer.child("data"), columns_ * rows_);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if ((cells[i] & kTileIdMask) != 0) {
                addTile(layer, cells[i],
                        {static_cast<float>(i % columns_) * cell_.width,
                         static_cast<float>(i / columns_ + 1) * cell_.height});
            }
        }
    }

    void addTile(pugi::xml_node layer, std::uint32_t cell, Vec2 lowerLeft)
    {
        // Finds the first tileset that starts after the tile; the one before it is the owner. With
        // tilesets starting at 1 and 101, tile 100 has index 99 in the first and tile 101 has
        // index 0 in the second.
        const auto next = tilesets_.upper_bound(cell & kTileIdMask);
        require(next != tilesets_.begin(), "a tile belongs to no tileset");
        require(map_.pieces.size() < kMaxTiles, "the map has too many tiles");
        const auto& [firstId, set] = *std::prev(next);
        const std::uint32_t index = (cell & kTileIdMask) - firstId;
        require(index < set.count, "a tile lies beyond the last of its tileset");
        // With 10 columns of 16-pixel tiles, margin 1 and spacing 2, index 13 is in column 3 of
        // row 1, so its corner is at 1 + 3 * 18 = 55 and 1 + 18 = 19.
        const Rect source{set.margin + static_cast<float>(index % set.columns) * (set.tile.width + set.spacing),
                          set.margin + static_cast<float>(index / set.columns) * (set.tile.height + set.spacing),
                          set.tile.width, set.tile.height};
        // Tiles stand on the lower edge of their cell, so one taller than the cell rises above it.
        map_.pieces.push_back({set.image, source, place(layer, lowerLeft - Vec2{0, set.tile.height}),
                               number(layer, "opacity", 1), flipOf(cell)});
    }

    void readObjects(pugi::xml_node layer)
    {
        // Groups of the same name are joined into one, and a group without objects still gets its
        // entry.
        auto& group = map_.groups[std::string(text(layer, "name"))];
        for (const auto element : layer.children("object")) {
            // The file gives a tile object by its lower edge, any other by its upper.
            const float drop = element.attribute("gid") ? 0 : number(element, "height");
            MapObject object{place(layer, {number(element, "x"), number(element, "y") + drop})};
            for (const auto property : element.child("properties").children("property")) {
                // If a name is repeated, the first value stays.
                object.properties.emplace(text(property, "name"), text(property, "value"));
            }
            group.push_back(std::move(object));
        }
    }

    std::uint64_t columns_;
    std::uint64_t rows_;
    Size cell_;
    // By the first tile number of each set; `addTile` relies on the order.
    std::map<std::uint32_t, Tileset> tilesets_;
    MapData map_;
};

} // namespace

MapData MapData::parse(std::string_view bytes)
{
    pugi::xml_document document;
    const auto result = document.load_buffer(bytes.data(), bytes.size());
    // Where there is no `<map>` at all, the null root passes on to `MapReader`, which refuses it
    // for its missing orientation.
    require(result, result.description());
    const auto root = document.child("map");
    MapReader reader(root);
    for (const auto element : root.children()) {
        reader.read(element);
    }
    return reader.finish();
}

} // namespace platform
