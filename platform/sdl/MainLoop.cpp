/*
 * Runs frames and handles SDL's events in turn until the window is closed or a signal comes. A
 * frame makes the steps of the stage that the pacer finds due, then draws and presents once, and
 * the loop sleeps until the next step. Mouse and finger events become scene points and reach the
 * stage's input under a finger number. In the background no frame runs; the loop only waits for
 * events or a signal.
 */
#include "platform/sdl/MainLoop.h"

#include "platform/audio/Audio.h"
#include "platform/scene/Stage.h"
#include "platform/sdl/SdlDisplay.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <thread>
#include <utility>

namespace platform {
namespace {

/// No touch screen numbers a finger so.
constexpr int kMouseFinger = -1;

/// How soon a signal is noticed in the background.
constexpr int kBackgroundWaitMilliseconds = 200;

// The handler is a plain function without an object, so it can reach only a global, and setting an
// atomic flag is among the few things a handler may do. run() reads it once a round.
std::atomic<bool> signalled = false;

Vec2 pointAt(int x, int y)
{
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

void MainLoop::catchSignals()
{
    // Cleared before the handlers are in place; the other way round, a signal that came in between
    // would be forgotten.
    signalled = false;
    struct sigaction action {};
    action.sa_handler = [](int) { signalled = true; };
    // Lets system calls that support it go on after the signal rather than fail with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void MainLoop::run()
{
    pacer_.restart(FramePacer::Clock::now());
    while (!closed_ && !signalled) {
        if (inBackground_) {
            // Given no event to fill in, SDL leaves what arrived in the queue, where the polling
            // below finds it.
            SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
        } else {
            runFrame();
            std::this_thread::sleep_until(pacer_.nextStep());
        }
        for (SDL_Event event; SDL_PollEvent(&event);) {
            handle(event);
        }
    }
}

void MainLoop::runFrame()
{
    const std::chrono::duration<float> interval(stage().frameInterval());
    const int steps =
        pacer_.stepsDue(FramePacer::Clock::now(), std::chrono::round<FramePacer::Clock::duration>(interval));
    // However many steps are due, the stage is drawn once; with none it is drawn again as it
    // stands.
    for (int i = 0; i < steps; ++i) {
        stage().step();
    }
    drawList_.reset(visibleSize(), display_.pixelSize());
    stage().draw(drawList_);
    if (stage().showsFrameRate()) {
        meter_.draw(drawList_);
    }
    display_.present(drawList_);
}

void MainLoop::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            setInBackground(true);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // A button let go over another window is never told to this one, and SDL, which holds it down still,
            // takes the next press for it: that press is made up when its release comes.
            stage().input().cancelAll();
            pressUnseen_ = (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                   event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            setInBackground(false);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: handleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: handleFinger(event); break;
    default: break;
    }
}

void MainLoop::handleMouse(const SDL_Event& event)
{
    TouchDispatcher& input = stage().input();
    if (event.type == SDL_MOUSEWHEEL) {
        SDL_Point mouse{};
        SDL_GetMouseState(&mouse.x, &mouse.y);
        input.wheel(toScene(pointAt(mouse.x, mouse.y)), event.wheel.preciseY);
    } else if (event.type == SDL_MOUSEMOTION) {
        // Motion without the left button held belongs to no touch.
        if (event.motion.state & SDL_BUTTON_LMASK) {
            input.move(kMouseFinger, toScene(pointAt(event.motion.x, event.motion.y)));
        }
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 location = toScene(pointAt(event.button.x, event.button.y));
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            pressUnseen_ = false;
            press(kMouseFinger, location);
        } else {
            // Reading the flag also clears it, so a lost press is made up once, at the place of
            // the release.
            if (std::exchange(pressUnseen_, false)) {
                press(kMouseFinger, location);
            }
            input.release(kMouseFinger, location);
        }
    }
}

void MainLoop::handleFinger(const SDL_Event& event)
{
    // The fingers on a touchpad are not over the picture; they move the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    const Size window = display_.windowSize();
    // SDL gives finger positions as fractions of the window: 0.5 across a window 800 wide is 400,
    // in the units of the mouse.
    const Vec2 location = toScene({event.tfinger.x * window.width, event.tfinger.y * window.height});
    const int finger = static_cast<int>(event.tfinger.fingerId);
    switch (event.type) {
    case SDL_FINGERDOWN: press(finger, location); break;
    case SDL_FINGERMOTION: stage().input().move(finger, location); break;
    default: stage().input().release(finger, location); break;
    }
}

// Tests only where a touch begins. Moves and releases are passed on wherever they are, so a drag
// that began in the picture can end over the bars.
void MainLoop::press(int finger, Vec2 location)
{
    // The bars beside the picture take no touches.
    if (Rect::around(visibleSize().center(), visibleSize()).contains(location)) {
        stage().input().press(finger, location);
    }
}

void MainLoop::setInBackground(bool inBackground)
{
    // Several window events can tell of one return, such as restored and then focus gained; the
    // second must not wake the application twice.
    if (inBackground == inBackground_) {
        return;
    }
    inBackground_ = inBackground;
    if (inBackground) {
        stage().input().cancelAll();
        application_.enterBackground();
        stage().audio().hold();
    } else {
        stage().audio().release();
        application_.enterForeground();
        // Timing starts afresh here, as it does in run(), since no steps were made while away.
        pacer_.restart(FramePacer::Clock::now());
    }
}

Vec2 MainLoop::toScene(Vec2 windowPoint) const
{
    // Points on the bars give fractions below 0 or above 1, and so scene points outside the
    // visible size.
    const Vec2 fractions = display_.toPicture(windowPoint);
    return {fractions.x * visibleSize().width, fractions.y * visibleSize().height};
}

} // namespace platform
