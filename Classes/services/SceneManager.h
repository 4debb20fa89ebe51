#pragma once

#include "services/Singleton.h"

namespace platform {
class Node;
}

enum _SceneType_ : int {
    SCENE_STORY,
    SCENE_EMPTY_1,
    SCENE_LOADING,
    SCENE_MENU,
    SCENE_MAP_SELECT,
    SCENE_EMPTY_5,
    SCENE_BATTLE,
};

/// The one place where the running screen is exchanged, and where a whole battle is frozen under a dialog.
class SceneManager : public Singleton<SceneManager> {
public:
    /// May be called from a handler of the screen that goes.
    void replaceScene(_SceneType_ type);

    static void revursivelyPauseAllChildren(platform::Node* node);
    static void revursivelyResumeAllChildren(platform::Node* node);
};
