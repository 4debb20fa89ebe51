/*
 * Runs the SDL side of the platform without a player: the main loop with queued events, the pacing
 * of its steps, and the audio mixer on substitute devices. For the loop, a Witness serves as both
 * the application and a layer in the scene, records what arrives, and raises the signal that makes
 * the loop return. The audio tests choose SDL's driver through the environment, which has to be
 * set before the mixer is constructed.
 */
#include "platform/sdl/MainLoop.h"

#include "platform/audio/Limiter.h"
#include "platform/scene/Layer.h"
#include "platform/sdl/SdlAudio.h"
#include "tests/platform/OffscreenTest.h"
#include "tests/support/ScratchFolder.h"

#include <SDL.h>

#include <cmath>
#include <csignal>
#include <fstream>

using namespace platform;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

/// Stands for a game, and notes what reaches it. It ends the loop with a signal a few steps on.
class Witness : public Layer, public Application {
public:
    Witness()
    {
        swallowTouches();
        after<&Witness::interrupt>(0.2f);
    }

    bool launch() override { return true; }
    void enterBackground() override { seen.emplace_back("background"); }
    void enterForeground() override { seen.emplace_back("foreground"); }
    ContextAttributes contextAttributes() const override { return {}; }

    std::vector<std::string> seen;

private:
    // Raised from within the running loop. MainLoop::catchSignals must have been called by then,
    // since the default action of SIGTERM ends the process.
    void interrupt() { std::raise(SIGTERM); }

    void onTouchEnded(const Touch& touch) override
    {
        // Rounded to whole units, so that small errors from the letterbox scaling do not upset the
        // comparison of strings.
        seen.push_back(std::to_string(std::lround(touch.location.x)) + " " +
                       std::to_string(std::lround(touch.location.y)));
    }
};

class MainLoopTest : public OffscreenTest {
protected:
    static void click(int x, int y, Uint8 button = SDL_BUTTON_LEFT)
    {
        // A press and its release are queued as a pair; the Witness notes the touch when it ends.
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.button.type = type;
            event.button.button = button;
            event.button.x = x;
            event.button.y = y;
            SDL_PushEvent(&event);
        }
    }

    static void windowEvent(SDL_WindowEventID what)
    {
        SDL_Event event{};
        event.window.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
    }

    static SDL_Window* window() { return SDL_GL_GetCurrentWindow(); }
};

TEST_F(MainLoopTest, EventsReachTheGameThroughTheLetterboxUntilASignalEndsIt)
{
    Witness* witness = support::scene()->addChild(std::make_shared<Witness>());
    // The picture takes 384 of the 584 rows, which leaves a bar of 100 above and below it.
    SDL_SetWindowSize(window(), 704, 584);
    EXPECT_EQ(display.pixelSize(), (Size{704, 384}));

    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    windowEvent(SDL_WINDOWEVENT_MAXIMIZED);
    // At y 50 this click falls on the upper bar and is dropped. The one at 150 is 50 rows into the
    // picture, and at two scene units per pixel it arrives as x 200 and y 768 - 100 = 668. The
    // right button and the maximising leave no trace.
    click(100, 50);
    click(100, 200, SDL_BUTTON_RIGHT);
    click(100, 150);
    MainLoop::catchSignals();
    // The events are already queued, so the loop handles them in this order before the signal
    // comes 0.2 s into the game.
    MainLoop(display, *witness).run();

    EXPECT_THAT(witness->seen, ElementsAre("background", "foreground", "200 668"));
}

TEST(FramePacerTest, ItKeepsItsBeatCatchesUpFourStepsAndForgetsTheRest)
{
    const FramePacer::Clock::time_point start(1h);
    FramePacer pacer;
    pacer.restart(start);
    const struct {
        std::chrono::milliseconds now;
        int steps;
        std::chrono::milliseconds next;
    } frames[] = {{0ms, 1, 10ms}, {13ms, 1, 20ms}, {41ms, 3, 50ms}, {5000ms, 4, 5010ms}, {5010ms, 1, 5020ms}};
    for (const auto& frame : frames) {
        EXPECT_EQ(pacer.stepsDue(start + frame.now, 10ms), frame.steps);
        EXPECT_EQ(pacer.nextStep(), start + frame.next);
    }
}

using SdlAudioTest = support::StageTest;

TEST_F(SdlAudioTest, WithOrWithoutADeviceItPlaysWhatIsThereAndNamesWhatIsNot)
{
    // The dummy driver opens without hardware, and the other name makes opening fail. The mixer
    // must answer alike in both cases.
    for (const std::string driver : {"dummy", "no-such-driver"}) {
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        SdlAudio mixer(stage().files());
        mixer.playMusic("sound/menubg.mp3");
        mixer.playEffect("sound/button.mp3");
        mixer.playEffect(driver + ".mp3");
        mixer.hold();
        // Music on hold still counts as playing; stopMusic is what ends it.
        EXPECT_TRUE(mixer.isMusicPlaying());
        mixer.release();
        mixer.stopAllEffects();
        mixer.stopMusic();
        EXPECT_FALSE(mixer.isMusicPlaying());
        EXPECT_THAT(takeWarnings(), ElementsAre("missing sound: " + driver + ".mp3"));
    }
}

TEST_F(SdlAudioTest, ADozenEffectsStruckTogetherOverTheBossTuneComeOutUnderFullScale)
{
    const support::ScratchFolder scratch;
    const std::string output = scratch.path("mix.f32");
    // This device writes what the mixer sends it to a file, in real time.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    const char* const effects[] = {
        "sound/enemy_die_10011.mp3", "sound/skill_90004.mp3",     "sound/skill_90002.mp3",
        "sound/skill_90003.mp3",     "sound/90001_attack.mp3",    "sound/90002_attack.mp3",
        "sound/90003_attack.mp3",    "sound/90004_attack.mp3",    "sound/enemy_attack_10005.mp3",
        "sound/enemy_die_10001.mp3", "sound/mapsprite_30002.mp3", "sound/mapsprite_30011.mp3",
    };
    {
        // The inner block destroys the mixer before the file is read.
        SdlAudio mixer(stage().files());
        // All effects are loaded beforehand, so that loading does not spread out their starts
        // below.
        for (const char* effect : effects) {
            mixer.preloadEffect(effect);
        }
        mixer.playMusic("sound/boss_bg.mp3");
        for (const char* effect : effects) {
            mixer.playEffect(effect);
        }
        SDL_Delay(1500);
    }
    std::ifstream file(output, std::ios::binary);
    float peak = 0;
    // The file is read as bare floats without a header, and the loop ends at the first incomplete
    // sample.
    for (float sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
        peak = std::max(peak, std::abs(sample));
    }
    // The lower bound keeps a silent or empty file from passing the check of the ceiling.
    EXPECT_GT(peak, 0.5f) << "nothing was heard";
    EXPECT_LE(peak, Limiter::kCeiling * 1.0001f);
}

} // namespace
