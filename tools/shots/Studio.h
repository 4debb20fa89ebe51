#pragma once

#include "platform/sdl/SdlDisplay.h"
#include "services/PlayerDateCenter.h"
#include "tests/support/GameSession.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

/// Opens the window before the game's stage exists, offscreen unless SDL_VIDEODRIVER says otherwise.
struct OffscreenWindow {
    OffscreenWindow();

    platform::SdlDisplay display;
};

/// The real game on the real renderer, driven by taps and a set clock, photographing what it shows.
class Studio : private OffscreenWindow, public support::GameSession {
public:
    static constexpr double kSlideSeconds = 0.5;

    explicit Studio(std::filesystem::path folder);

    /// Writes the frame as NAME.png, with the warnings logged since the last photograph beside its name.
    void shoot(const std::string& name);
    /// Of the area alone, in the scene's units, kept on the screen.
    void shoot(const std::string& name, platform::Rect area);
    void writePng(const platform::Image& image, const std::string& name) const;

    /// Every warning logged while the photographs were taken, as it was first seen, and how often.
    int warningCount() const { return warningCount_; }

    static PlayerDateCenter& progress() { return *PlayerDateCenter::getInstance(); }

    /// What a player who has seen every hint, met every monster and taken today's gift has stored.
    void settleIn();

    /// A player who has won every level of the normal mode, and owns every titan.
    void openEverything();

    /// Taps the shown button of the tag or the name under the root, and lets what it opens slide in. Both throw if
    /// there is none.
    void tapTagged(int tag, platform::Node* root);
    void tapNamed(std::string_view name, platform::Node* root = support::scene());

    /// Taps the battle HUD's button of the skill: 0 calls the allies, 1 raises the shield, 2 arms the lightning.
    void tapSkill(int skill);

    /// The front-most node of the type, or null.
    template <class T>
    static T* top()
    {
        return support::find<T>();
    }

    /// Steps until a node of the type shows up, and throws if none has within the time.
    template <class T>
    T* await(double seconds)
    {
        if (!stepUntil([] { return top<T>() != nullptr; }, seconds)) {
            throw std::runtime_error(std::string("waited in vain for ") + typeid(T).name());
        }
        return top<T>();
    }

    /// Runs a shot, reporting rather than passing on what it throws, so that one fault costs only its own pictures.
    template <class Shot>
    void attempt(const char* what, Shot shot)
    {
        try {
            shot();
        } catch (const std::exception& error) {
            report(what, error.what());
        }
    }

private:
    void report(const char* what, const char* error);
    void takeNewWarnings(const std::string& name);

    std::filesystem::path folder_;
    int warningCount_ = 0;
};
