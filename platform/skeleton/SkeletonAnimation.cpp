/*
 * Plays the animations of a shared skeleton asset and draws its slots as textured rectangles.
 * animate() moves the time on, tells the listeners of events and ends, and marks the pose as
 * stale. The pose itself is worked out in pose(), when draw() or getBoundingBox() next needs it,
 * so several changes of time cost one posing. Listeners may call play() in the middle of
 * animate(), which notices by the counter plays_ and stops.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/Graphics.h"
#include "platform/scene/Stage.h"
#include "platform/skeleton/SkeletonAsset.h"
#include "platform/skeleton/SkeletonPose.h"

#include <algorithm>

namespace platform {
namespace {

bool isSeen(const SkeletonPose::Slot& slot)
{
    return slot.attachment && slot.attachment->region && slot.color.a > 0;
}

// Multiplies channels as fractions of 255, rounding down: 200 tinted by 128 gives 100, and a tint
// of 255 changes nothing. Alpha is left out, since draw() passes it on in the opacity.
Color tinted(Color color, Color tint)
{
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {times(color.r, tint.r), times(color.g, tint.g), times(color.b, tint.b)};
}

Rect united(const Rect& a, const Rect& b)
{
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.maxX(), b.maxX()) - left, std::max(a.maxY(), b.maxY()) - bottom};
}

} // namespace

SkeletonAnimation::Data SkeletonAnimation::load(std::string_view jsonPath, std::string_view atlasPath)
{
    Graphics& graphics = stage().graphics();
    // The asset is filed under the JSON path alone, so one JSON file has to go with one atlas.
    return graphics.skeletons().get(jsonPath, [&] {
        const Files& files = stage().files();
        SkeletonData skeleton =
            files.parse(jsonPath, [&](std::string_view json) { return SkeletonData(json, files.require(atlasPath)); });
        auto texture = graphics.loadTexture(Files::beside(atlasPath, skeleton.page()));
        return SkeletonAsset{std::string(jsonPath), std::move(skeleton), std::move(texture)};
    });
}

std::shared_ptr<SkeletonAnimation> SkeletonAnimation::create(std::string_view basePath)
{
    const std::string base(basePath);
    return create(load(base + ".json", base + ".atlas"));
}

SkeletonAnimation::SkeletonAnimation(Data data) : data_(std::move(data))
{
    startAnimating();
}

SkeletonAnimation::~SkeletonAnimation() = default;

const std::string& SkeletonAnimation::getPath() const
{
    return data_->path;
}

void SkeletonAnimation::play(std::string_view name, bool loop)
{
    const auto* animation = data_->skeleton.findAnimation(name);
    // An unknown name leaves whatever is playing untouched.
    if (!animation) {
        log::missing("animation", std::string(name).append(" in ").append(getPath()));
        return;
    }
    playback_ = {animation, loop};
    // Counts a restart of the same animation too, which comparing animations would miss.
    ++plays_;
    poseIsCurrent_ = false;
}

const std::string& SkeletonAnimation::getAnimationName() const
{
    // Static because a reference is returned, which must outlive the call.
    static const std::string none;
    return playback_.animation ? playback_.animation->name : none;
}

Rect SkeletonAnimation::getSlotBox(std::string_view slotName) const
{
    if (const auto index = data_->skeleton.findSlot(slotName)) {
        // A pose made just for this call, so the box does not follow the animation that plays. It
        // is in the skeleton's own coordinates, while getBoundingBox() answers in the parent's.
        const SkeletonPose setup(data_->skeleton);
        if (const SkeletonPose::Slot& slot = setup.slots()[*index]; slot.attachment) {
            return slot.transform.bounds(slot.attachment->bounds);
        }
    }
    log::missing("slot", std::string(slotName).append(" in ").append(getPath()));
    return {};
}

Rect SkeletonAnimation::getBoundingBox() const
{
    // Empty until the first visible slot; starting from a zero rectangle would stretch the box to
    // the origin.
    std::optional<Rect> bounds;
    for (const SkeletonPose::Slot& slot : pose().slots()) {
        if (isSeen(slot)) {
            const Rect part = slot.transform.bounds(slot.attachment->bounds);
            bounds = bounds ? united(*bounds, part) : part;
        }
    }
    return toParent().bounds(bounds.value_or(Rect{}));
}

void SkeletonAnimation::draw(DrawList& list, const Affine& toScene, float opacity)
{
    const Texture* page = data_->texture.get();
    if (!page) {
        return;
    }
    for (const SkeletonPose::Slot& slot : pose().slots()) {
        if (isSeen(slot)) {
            const Paint paint{page, tinted(slot.color, getColor()), opacity * slot.color.a / kOpaque, slot.additive};
            list.addRect(paint, toScene * slot.transform, slot.attachment->bounds,
                         page->region(*slot.attachment->region));
        }
    }
}

void SkeletonAnimation::animate(float seconds)
{
    if (!playback_.animation || playback_.finished || timeScale_ <= 0) {
        return;
    }
    const SkeletonData::Animation& animation = *playback_.animation;
    playback_.seconds += seconds * timeScale_;
    poseIsCurrent_ = false;

    // Steps added up in floating point can fall just short of a time they should meet; the slack
    // reports it now instead of a step late.
    const auto isDue = [this](float time) { return time <= playback_.seconds + kTimeSlackSeconds; };
    // Each round handles one event or one end, events first. A long step can pass several ends: in
    // a loop of 0.5 seconds, a time of 1.2 drops to 0.7 and then 0.2, with the events of each pass
    // reported on the way.
    for (bool goOn = true; goOn;) {
        if (playback_.nextEvent < animation.events.size() && isDue(animation.events[playback_.nextEvent].time)) {
            // The index moves on before the listener runs, so a play() from within it keeps its
            // own fresh start.
            goOn = report(onEvent_, animation.events[playback_.nextEvent++].name);
        } else if (isDue(animation.duration)) {
            // The playback is settled before the listener hears of the end, and nothing is written
            // to it afterwards, so an animation started there is not overwritten.
            playback_.finished = !playback_.loop;
            playback_.seconds = playback_.loop ? playback_.seconds - animation.duration : animation.duration;
            playback_.nextEvent = 0;
            poseIsCurrent_ = false;
            goOn = report(onComplete_, animation.name) && !playback_.finished;
        } else {
            goOn = false;
        }
    }
}

// False tells animate() to stop, because the listener started an animation, ended this object's
// live state or set the time scale to zero or less. What is left of the step is then not reported.
bool SkeletonAnimation::report(Listener listener, const std::string& name)
{
    // The listener is a copy, since it may replace itself.
    const std::uint64_t play = plays_;
    if (listener) {
        listener(name);
    }
    return plays_ == play && isLive() && timeScale_ > 0;
}

const SkeletonPose& SkeletonAnimation::pose() const
{
    // Built on first use, so an object that is never drawn or measured has none.
    if (!pose_) {
        pose_ = std::make_unique<SkeletonPose>(data_->skeleton);
    }
    if (!poseIsCurrent_) {
        pose_->set(playback_.animation, static_cast<float>(playback_.seconds));
        poseIsCurrent_ = true;
    }
    return *pose_;
}

} // namespace platform
