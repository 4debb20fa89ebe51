#pragma once

#include "platform/scene/Layer.h"

/// Shows one large hint at a time over the battle field.
class TouchTutorial : public platform::Layer {
public:
    static std::shared_ptr<TouchTutorial> create() { return std::make_shared<TouchTutorial>(); }

    void showTutorialById(int id, platform::Vec2 boxPos, platform::Vec2 handPos);

    /// Takes down whichever hint is shown.
    void removeTutorialById(int /*id*/) { removeAllChildren(); }
};
