#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/NotificationCenter.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/TouchDispatcher.h"

#include <memory>

namespace platform {

class Audio;
class Clock;
class Display;
class DrawList;
class Files;
class Graphics;
class Store;

/// What the shell lends to the stage. All of it outlives the stage.
struct Devices {
    Display& display;
    Audio& audio;
    Clock& clock;
    Files& files;
    Store& store;
};

/// Runs one scene on a set of devices. There is one stage at a time, reached through `stage()`.
class Stage {
public:
    explicit Stage(Devices devices);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    Display& display() { return devices_.display; }
    Audio& audio() { return devices_.audio; }
    const Clock& clock() const { return devices_.clock; }
    const Files& files() const { return devices_.files; }
    Store& store() { return devices_.store; }
    Graphics& graphics() { return *graphics_; }
    NotificationCenter& notifications() { return notifications_; }
    Scheduler& scheduler() { return scheduler_; }
    TouchDispatcher& input() { return input_; }

    /// The design height always fills the view; the visible width follows the view's shape.
    void setDesignResolution(Size design);
    Size visibleSize() const { return visibleSize_; }

    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    float frameInterval() const { return frameInterval_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }
    void setShowsFrameRate(bool shown) { showsFrameRate_ = shown; }
    bool showsFrameRate() const { return showsFrameRate_; }

    /// While the animation is stopped a step does nothing, and the shell's loop may sleep.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    Node* runningScene() const { return scene_.get(); }

    /// Takes effect at once, and is safe from inside a callback of the old scene.
    void replaceScene(std::shared_ptr<Node> scene);

    /// Destroys the running scene. For the shell, between steps.
    void endScene();

    /// One frame interval times the time scale: input, actions, per-frame callbacks, timers, animations.
    void step();

    /// Adds the running scene to the list.
    void draw(DrawList& list);

private:
    Devices devices_;
    std::unique_ptr<Graphics> graphics_;
    NotificationCenter notifications_;
    Scheduler scheduler_;
    TouchDispatcher input_;
    std::shared_ptr<Node> scene_;
    Size visibleSize_;
    float frameInterval_ = 1.0f / 60;
    float timeScale_ = 1;
    bool showsFrameRate_ = false;
    bool animating_ = true;
};

Stage& stage();

inline Size visibleSize()
{
    return stage().visibleSize();
}

inline void notify(std::string_view notification, const std::string& payload = {})
{
    stage().notifications().post(notification, payload);
}

} // namespace platform
