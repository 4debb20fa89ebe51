#pragma once

#include <string_view>

namespace platform {

/// The device that plays one piece of music and any number of effects. A missing file is logged and plays nothing.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void preloadMusic(std::string_view path) = 0;

    /// From its start and in a loop, in place of the music before.
    virtual void playMusic(std::string_view path) = 0;
    virtual void stopMusic() = 0;

    /// Music that is held still counts as playing.
    virtual bool isMusicPlaying() const = 0;

    virtual void preloadEffect(std::string_view path) = 0;
    virtual void playEffect(std::string_view path) = 0;
    virtual void stopAllEffects() = 0;

    /// Holds all sound where it is, for the time in the background. Holds are not counted.
    virtual void hold() = 0;
    virtual void release() = 0;
};

} // namespace platform
