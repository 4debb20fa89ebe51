#include "tools/bake/Sounds.h"

#include "tools/bake/Files.h"
#include "tools/bake/Loudness.h"
#include "tools/bake/SoundRecipe.h"
#include "tools/bake/Workbench.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kRateHz = kSoundRateHz;
constexpr std::size_t kChannels = kSoundChannels;
constexpr const char* kInstrumentBank = "/usr/share/sounds/sf2/TimGM6mb.sf2";
/// Sox clips between effects, so a wave is turned down before its filters can boost it.
constexpr const char* kHeadroomDb = "-30";
constexpr double kInaudibleDb = -54;
constexpr double kLevelToleranceDb = 0.1;
constexpr const char* kSilent = "the sound or one of its layers is silent";
/// Notes and reverb ring on past the last bar; any more than this and the loop is not the tune's length.
constexpr double kLongestTailSeconds = 4;

std::size_t sampleAt(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * kRateHz)) * kChannels;
}

float amplitude(double decibels)
{
    return static_cast<float>(std::pow(10, decibels / 20));
}

Samples readSamples(const Path& file)
{
    const std::string bytes = readFile(file);
    Samples samples(bytes.size() / sizeof(float));
    if (!samples.empty()) {
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    }
    return samples;
}

void setPeak(Samples& samples, double decibels)
{
    const float peak = samplePeak(samples);
    if (peak == 0) {
        throw std::runtime_error(kSilent);
    }
    const float gain = amplitude(decibels) / peak;
    for (float& sample : samples) {
        sample *= gain;
    }
}

/// In steps of a hundredth of a decibel, so that a measure that differs in its last digits bakes the same bytes.
void applyGain(Samples& samples, double decibels)
{
    const float gain = amplitude(std::round(decibels * 100) / 100);
    for (float& sample : samples) {
        sample *= gain;
    }
}

/// How far a sound is from its aim: a tune by its loudness, an effect by its peak; see levels in Loudness.h.
double levelShortfallDb(const Samples& samples, const SoundRecipe& recipe)
{
    const Loudness loudness = measureLoudness(samples);
    const double shortfall = recipe.loopSeconds ? levels::kTuneLufs.middle() - loudness.integratedLufs
                                                : levels::kEffectPeakDb.middle() - loudness.truePeakDb;
    if (!std::isfinite(shortfall)) {
        throw std::runtime_error(kSilent);
    }
    return shortfall;
}

void mixIn(Samples& mix, const Samples& layer, std::size_t start)
{
    mix.resize(std::max(mix.size(), start + layer.size()));
    for (std::size_t i = 0; i < layer.size(); ++i) {
        mix[start + i] += layer[i];
    }
}

/// Rises in a line and dies away in a curve, like something struck.
void applyEnvelope(Samples& samples, std::size_t attack)
{
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i < attack) {
            samples[i] *= static_cast<float>(i) / static_cast<float>(attack);
        } else {
            const float left = static_cast<float>(samples.size() - i) / static_cast<float>(samples.size() - attack);
            samples[i] *= left * left;
        }
    }
}

Samples renderTone(const SoundRecipe::Tone& tone, const Workbench& bench)
{
    const Path raw = bench.file("tone.f32");
    const std::string rate = std::to_string(kRateHz);
    // -R makes the noise the same on every run.
    std::vector<std::string> command{"sox", "-R", "-r", rate, "-c", "1", "-n", "-c", std::to_string(kChannels), raw};
    command.insert(command.end(), {"synth", std::to_string(sampleAt(tone.lengthSeconds) / kChannels) + "s"});
    command.insert(command.end(), tone.oscillator.begin(), tone.oscillator.end());
    command.insert(command.end(), {"gain", kHeadroomDb});
    command.insert(command.end(), tone.effects.begin(), tone.effects.end());
    bench.run(command);

    Samples samples = readSamples(raw);
    applyEnvelope(samples, sampleAt(tone.attackSeconds));
    setPeak(samples, tone.levelDb);
    return samples;
}

Samples renderScore(const SoundRecipe::Score& score, const Workbench& bench)
{
    const Path midi = bench.file("score.mid");
    const Path raw = bench.file("score.f32");
    // A bar of the wrong length or a missing tune does not make abc2midi fail; it only says so.
    const std::string complaints = bench.run({"abc2midi", score.file, score.tune, "-silent", "-o", midi});
    if (complaints.find("Error") != std::string::npos || complaints.find("Warning") != std::string::npos) {
        throw std::runtime_error(score.file.filename().string() + ": " + complaints);
    }
    // Given no bank, fluidsynth would quietly take another; given no command file, it would read the user's.
    if (!std::filesystem::exists(kInstrumentBank)) {
        throw std::runtime_error(std::string("cannot find ") + kInstrumentBank);
    }
    bench.run({"fluidsynth", "-niq", "-f", "/dev/null", "-r", std::to_string(kRateHz), "-T", "raw", "-O", "float", "-F",
               raw, kInstrumentBank, midi});

    Samples samples = readSamples(raw);
    setPeak(samples, 0);
    return samples;
}

