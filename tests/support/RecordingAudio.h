#pragma once

#include "platform/audio/Audio.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Files;
}

namespace support {

/// Notes what would have been heard. As on the real device, a sound without a file is logged and not played.
class RecordingAudio final : public platform::Audio {
public:
    using Paths = std::vector<std::string>;

    explicit RecordingAudio(const platform::Files& files) : files_(files) {}

    void preloadMusic(std::string_view path) override { load(path); }
    void playMusic(std::string_view path) override;
    void stopMusic() override { music_.clear(); }
    bool isMusicPlaying() const override { return !music_.empty(); }
    void preloadEffect(std::string_view path) override { load(path); }
    void playEffect(std::string_view path) override;
    void stopAllEffects() override { ++effectStops_; }
    void hold() override {}
    void release() override {}

    /// Empty in silence.
    const std::string& music() const { return music_; }

    /// The effects played since they were last taken, oldest first.
    const Paths& effects() const { return effects_; }
    Paths takeEffects() { return std::exchange(effects_, {}); }
    int timesHeard(std::string_view path) const;

    int effectStops() const { return effectStops_; }
    bool isLoaded(std::string_view path) const { return loaded_.contains(path); }

private:
    bool load(std::string_view path);

    const platform::Files& files_;
    std::set<std::string, std::less<>> loaded_;
    std::string music_;
    Paths effects_;
    int effectStops_ = 0;
};

} // namespace support
