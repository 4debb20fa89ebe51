#pragma once

#include "platform/scene/Layer.h"

namespace platform {
class SkeletonAnimation;
}

/// The short animated story that opens every launch; a touch or its end leads to the title screen.
class StoryLayer : public platform::Layer {
public:
    static std::shared_ptr<StoryLayer> create();
    void extralInit();

protected:
    bool onTouchBegan(const platform::Touch& touch) override;

private:
    void update();

    platform::SkeletonAnimation* story = nullptr;
    bool storyFinished = false;
};
