#include "platform/sdl/SdlAudio.h"

#include "platform/audio/Limiter.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <span>

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 24;
constexpr int kEveryVoice = -1;
constexpr int kForever = -1;

/// Copies of one effect that start together, as when a blow fells a crowd, would add up and clip.
constexpr std::uint64_t kEffectRestMilliseconds = 40;

std::optional<std::string> locate(const Files& files, std::string_view path)
{
    auto location = files.fullPath(path);
    if (!location) {
        log::missing("sound", path);
    }
    return location;
}

/// Without a sound card the system's sound library prints its own complaints on standard error while a device is
/// sought; they would read as a fault. Whether a device was found goes to the game's log instead.
bool openDeviceQuietly()
{
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const bool silenced = saved >= 0 && quiet >= 0 && dup2(quiet, STDERR_FILENO) >= 0;
    // In floating point the sum of many effects may pass full scale on its way to the limiter without being clipped.
    const bool opened = Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, kStereo, kBufferSamples) == 0;
    if (silenced) {
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
    }
    for (const int descriptor : {saved, quiet}) {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }
    return opened;
}

/// Runs on the sound thread, over all that the mixer has summed.
void limitOutput(void* limiter, Uint8* stream, int bytes)
{
    const std::span samples(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
    static_cast<Limiter*>(limiter)->process(samples);
}

void reportUnplayable(std::string_view path)
{
    log::missing("sound", std::string(path).append(" (").append(Mix_GetError()).append(")"));
}

} // namespace

/// Freeing the stream stops it.
struct SdlAudio::Music {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
};

SdlAudio::SdlAudio(const Files& files) : files_(files), hasDevice_(openDeviceQuietly())
{
    if (!hasDevice_) {
        log::debug("audio", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(kVoices);
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) != 0 && format == AUDIO_F32SYS) {
        limiter_ = std::make_unique<Limiter>(rate, channels);
        Mix_SetPostMix(limitOutput, limiter_.get());
    }
}

SdlAudio::~SdlAudio()
{
    music_.reset();
    effects_.clear();
    if (hasDevice_) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::preloadMusic(std::string_view path)
{
    // Music is streamed, so there is nothing to do ahead but to see that it is there.
    locate(files_, path);
}

void SdlAudio::playMusic(std::string_view path)
{
    stopMusic();
    const auto location = locate(files_, path);
    if (!location) {
        return;
    }
    music_ = std::make_unique<Music>();
    if (hasDevice_) {
        music_->stream.reset(Mix_LoadMUS(location->c_str()));
        if (!music_->stream || Mix_PlayMusic(music_->stream.get(), kForever) != 0) {
            reportUnplayable(path);
            stopMusic();
        }
    }
}

void SdlAudio::stopMusic()
{
    music_.reset();
}

void SdlAudio::playEffect(std::string_view path)
{
    Effect& effect = loadEffect(path);
    const std::uint64_t now = SDL_GetTicks64();
    if (effect.samples && now >= effect.restsUntil) {
        effect.restsUntil = now + kEffectRestMilliseconds;
        const int idle = Mix_GroupAvailable(kEveryVoice);
        Mix_PlayChannel(idle >= 0 ? idle : Mix_GroupOldest(kEveryVoice), effect.samples.get(), 0);
    }
}

void SdlAudio::stopAllEffects()
{
    if (hasDevice_) {
        Mix_HaltChannel(kEveryVoice);
    }
}

void SdlAudio::hold()
{
    if (hasDevice_) {
        Mix_Pause(kEveryVoice);
        Mix_PauseMusic();
    }
}

void SdlAudio::release()
{
    if (hasDevice_) {
        Mix_Resume(kEveryVoice);
        Mix_ResumeMusic();
    }
}

SdlAudio::Effect& SdlAudio::loadEffect(std::string_view path)
{
    if (const auto known = effects_.find(path); known != effects_.end()) {
        return known->second;
    }
    Effect& effect = effects_[std::string(path)];
    if (const auto location = locate(files_, path); location && hasDevice_) {
        effect.samples.reset(Mix_LoadWAV(location->c_str()), Mix_FreeChunk);
        if (!effect.samples) {
            reportUnplayable(path);
        }
    }
    return effect;
}

} // namespace platform
