/*
 * Bakes small recipes in a scratch bench and decodes the results to check their length, loudness,
 * peak and error texts. The recipe tests share one helper that writes two tunes and the recipe
 * file, turns the recipe into jobs and runs them in order. One test instead reads the finished
 * sounds that lie beside the test program.
 */
#include "tools/bake/Files.h"
#include "tools/bake/Loudness.h"
#include "tools/bake/Sounds.h"
#include "tools/bake/Workbench.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Counts the values of both channels, so a loop of 2 seconds decodes to 2 * 88200 = 176400 values.
constexpr std::size_t kSamplesPerSecond = 44100UL * 2;
// At 240 quarter notes a minute each beat lasts 0.25 seconds, so the eight beats fill exactly 2
// seconds and the opening rest is 0.25 seconds long.
constexpr const char* kTwoSecondTune = "X:1\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n%%MIDI program 19\nzDEF|GABc|\n";

void bakeRecipes(const Workbench& bench, const std::string& recipes)
{
    writeFile(bench.file("tune.abc"), kTwoSecondTune);
    // The middle bar has three beats where the meter asks for four, which the faulty recipe that
    // scores this tune relies on.
    writeFile(bench.file("short.abc"), "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|GAB|cBAG|\n");
    writeFile(bench.file("test.sounds"), recipes);
    // The jobs run in the calling thread, so an exception from parsing or from baking reaches the
    // test that expects it.
    for (const Job& job : soundJobs(bench.file("test.sounds"), bench.file(""))) {
        job.run();
    }
}

TEST(Sound, NoSoundOfTheGameIsSilentOrACopy)
{
    const std::vector<Path> files =
        findFiles(std::filesystem::canonical("/proc/self/exe").parent_path() / "assets/sound", ".mp3");
    ASSERT_FALSE(files.empty());
    std::set<std::string> contents;
    for (const Path& file : files) {
        SCOPED_TRACE(file);
        EXPECT_GT(samplePeak(decodeSound(file)), 0.02);
        // insert() answers false in its second member when the same bytes are already in the set,
        // which exposes a copy under another name.
        EXPECT_TRUE(contents.insert(readFile(file)).second);
    }
}

TEST(Sound, ALoopHasItsExactLengthAndLoudnessAndRingsOnIntoItsOpeningRest)
{
    const Workbench bench;
    bakeRecipes(bench, "a.mp3 loop 2\n score tune.abc 1");
    Samples samples = decodeSound(bench.file("a.mp3"));
    EXPECT_EQ(samples.size(), 2 * kSamplesPerSecond);
    EXPECT_NEAR(measureLoudness(samples).integratedLufs, levels::kTuneLufs.middle(), 0.2);
    // Keeps the first 0.1 seconds, well inside the 0.25 seconds of rest, so what sounds there can
    // only be the ring of the last notes carried round.
    samples.resize(kSamplesPerSecond / 10);
    EXPECT_GT(samplePeak(samples), 0.1);
}

TEST(Sound, AnEffectPeaksAtItsAimAndNoiseBakesToTheSameBytesEachTime)
{
    const Workbench bench;
    const std::string rest = "\n 0 0 0.01 0.1 whitenoise -\n";
    bakeRecipes(bench, "a.mp3" + rest + "b.mp3" + rest + "c.mp3\n 0 0 0.01 0.3 sine 440\n 0.1 -6 0.01 0.2 sine 660");
    EXPECT_EQ(readFile(bench.file("a.mp3")), readFile(bench.file("b.mp3")));
    EXPECT_NEAR(measureLoudness(decodeSound(bench.file("c.mp3"))).truePeakDb, levels::kEffectPeakDb.middle(), 0.2);
}

TEST(Sound, AFaultyRecipeSaysWhatIsWrong)
{
    // Each expected text is only a part of the message. The last case asks for 20 seconds of loop
    // from a tune of 2.
    const std::pair<std::string, std::string> cases[] = {
        {"0 0 0 1 sine 440", "line 1: a layer stands before"},
        {"# A comment\na.mp3\n 0 loud 0 1 sine 440", "line 3: \"loud\" is not a number"},
        {"a.mp3\n 0 0 0 1 sine", "line 2: expected"},
        {"a.mp3 peak -6", "line 1: expected FILE.mp3 [loop SECONDS]"},
        {"a.mp3", "a.mp3: the sound or one of its layers is silent"},
        {"a.mp3\n 0 0 0 1 sine 440 lowpass", "a.mp3: sox failed"},
        {"a.mp3\n score short.abc 1", "a.mp3: short.abc: "},
        {"a.mp3 loop 20\n score tune.abc 1", "the loop does not fit"},
    };
    const Workbench bench;
    for (const auto& faulty : cases) {
        EXPECT_THAT([&] { bakeRecipes(bench, faulty.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(faulty.second)));
    }
}

} // namespace
} // namespace bake
