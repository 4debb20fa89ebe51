#include "tools/bake/Files.h"
#include "tools/bake/Sounds.h"
#include "tools/bake/Workbench.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::size_t kSamplesPerSecond = 44100UL * 2;
constexpr const char* kTwoSecondTune = "X:1\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n%%MIDI program 19\nzDEF|GABc|\n";

std::vector<std::int16_t> decode(const Path& file)
{
    const Workbench bench;
    bench.run({"lame", "--quiet", "--decode", "-t", file, bench.file("raw")});
    const std::string bytes = readFile(bench.file("raw"));
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return samples;
}

/// The peak, where full scale is 1.
double peakOf(const std::vector<std::int16_t>& samples)
{
    int peak = 0;
    for (const int sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak / 32768.0;
}

void bakeRecipes(const Workbench& bench, const std::string& recipes)
{
    writeFile(bench.file("tune.abc"), kTwoSecondTune);
    writeFile(bench.file("short.abc"), "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|GAB|cBAG|\n");
    writeFile(bench.file("test.sounds"), recipes);
    for (const Job& job : soundJobs(bench.file("test.sounds"), bench.file(""))) {
        job.run();
    }
}

TEST(Sound, NoSoundOfTheGameIsSilentClippedOrACopy)
{
    const std::vector<Path> files =
        findFiles(std::filesystem::canonical("/proc/self/exe").parent_path() / "assets/sound", ".mp3");
    ASSERT_FALSE(files.empty());
    std::set<std::string> contents;
    for (const Path& file : files) {
        SCOPED_TRACE(file);
        const double peak = peakOf(decode(file));
        EXPECT_GT(peak, 0.02);
        EXPECT_LT(peak, 0.5);
        EXPECT_TRUE(contents.insert(readFile(file)).second);
    }
}

TEST(Sound, ALoopHasItsExactLengthAndRingsOnIntoItsOpeningRest)
{
    const Workbench bench;
    bakeRecipes(bench, "a.mp3 peak -6 loop 2\n score tune.abc 1");
    std::vector<std::int16_t> samples = decode(bench.file("a.mp3"));
    EXPECT_EQ(samples.size(), 2 * kSamplesPerSecond);
    EXPECT_NEAR(peakOf(samples), 0.5, 0.03);
    samples.resize(kSamplesPerSecond / 10);
    EXPECT_GT(peakOf(samples), 0.1);
}

TEST(Sound, NoiseBakesToTheSameBytesEachTime)
{
    const Workbench bench;
    const std::string rest = " peak -6\n 0 0 0.01 0.1 whitenoise -\n";
    bakeRecipes(bench, "a.mp3" + rest + "b.mp3" + rest);
    EXPECT_EQ(readFile(bench.file("a.mp3")), readFile(bench.file("b.mp3")));
}

TEST(Sound, AFaultyRecipeSaysWhatIsWrong)
{
    const std::pair<std::string, std::string> cases[] = {
        {"0 0 0 1 sine 440", "line 1: a layer stands before"},
        {"# A comment\na.mp3 peak -6\n 0 loud 0 1 sine 440", "line 3: \"loud\" is not a number"},
        {"a.mp3 peak -6\n 0 0 0 1 sine", "line 2: expected"},
        {"a.mp3 peak -6", "a.mp3: the sound or one of its layers is silent"},
        {"a.mp3 peak -6\n 0 0 0 1 sine 440 lowpass", "a.mp3: sox failed"},
        {"a.mp3 peak -6\n score short.abc 1", "a.mp3: short.abc: "},
        {"a.mp3 peak -6 loop 20\n score tune.abc 1", "the loop does not fit"},
    };
    const Workbench bench;
    for (const auto& faulty : cases) {
        EXPECT_THAT([&] { bakeRecipes(bench, faulty.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(faulty.second)));
    }
}

} // namespace
} // namespace bake
