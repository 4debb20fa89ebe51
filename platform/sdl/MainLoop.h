#pragma once

#include "platform/draw/DrawList.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/FrameRateMeter.h"

union SDL_Event;

namespace platform {

class Application;
class SdlDisplay;

/// Runs the stage in real time on the window's events.
class MainLoop {
public:
    /// From now on SIGINT and SIGTERM end the loop like closing the window, even if they come before it runs.
    static void catchSignals();

    MainLoop(SdlDisplay& display, Application& application) : display_(display), application_(application) {}

    /// Returns when the player quits.
    void run();

private:
    void handle(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void press(int finger, Vec2 location);
    void setInBackground(bool inBackground);
    void runFrame();
    Vec2 toScene(Vec2 windowPoint) const;

    SdlDisplay& display_;
    Application& application_;
    FramePacer pacer_;
    FrameRateMeter meter_;
    DrawList drawList_;
    bool inBackground_ = false;
    /// The press of the next release never came: SDL took it for a button that was let go elsewhere.
    bool pressUnseen_ = false;
    bool closed_ = false;
};

} // namespace platform
