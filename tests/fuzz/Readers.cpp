#include "tests/fuzz/Readers.h"

#include "platform/core/PropertyList.h"
#include "platform/draw/Image.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonPose.h"
#include "platform/tilemap/MapData.h"
#include "services/GCCsvHelper.h"
#include "services/Numbers.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace fuzz {
namespace {

using namespace platform;

/// What the users of a reader rely on, once it has taken a file.
void expect(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

/// More than any table of the game has.
constexpr unsigned kColumnsRead = 64;

/// Cells are converted both ways, as the configuration tables convert them, and one beyond the widest row is asked for.
void readTable(std::string_view bytes)
{
    GCCsvHelper table;
    table.resolve(bytes);
    for (unsigned row = 0; row < table.getRowLength(); ++row) {
        for (unsigned column = 0; column <= std::min(table.getColLength(), kColumnsRead); ++column) {
            parseInt(table.getData(row, column));
            parseReal(table.getData(row, column));
        }
    }
}

/// Every entry is looked up by its key, and every value asked for as a number.
void visit(const PropertyList& value)
{
    for (const PropertyList& entry : value.entries()) {
        visit(entry);
        value.at(entry.key());
    }
    try {
        value.integer();
    } catch (const std::runtime_error&) {
        // Most scalars are not numbers; the walk goes on.
    }
}

void readPropertyList(std::string_view bytes)
{
    visit(PropertyList::parse(bytes));
}

void readMap(std::string_view bytes)
{
    const MapData map = MapData::parse(bytes);
    for (const MapData::Piece& piece : map.pieces) {
        expect(piece.image < map.images.size());
    }
}

/// Each animation is posed at its start, its middle and its end, where every slot shows one of the skeleton's own
/// attachments or none.
void readSkeleton(std::string_view bytes)
{
    const std::size_t separator = std::min(bytes.find(kSkeletonSeparator), bytes.size());
    const SkeletonData skeleton(bytes.substr(0, separator), bytes.substr(std::min(separator + 1, bytes.size())));
    SkeletonPose pose(skeleton);
    for (const SkeletonData::Animation& animation : skeleton.animations()) {
        for (const float share : {0.0f, 0.5f, 1.0f}) {
            pose.set(&animation, animation.duration * share);
            for (const SkeletonPose::Slot& slot : pose.slots()) {
                expect(!slot.attachment ||
                       (slot.attachment >= skeleton.attachments().data() &&
                        slot.attachment < skeleton.attachments().data() + skeleton.attachments().size()));
            }
        }
    }
}

void readImage(std::string_view bytes)
{
    Image::measure(bytes);
    Image::decode(bytes);
}

} // namespace

const std::array<Reader, 5> kReaders = {{
    {"csv", readTable},
    {"plist", readPropertyList},
    {"tmx", readMap},
    {"skeleton", readSkeleton},
    {"texture", readImage},
}};

} // namespace fuzz
