#pragma once

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A skeleton and its animations as loaded, with every name resolved to an index. It never changes, so all the units
/// of a kind share one; SkeletonPose puts it in motion.
class SkeletonData {
public:
    /// In place of the index of a parent or an attachment.
    static constexpr int kNone = -1;

    struct Bone {
        std::string name;
        /// Always an earlier bone.
        int parent = kNone;
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
    };

    struct Attachment {
        std::string name;
        /// In the space of the slot's bone.
        Rect bounds;
        /// Pixels from the upper left of the page; an invisible box has none.
        std::optional<Rect> region;
    };

    struct Slot {
        std::string name;
        int bone = 0;
        int attachment = kNone;
        Color color;
        bool additive = false;
    };

    enum class Easing : std::uint8_t { Smooth, Linear, In, Out, Back, Step };

    template <typename Value>
    struct Key {
        float time = 0;
        Value value{};
        /// Of the way to this key.
        Easing easing = Easing::Smooth;
    };

    /// In order of time; empty where nothing is keyed.
    template <typename Value>
    using Track = std::vector<Key<Value>>;

    struct BoneTracks {
        Track<Vec2> position;
        Track<float> rotation;
        Track<Vec2> scale;
    };

    struct SlotTracks {
        Track<int> attachment;
        Track<Color> color;
    };

    struct Event {
        float time = 0;
        std::string name;
    };

    struct Animation {
        std::string name;
        /// Above zero.
        float duration = 0;
        /// One for each bone and each slot of the skeleton.
        std::vector<BoneTracks> bones;
        std::vector<SlotTracks> slots;
        /// In order of time, from 0 to the duration.
        std::vector<Event> events;
    };

    /// Takes the texts of the `.json` and the `.atlas`. Throws std::runtime_error if either is malformed.
    SkeletonData(std::string_view skeleton, std::string_view atlas);

    /// The file name of the picture that holds the regions; it lies beside the atlas.
    const std::string& page() const { return page_; }
    const std::vector<Bone>& bones() const { return bones_; }
    /// From back to front.
    const std::vector<Slot>& slots() const { return slots_; }
    const std::vector<Attachment>& attachments() const { return attachments_; }
    const std::vector<Animation>& animations() const { return animations_; }

    std::optional<std::size_t> findSlot(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;

private:
    std::string page_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<Attachment> attachments_;
    std::vector<Animation> animations_;
};

} // namespace platform
