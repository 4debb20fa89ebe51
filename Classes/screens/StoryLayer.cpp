#include "screens/StoryLayer.h"

#include "platform/scene/Stage.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "services/NodeFactory.h"
#include "services/SceneManager.h"

using namespace platform;

namespace {

constexpr auto kStoryAnimation = "story1";
constexpr float kStorySpeed = 0.25f;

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
    story->setCompleteListener([this](const std::string& name) {
        if (name == kStoryAnimation) {
            storyFinished = true;
        }
    });
    eachFrame<&StoryLayer::update>();
}

bool StoryLayer::onTouchBegan(const Touch&)
{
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
