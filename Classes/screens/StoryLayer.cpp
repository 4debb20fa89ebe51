/*
 * Plays the story animation once and then moves to the menu scene. The end of the animation sets
 * `storyFinished`, which `update` checks each frame, while a touch skips ahead at once.
 */
#include "screens/StoryLayer.h"

#include "interface/Tips.h"
#include "platform/scene/Stage.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "services/Depths.h"
#include "services/NodeFactory.h"
#include "services/PlayerDateCenter.h"
#include "services/SceneManager.h"

using namespace platform;

namespace {

constexpr auto kStoryAnimation = "story1";
// A quarter of normal speed: 5 seconds of animation take 20.
constexpr float kStorySpeed = 0.25f;
constexpr auto kProgressNotKept = "本次游戏进度不会保存";

} // namespace

std::shared_ptr<StoryLayer> StoryLayer::create()
{
    return makeNode<StoryLayer>();
}

void StoryLayer::extralInit()
{
    swallowTouches();
    auto animation = SkeletonAnimation::create(SkeletonAnimation::load("story/story.json", "story/story.atlas"));
    animation->play(kStoryAnimation, false);
    story = addChild(std::move(animation), visibleSize().center());
    story->setTimeScale(kStorySpeed);
    // Just a flag is set here, so the scene is not replaced while the animation is still making
    // its call.
    story->setCompleteListener([this](const std::string& name) {
        if (name == kStoryAnimation) {
            storyFinished = true;
        }
    });
    eachFrame<&StoryLayer::update>();
    // The story opens every run, so this is told once a run, before anything is won that would be lost.
    if (!PlayerDateCenter::getInstance()->isKept()) {
        addChild(Tips::createWithType(kProgressNotKept), depth::kHint);
    }
}

bool StoryLayer::onTouchBegan(const Touch&)
{
    // Stops `update` first, so that it cannot ask for the menu a second time.
    cancelAllTimers();
    SceneManager::getInstance()->replaceScene(SCENE_MENU);
    return true;
}

void StoryLayer::update()
{
    if (storyFinished) {
        cancelAllTimers();
        SceneManager::getInstance()->replaceScene(SCENE_MENU);
    }
}
