#include "platform/core/Files.h"
#include "platform/draw/ColorLayer.h"
#include "platform/draw/Label.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonAsset.h"
#include "tools/shots/Shots.h"
#include "tools/shots/Studio.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

using namespace platform;

namespace {

constexpr int kFrames = 8;
constexpr float kCaptionWidth = 96;
constexpr float kMargin = 8;
constexpr float kLargestZoom = 2;
/// Of a cell, which the setup pose may take up: an attack reaches beyond it.
constexpr float kFill = 0.7f;
constexpr Color kGround{92, 104, 96, 255};
constexpr Color kCaption{255, 241, 211};
/// Every frame comes to its moment over the same stretch of steps, each at its own speed.
constexpr double kPoseSeconds = 1;

/// The baked skeletons, by their paths without endings, in order.
std::vector<std::string> skeletonPaths()
{
    const std::filesystem::path root = Files::defaultRoot();
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        std::filesystem::path file = entry.path();
        if (file.extension() == ".atlas" &&
            std::filesystem::exists(std::filesystem::path(file).replace_extension(".json"))) {
            paths.push_back(file.replace_extension().lexically_relative(root).generic_string());
        }
    }
    std::ranges::sort(paths);
    return paths;
}

/// The animations in which a figure rests, in order of preference; their first pose gives the zoom of the sheet.
constexpr std::string_view kRestingAnimations[] = {"idle", "standby"};

/// Round the resting pose, or else the first pose of the first animation: the setup pose may hold parts that only the
/// animations bring into shape, and an animation may throw them far.
Rect restingBounds(const SkeletonAnimation::Data& data)
{
    const auto& animations = data->skeleton.animations();
    if (animations.empty()) {
        return {};
    }
    std::string_view resting = animations.front().name;
    for (const std::string_view name : kRestingAnimations) {
        if (data->skeleton.findAnimation(name)) {
            resting = name;
            break;
        }
    }
    const auto probe = SkeletonAnimation::create(data);
    probe->play(resting, false);
    return probe->getBoundingBox();
}

/// A frame of each animation, `kFrames` to a row, from its start to its end, all at one zoom that fits the rows.
void layOut(Node& page, const std::string& path)
{
    const SkeletonAnimation::Data data = SkeletonAnimation::load(path + ".json", path + ".atlas");
    const auto& animations = data->skeleton.animations();
    const Size screen = visibleSize();
    const float rowHeight =
        (screen.height - 3 * kMargin) / static_cast<float>(std::max<std::size_t>(animations.size(), 1));
    const float cellWidth = (screen.width - kCaptionWidth - kMargin) / kFrames;
    const Rect bounds = restingBounds(data);
    const float zoom = std::min({kLargestZoom, kFill * cellWidth / std::max(bounds.width, 1.0f),
                                 kFill * rowHeight / std::max(bounds.height, 1.0f)});

    for (std::size_t row = 0; row < animations.size(); ++row) {
        const auto& animation = animations[row];
        const float bottom = screen.height - kMargin - rowHeight * static_cast<float>(row + 1);
        page.addChild(Label::create(animation.name, {.size = 18, .color = kCaption}),
                      Vec2{kCaptionWidth / 2, bottom + rowHeight / 2});
        for (int column = 0; column < kFrames; ++column) {
            SkeletonAnimation* frame = page.addChild(SkeletonAnimation::create(data));
            frame->play(animation.name, false);
            const float moment = animation.duration * static_cast<float>(column) / (kFrames - 1);
            frame->setTimeScale(static_cast<float>(moment / kPoseSeconds));
            frame->setScale(zoom);
            const float middle = kCaptionWidth + cellWidth * (static_cast<float>(column) + 0.5f);
            frame->setPosition({middle - zoom * bounds.center().x, bottom + rowHeight / 2 - zoom * bounds.center().y});
        }
    }
    page.addChild(Label::create(path, {.size = 16, .color = kCaption}), Vec2{screen.width / 2, kMargin + 4});
}

} // namespace

void shootSkeletons(Studio& studio)
{
    for (const std::string& path : skeletonPaths()) {
        studio.attempt(path.c_str(), [&] {
            Node* page = studio.openEmptyScene();
            page->addChild(ColorLayer::create(kGround), -1);
            layOut(*page, path);
            studio.advance(kPoseSeconds);
            std::string name = path;
            std::ranges::replace(name, '/', '-');
            studio.shoot("skeletons/" + name);
        });
    }
}
