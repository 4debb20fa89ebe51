#pragma once

#include "platform/scene/Node.h"
#include "platform/skeleton/SkeletonData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class SkeletonPose;
struct SkeletonAsset;

/// A node that plays the animations of a skeleton, whose origin stands on the node's position.
class SkeletonAnimation : public Node {
public:
    /// A skeleton with its texture: shared and immutable.
    using Data = std::shared_ptr<const SkeletonAsset>;

    /// May change the animation, the listeners or the tree.
    using Listener = std::function<void(const std::string& name)>;

    /// Never null: the game ends if either file is missing or damaged.
    static Data load(std::string_view jsonPath, std::string_view atlasPath);

    static std::shared_ptr<SkeletonAnimation> create(Data data)
    {
        return std::make_shared<SkeletonAnimation>(std::move(data));
    }

    /// From the path of the two files without their endings.
    static std::shared_ptr<SkeletonAnimation> create(std::string_view basePath);

    explicit SkeletonAnimation(Data data);
    ~SkeletonAnimation() override;

    const Data& getData() const { return data_; }

    /// The path of the JSON file.
    const std::string& getPath() const;

    /// Starts from the setup pose; the animation it replaces reports nothing more. A single run holds its last pose.
    /// An unknown name is logged and changes nothing.
    void play(std::string_view name, bool loop);

    /// Of the animation last played; empty before the first.
    const std::string& getAnimationName() const;

    /// How many times an animation has been played, so that playing the same one again can be told.
    std::uint64_t getPlayCount() const { return plays_; }

    /// At 0 the skeleton stands still and reports nothing.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    /// Told the animation's name at the end of a single run and of each pass of a loop, after its events.
    void setCompleteListener(Listener listener) { onComplete_ = std::move(listener); }

    /// Told the event's name.
    void setEventListener(Listener listener) { onEvent_ = std::move(listener); }

    /// The slot's attachment in the setup pose, in the skeleton's own space. Logged and empty if there is none.
    Rect getSlotBox(std::string_view slotName) const;

    /// Round the visible attachments as they are posed now.
    Rect getBoundingBox() const override;

protected:
    void draw(DrawList& list, const Affine& toScene, float opacity) override;
    void animate(float seconds) override;

private:
    struct Playback {
        const SkeletonData::Animation* animation = nullptr;
        bool loop = false;
        bool finished = false;
        double seconds = 0;
        std::size_t nextEvent = 0;
    };

    /// Answers whether the playback may go on reporting in this step.
    bool report(Listener listener, const std::string& name);

    /// Worked out only when it is asked for, so a skeleton that nobody looks at costs next to nothing.
    const SkeletonPose& pose() const;

    Data data_;
    Playback playback_;
    std::uint64_t plays_ = 0;
    mutable std::unique_ptr<SkeletonPose> pose_;
    mutable bool poseIsCurrent_ = false;
    float timeScale_ = 1;
    Listener onComplete_;
    Listener onEvent_;
};

} // namespace platform
