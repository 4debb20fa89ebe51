#pragma once

#include "platform/scene/Layer.h"

/// Explains the battle screen once, over the paused battle that is its parent.
class BattleTutoral : public platform::Layer {
public:
    static std::shared_ptr<BattleTutoral> create();
    void extralInit();

private:
    void addNotes();
    void menuCallBack();
};
