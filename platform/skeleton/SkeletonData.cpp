/*
 * Turns the text of an atlas and of a JSON skeleton into tables that refer to each other by index.
 * The constructor reads the page name and the regions first, then bones, attachments, slots and
 * animations. That order matters, because each reader is handed the half-built object and looks
 * names up in the lists filled so far. Faults travel as exceptions, and each enclosing `within`
 * puts its place in front of the message. Once the constructor returns, the indices stored in the
 * tables have been checked, so SkeletonPose can use them without looking again.
 */
#include "platform/skeleton/SkeletonData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <sstream>
#include <stdexcept>

namespace platform {
namespace {

using nlohmann::json;
using Data = SkeletonData;
using Regions = std::map<std::string, Rect>;

/// Far beyond any real figure, and small enough that no key overflows a float.
constexpr double kLargestNumber = 1e6;
/// A loop reports every pass, so a vanishing duration would stall the game.
constexpr float kShortestAnimationSeconds = 0.001f;
/// In the order of SkeletonData::Easing.
constexpr std::array<std::string_view, 6> kEasingNames = {"smooth", "linear", "in", "out", "back", "step"};

// The message is built before the call even when the check holds, so building it must not depend
// on the thing being checked.
void require(bool holds, const std::string& fault)
{
    if (!holds) {
        throw std::runtime_error(fault);
    }
}

/// Says where a fault lies, and turns the JSON library's exceptions into ours.
template <typename Read>
void within(const std::string& place, Read read)
{
    // Calls nest, so a message reads from the outside in, such as "animation walk: arm: rotation:
    // the keys are out of order".
    try {
        read();
    } catch (const std::exception& fault) {
        throw std::runtime_error(place + ": " + fault.what());
    }
}

/// An empty list or object if the member is missing. It is not copied: copying recurses as deep as the input nests.
const json& member(const json& object, const char* key, const json& empty)
{
    // Looking up a key in something other than an object finds nothing, so without this check a
    // list would pass for an object that lacks the member.
    require(object.is_object(), "an object is expected");
    const auto found = object.find(key);
    if (found == object.end()) {
        return empty;
    }
    // `empty` also sets the type that is expected, so a member written as null is a fault and does
    // not count as missing.
    require(found->type() == empty.type(), '"' + std::string(key) + "\" must be an " + empty.type_name());
    return *found;
}

const json& listIn(const json& object, const char* key)
{
    // Static because `member` may return a reference to it, which must outlive this call.
    static const json kEmpty = json::array();
    return member(object, key, kEmpty);
}

const json& objectIn(const json& object, const char* key)
{
    static const json kEmpty = json::object();
    return member(object, key, kEmpty);
}

void allowOnly(const json& object, std::initializer_list<std::string_view> keys)
{
    require(object.is_object(), "an object is expected");
    for (const auto& item : object.items()) {
        // A misspelt optional key would otherwise go unnoticed and leave its default in force.
        require(std::ranges::find(keys, item.key()) != keys.end(), "unknown key \"" + item.key() + '"');
    }
}

float number(const json& value)
{
    // Checked as a double, before the cast, because a value outside the range of a float has no
    // defined conversion.
    const double read = value.get<double>();
    require(std::abs(read) <= kLargestNumber, "a number is too large");
    return static_cast<float>(read);
}

float numberIn(const json& object, const char* key, float fallback)
{
    return object.contains(key) ? number(object.at(key)) : fallback;
}

// Takes `#` and six or eight hex digits. "#FF8000" is read as 0xFF8000, moved up by eight bits to
// 0xFF800000 and given the opaque alpha, so red, green and blue come out as 255, 128 and 0.
Color color(const json& value)
{
    const auto text = value.get<std::string>();
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The parse must reach the end of the text, which refuses stray characters. Being unsigned, it
    // accepts no minus sign either.
    require((text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                std::from_chars(text.data() + 1, end, bits, 16).ptr == end,
            '"' + text + "\" is not a colour");
    if (text.size() == 7) {
        bits = bits << 8 | kOpaque;
    }
    const auto channel = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Data::Easing easing(const json& value)
{
    const auto name = value.get<std::string>();
    // The position in the table is the value of the enum: "back" is found at 4, which is
    // Easing::Back. A new easing needs the same place in both.
    const auto found = std::ranges::find(kEasingNames, name);
    require(found != kEasingNames.end(), "unknown easing \"" + name + '"');
    return static_cast<Data::Easing>(found - kEasingNames.begin());
}

// Searches only what has been read so far. An index it returns is valid for `items`, since an
// unknown name throws.
template <typename Item>
int indexOf(const std::vector<Item>& items, const std::string& name, const std::string& kind)
{
    const auto found = std::ranges::find(items, name, &Item::name);
    require(found != items.end(), "unknown " + kind + " \"" + name + '"');
    return static_cast<int>(found - items.begin());
}

template <typename Item>
std::string newName(const json& item, const std::vector<Item>& others)
{
    auto name = item.at("name").get<std::string>();
    // The item is not in the list yet, so a match is an earlier one. Names must be unique because
    // lookups stop at the first match.
    require(std::ranges::find(others, name, &Item::name) == others.end(), '"' + name + "\" is named twice");
    return name;
}

// A JSON null stands for no attachment, which lets a slot start empty or a key empty it.
int attachmentIndex(const json& name, const Data& data)
{
    return name.is_null() ? Data::kNone : indexOf(data.attachments(), name, "attachment");
}

// Reads on from the line after the page name. Each region is a name without spaces and four whole
// numbers, as in "arm 10 20 64 32"; line breaks count as any other space. A repeated name replaces
// the earlier region.
Regions readRegions(std::istream& atlas)
{
    Regions regions;
    for (std::string name; atlas >> name;) {
        std::array<int, 4> n{};
        atlas >> n[0] >> n[1] >> n[2] >> n[3];
        // Reaching the end of the text right after the fourth number does not fail the stream, so
        // the last region needs no line break. A missing or unreadable number does.
        require(atlas && std::ranges::min(n) >= 0 && std::ranges::max(n) <= kLargestNumber,
                "the region \"" + name + "\" is malformed");
        const auto pixels = [&n](int i) { return static_cast<float>(n[i]); };
        regions[name] = {pixels(0), pixels(1), pixels(2), pixels(3)};
    }
    return regions;
}

// The parent is sought among the bones already read, so it must be listed before its children.
// This also rules out a bone that is its own parent and any longer cycle.
Data::Bone readBone(const json& bone, const Data& data)
{
    allowOnly(bone, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"});
    return {newName(bone, data.bones()),
            bone.contains("parent") ? indexOf(data.bones(), bone.at("parent"), "parent") : Data::kNone,
            {numberIn(bone, "x", 0), numberIn(bone, "y", 0)},
            numberIn(bone, "rotation", 0),
            {numberIn(bone, "scaleX", 1), numberIn(bone, "scaleY", 1)}};
}

// Width and height are required, while the position falls back to 0. Without a "region" there is
// nothing to draw, but the bounds remain.
Data::Attachment readAttachment(const std::string& name, const json& attachment, const Regions& regions)
{
    const Size size{number(attachment.at("width")), number(attachment.at("height"))};
    require(size.width >= 0 && size.height >= 0, '"' + name + "\" has a negative size");
    const Rect bounds = Rect::around({numberIn(attachment, "x", 0), numberIn(attachment, "y", 0)}, size);
    if (!attachment.contains("region")) {
        return {name, bounds, std::nullopt};
    }
    const auto region = regions.find(attachment.at("region").get<std::string>());
    require(region != regions.end(), "the atlas lacks the region of \"" + name + '"');
    return {name, bounds, region->second};
}

// The bone is required. The attachment is looked up here, so the attachments must have been read
// before the slots.
Data::Slot readSlot(const json& slot, const Data& data)
{
    allowOnly(slot, {"name", "bone", "attachment", "color", "additive"});
    return {newName(slot, data.slots()), indexOf(data.bones(), slot.at("bone"), "bone"),
            slot.contains("attachment") ? attachmentIndex(slot.at("attachment"), data) : Data::kNone,
            slot.contains("color") ? color(slot.at("color")) : kWhite, slot.value("additive", false)};
}

/// Each key is a time, `width` items that `readValue` makes a value of, and perhaps an easing.
template <typename ReadValue>
auto readTrack(const json& tracks, const char* name, std::size_t width, ReadValue readValue)
{
    // The type of the track follows from what `readValue` returns, so one reader serves vectors,
    // numbers, colours and indices.
    Data::Track<decltype(readValue(tracks))> track;
    within(name, [&] {
        for (const json& key : listIn(tracks, name)) {
            // With a width of 2, [0.5, 10, 20, "out"] has four items: the time, the two that make
            // the value, and the easing. With only three items the key is smooth.
            require(key.is_array() && (key.size() == width + 1 || key.size() == width + 2),
                    "a key has the wrong length");
            const float time = number(key[0]);
            // The first key may not lie before 0. Two keys may share a time, which makes the value
            // jump there: the first is where the motion before it arrives, the second where the
            // motion after it starts.
            require(time >= (track.empty() ? 0 : track.back().time), "the keys are out of order");
            track.push_back({time, readValue(key), key.size() > width + 1 ? easing(key.back()) : Data::Easing::Smooth});
        }
    });
    return track;
}

// Tracks that are not written stay empty, which SkeletonPose takes as no change from the setup
// pose.
Data::BoneTracks readBoneTracks(const json& tracks)
{
    allowOnly(tracks, {"position", "rotation", "scale"});
    const auto pair = [](const json& key) { return Vec2{number(key[1]), number(key[2])}; };
    return {readTrack(tracks, "position", 2, pair),
            readTrack(tracks, "rotation", 1, [](const json& key) { return number(key[1]); }),
            readTrack(tracks, "scale", 2, pair)};
}

Data::SlotTracks readSlotTracks(const json& tracks, const Data& data)
{
    allowOnly(tracks, {"attachment", "color"});
    return {readTrack(tracks, "attachment", 1, [&data](const json& key) { return attachmentIndex(key[1], data); }),
            readTrack(tracks, "color", 1, [](const json& key) { return color(key[1]); })};
}

std::vector<Data::Event> readEvents(const json& list, float duration)
{
    std::vector<Data::Event> events;
    for (const json& written : list) {
        const float time = number(written.at(0));
        auto name = written.at(1).get<std::string>();
        require(time >= 0 && time <= duration, "the event \"" + name + "\" lies outside the animation");
        events.push_back({time, std::move(name)});
    }
    // Events may be written in any order. The sort is stable, so those with the same time stay in
    // the order written.
    std::ranges::stable_sort(events, {}, &Data::Event::time);
    return events;
}

Data::Animation readAnimation(const std::string& name, const json& written, const Data& data)
{
    allowOnly(written, {"duration", "bones", "slots", "events"});
    Data::Animation animation;
    animation.name = name;
    animation.duration = numberIn(written, "duration", 0);
    // A missing duration was read as 0 and is refused here too.
    require(animation.duration >= kShortestAnimationSeconds, "it needs a duration");
    // Every bone and slot gets its entry, keyed or not, because SkeletonPose::set indexes these
    // lists by the skeleton's own indices without checking.
    animation.bones.resize(data.bones().size());
    animation.slots.resize(data.slots().size());
    for (const auto& item : objectIn(written, "bones").items()) {
        Data::BoneTracks& tracks = animation.bones[indexOf(data.bones(), item.key(), "bone")];
        within(item.key(), [&] { tracks = readBoneTracks(item.value()); });
    }
    for (const auto& item : objectIn(written, "slots").items()) {
        Data::SlotTracks& tracks = animation.slots[indexOf(data.slots(), item.key(), "slot")];
        within(item.key(), [&] { tracks = readSlotTracks(item.value(), data); });
    }
    // Must follow the reading of the duration, against which the events are checked.
    animation.events = readEvents(listIn(written, "events"), animation.duration);
    return animation;
}

} // namespace

SkeletonData::SkeletonData(std::string_view skeleton, std::string_view atlas)
{
    std::istringstream atlasLines{std::string(atlas)};
    require(std::getline(atlasLines, page_) && !page_.empty(), "the atlas names no page");
    const Regions regions = readRegions(atlasLines);

    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // an object and so fails the next check.
    const json root = json::parse(skeleton, nullptr, false);
    require(root.is_object(), "the skeleton is not a JSON object");
    within("bones", [&] {
        for (const json& bone : listIn(root, "bones")) {
            bones_.push_back(readBone(bone, *this));
        }
    });
    within("attachments", [&] {
        // The library keeps the members of an object sorted by key and holds each key once.
        // Attachments are therefore numbered by name, not by their place in the file, and need no
        // check for duplicates.
        for (const auto& item : objectIn(root, "attachments").items()) {
            attachments_.push_back(readAttachment(item.key(), item.value(), regions));
        }
    });
    within("slots", [&] {
        for (const json& slot : listIn(root, "slots")) {
            slots_.push_back(readSlot(slot, *this));
        }
    });
    // Comes last, since tracks refer to bones, slots and attachments, and their lists are sized by
    // the number of bones and slots.
    for (const auto& item : objectIn(root, "animations").items()) {
        within("animation " + item.key(),
               [&] { animations_.push_back(readAnimation(item.key(), item.value(), *this)); });
    }
}

// The index also fits SkeletonPose::slots(), which keeps the same order.
std::optional<std::size_t> SkeletonData::findSlot(std::string_view name) const
{
    const auto found = std::ranges::find(slots_, name, &Slot::name);
    return found == slots_.end() ? std::nullopt : std::optional<std::size_t>(found - slots_.begin());
}

// Null for an unknown name. The pointer leads into this object's own list, so it must not be used
// after the SkeletonData is gone.
const SkeletonData::Animation* SkeletonData::findAnimation(std::string_view name) const
{
    const auto found = std::ranges::find(animations_, name, &Animation::name);
    return found == animations_.end() ? nullptr : &*found;
}

} // namespace platform
