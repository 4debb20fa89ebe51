#pragma once

#include "platform/audio/Audio.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace platform {

class Files;
class Limiter;

/// Sound through SDL's mixer, whose sum goes through a limiter so that a busy battle never clips. Without a sound
/// device it carries on in silence.
class SdlAudio final : public Audio {
public:
    explicit SdlAudio(const Files& files);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    void preloadMusic(std::string_view path) override;
    void playMusic(std::string_view path) override;
    void stopMusic() override;
    bool isMusicPlaying() const override { return music_ != nullptr; }
    void preloadEffect(std::string_view path) override { loadEffect(path); }
    void playEffect(std::string_view path) override;
    void stopAllEffects() override;
    void hold() override;
    void release() override;

private:
    struct Music;

    struct Effect {
        std::shared_ptr<Mix_Chunk> samples; ///< None if it cannot be played.
        std::uint64_t restsUntil = 0;
    };

    Effect& loadEffect(std::string_view path);

    const Files& files_;
    bool hasDevice_;
    std::unique_ptr<Limiter> limiter_; ///< None without a device.
    std::unique_ptr<Music> music_;
    std::map<std::string, Effect, std::less<>> effects_;
};

} // namespace platform