void trimSilence(Samples& samples)
{
    const float threshold = amplitude(kInaudibleDb);
    while (!samples.empty() && std::abs(samples.back()) < threshold) {
        samples.pop_back();
    }
    samples.resize((samples.size() + kChannels - 1) / kChannels * kChannels);
}

/// Lays what rings on after the last bar over the first, where it would be heard if the tune were played again.
void foldTail(Samples& samples, double loopSeconds)
{
    const std::size_t length = sampleAt(loopSeconds);
    if (samples.size() < length || samples.size() > length + sampleAt(kLongestTailSeconds)) {
        const double seconds = static_cast<double>(samples.size()) / static_cast<double>(sampleAt(1));
        throw std::runtime_error("the loop does not fit a tune that dies away at " + std::to_string(seconds) + " s");
    }
    const Samples tail(samples.begin() + static_cast<std::ptrdiff_t>(length), samples.end());
    samples.resize(length);
    mixIn(samples, tail, 0);
}

Samples render(const SoundRecipe& recipe, const Workbench& bench)
{
    Samples mix;
    for (const SoundRecipe::Score& score : recipe.scores) {
        mixIn(mix, renderScore(score, bench), 0);
    }
    for (const SoundRecipe::Tone& tone : recipe.tones) {
        const Samples layer = renderTone(tone, bench);
        for (const double start : tone.startsSeconds) {
            mixIn(mix, layer, sampleAt(start));
        }
    }
    trimSilence(mix);
    if (recipe.loopSeconds) {
        foldTail(mix, *recipe.loopSeconds);
    }
    applyGain(mix, levelShortfallDb(mix, recipe));
    return mix;
}

void encode(const Samples& samples, const Path& output, const Workbench& bench)
{
    const Path raw = bench.file("mix.f32");
    const Path wave = bench.file("mix.wav");
    writeFile(raw, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    bench.run({"sox", "-R", "-r", std::to_string(kRateHz), "-c", std::to_string(kChannels), raw, "-b", "24", wave});
    // The tag that lame writes tells the decoder how much padding to drop, which closes the gap in a loop.
    bench.run({"lame", "--quiet", "--noreplaygain", "-V", "3", wave, output});
}

Job soundJob(const Path& source, const SoundRecipe& recipe, const Path& baked)
{
    const Path output = baked / recipe.output;
    std::vector<Path> inputs{source};
    for (const SoundRecipe::Score& score : recipe.scores) {
        inputs.push_back(score.file);
    }
    const auto run = [recipe, output] {
        try {
            const Workbench bench;
            Samples mix = render(recipe, bench);
            encode(mix, output, bench);
            // The encoder rounds a sharp attack off or makes it overshoot; one more pass brings it back to its aim.
            if (const double shortfall = levelShortfallDb(decodeSound(output), recipe);
                std::abs(shortfall) > kLevelToleranceDb) {
                applyGain(mix, shortfall);
                encode(mix, output, bench);
            }
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(recipe.output.string() + ": " + error.what());
        }
    };
    return {source, inputs, {output}, run};
}

} // namespace

Samples decodeSound(const Path& file)
{
    const Workbench bench;
    const Path raw = bench.file("decoded.s16");
    bench.run({"lame", "--quiet", "--decode", "-t", file, raw});
    const std::string bytes = readFile(raw);
    std::vector<std::int16_t> whole(bytes.size() / sizeof(std::int16_t));
    std::memcpy(whole.data(), bytes.data(), whole.size() * sizeof(std::int16_t));
    Samples samples(whole.size());
    std::transform(whole.begin(), whole.end(), samples.begin(), [](std::int16_t sample) { return sample / 32768.0f; });
    return samples;
}

std::vector<Job> soundJobs(const Path& source, const Path& baked)
{
    std::vector<Job> jobs;
    for (const SoundRecipe& recipe : parseSoundRecipes(readFile(source), source.parent_path())) {
        jobs.push_back(soundJob(source, recipe, baked));
    }
    return jobs;
}

} // namespace bake
