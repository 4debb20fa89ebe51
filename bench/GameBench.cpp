// Measures the game on the real renderer, each figure against a baseline taken in the same run, and prints one
// "name value" line for each figure; the baselines and the raw times go to the error stream.
//
//   bench-game [--quick] crowd | growth | boss | battles | title
//
// --quick only shows that each measure runs, with small numbers.
#include "bench/Rig.h"
#include "enemies/Monster.h"
#include "services/Ids.h"
#include "services/PlayerDateCenter.h"
#include "services/SceneManager.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <string_view>

using namespace platform;

namespace {

struct Sizes {
    int crowd;
    int smallCrowd;
    int largeCrowd;
    int growthPairs;
    int frames;
    double bossSeconds;
    int battles;
    int battlesBeforeBaseline;
};

/// The measure; the quick sizes only show that it runs.
constexpr Sizes kFull{200, 100, 400, 5, 300, 400, 100, 10};
constexpr Sizes kQuick{10, 5, 20, 1, 5, 3, 2, 1};

Sizes sizes = kFull;

/// The level whose map the crowds walk, and whose boss is measured.
constexpr int kBossLevel = 10;
constexpr double kLongestGathering = 90;
constexpr int kSettleFrames = 30;

/// A steady player taps four times a second, on open ground to the side of the roads, so the crowd stays whole.
constexpr int kTapEveryFrames = 15;
constexpr Vec2 kOpenGround{200, 700};

/// The boss battle's player strikes the monster nearest the hero.
constexpr int kStrikeEveryFrames = 42;
constexpr Vec2 kBodyAboveFeet{0, 30};

/// Ordinary monsters of the level, walking all three roads, all out before the first of them reaches the hero. No
/// healers: each heal lights up every neighbour, so their cost grows with the square of the crowd's density.
std::string crowdWaves(int monsters)
{
    constexpr float kSpawnSeconds = 8;
    constexpr std::pair<int, int> kKinds[] = {
        {MONSTER_IMP, 2}, {MONSTER_WEREWOLF, 3}, {MONSTER_ARCHER, 2}, {MONSTER_BRUTE, 1}, {MONSTER_STALKER, 2}};
    std::string waves;
    const int each = monsters / static_cast<int>(std::size(kKinds));
    for (const auto& [kind, moveType] : kKinds) {
        waves += "1," + std::to_string(each) + "," + std::to_string(kind) + "," + std::to_string(kSpawnSeconds / each) +
                 ",0.5,2,0,2," + std::to_string(moveType) + ",0\n";
    }
    return waves;
}

void figure(std::string_view name, double value)
{
    std::cout << name << ' ' << value << std::endl;
}

void note(std::string_view what, double value)
{
    std::cerr << "  " << what << ' ' << value << '\n';
}

/// Presses on one frame and releases two frames later, every so many frames.
class SteadyTaps {
public:
    explicit SteadyTaps(int every) : every_(every) {}

    void beforeFrame(const std::function<Vec2()>& where)
    {
        const int phase = frame_++ % every_;
        if (phase == 0) {
            point_ = where();
            Rig::touch(true, point_);
        } else if (phase == 2) {
            Rig::touch(false, point_);
        }
    }

private:
    int every_;
    int frame_ = 0;
    Vec2 point_;
};

/// A battle of the boss level's map with so many monsters on it, all walking; answers how many there are.
int gather(Rig& rig, int monsters)
{
    rig.enterBattle(kBossLevel, crowdWaves(monsters));
    rig.pickTitan();
    const bool gathered = rig.stepUntil(
        [monsters] {
            Rig::keepPartyAlive();
            return Rig::liveMonsters() >= monsters;
        },
        kLongestGathering);
    if (!gathered) {
        std::cerr << "only " << Rig::liveMonsters() << " of " << monsters << " monsters came\n";
    }
    for (int i = 0; i < kSettleFrames; ++i) {
        Rig::keepPartyAlive();
        rig.wholeFrame();
    }
    return Rig::liveMonsters();
}

void crowd()
{
    Rig rig;
    rig.launch();
    const int monsters = gather(rig, sizes.crowd);
    SteadyTaps taps(kTapEveryFrames);
    std::vector<double> whole;
    std::vector<double> bare;
    for (int i = 0; i < sizes.frames; ++i) {
        Rig::keepPartyAlive();
        taps.beforeFrame([] { return kOpenGround; });
        whole.push_back(rig.wholeFrame());
        bare.push_back(rig.bareFrame(rig.lastTriangles()));
    }
    note("monsters at the start", monsters);
    note("monsters at the end", Rig::liveMonsters());
    note("median whole frame, ms", 1000 * median(whole));
    note("median bare frame, ms", 1000 * median(bare));
    figure("frame_vs_bare", median(whole) / median(bare));
}

double medianStepAndList(int monsters)
{
    Rig rig;
    rig.launch();
    note("monsters", gather(rig, monsters));
    SteadyTaps taps(kTapEveryFrames);
    std::vector<double> times;
    for (int i = 0; i < sizes.frames; ++i) {
        Rig::keepPartyAlive();
        taps.beforeFrame([] { return kOpenGround; });
        times.push_back(rig.stepAndList());
    }
    note("quads in the last frame", rig.lastQuads());
    note("median step and draw list, ms", 1000 * median(times));
    return median(times);
}

void growth()
{
    std::vector<double> ratios;
    for (int pair = 0; pair < sizes.growthPairs; ++pair) {
        const double small = medianStepAndList(sizes.smallCrowd);
        const double large = medianStepAndList(sizes.largeCrowd);
        ratios.push_back(large / small);
        note("400 against 100", ratios.back());
    }
    figure("growth_400_vs_100", median(ratios));
}

long peakKib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// The boss level as a player meets it after the loading screen, striking the monster nearest the hero, from the
/// first frame to the end.
void boss()
{
    Rig rig;
    note("peak before launch, KiB", peakKib());
    rig.launch();
    note("peak after launch, KiB", peakKib());
    const double build = rig.loadBattle(kBossLevel);
    note("peak after build, KiB", peakKib());
    rig.pickTitan();
    SteadyTaps strikes(kStrikeEveryFrames);
    const auto target = [] {
        const Monster* monster = Rig::nearestMonster();
        return monster ? monster->toScene() * kBodyAboveFeet : kOpenGround;
    };
    std::vector<double> frames;
    double worst = 0;
    const int longest = static_cast<int>(sizes.bossSeconds * support::Sandbox::kStepsPerSecond);
    while (std::ssize(frames) < longest && !Rig::battleIsOver()) {
        Rig::keepPartyAlive();
        strikes.beforeFrame(target);
        frames.push_back(rig.wholeFrame());
        // Drawing the worst frame's triangles again tells the cost of the game from that of the drawing.
        if (frames.back() > worst) {
            worst = frames.back();
            const double busy = rig.lastFrameBusy();
            std::cerr << "  frame " << frames.size() << " took " << 1000 * worst << " ms, the game's thread busy "
                      << 1000 * busy << " ms; its triangles by bare SDL " << 1000 * rig.bareFrame(rig.lastTriangles())
                      << " ms\n";
        }
    }
    note("frames", static_cast<double>(frames.size()));
    note("median frame, ms", 1000 * median(frames));
    note("building the battle, ms", 1000 * build);
    figure("worst_vs_median", worst / median(frames));
    figure("battle_build_frames", build / median(frames));
    std::cout << "boss_peak_kib " << peakKib() << std::endl;
}

/// Heap in use, which unlike the resident size does not hide what is freed but kept by the allocator.
double heapKib()
{
    return static_cast<double>(mallinfo2().uordblks) / 1024;
}

/// Quick battles of one imp, won with the ultimate, each followed by the world map.
void battles()
{
    Rig rig;
    rig.launch();
    PlayerDateCenter& progress = *PlayerDateCenter::getInstance();
    double baseline = 0;
    for (int battle = 1; battle <= sizes.battles; ++battle) {
        rig.enterBattle(1, "1,1,10002,1.0,0.5,1,0,0,2,0\n");
        rig.pickTitan();
        if (!rig.stepUntil([] { return Rig::liveMonsters() > 0; }, 10)) {
            throw std::runtime_error("the imp did not come");
        }
        progress.saveBishaSkillCount(1);
        rig.tapPicture("common/big_btn_bg.png");
        if (!rig.stepUntil(Rig::battleIsOver, 20)) {
            throw std::runtime_error("the battle did not end");
        }
        rig.wholeFrame();
        SceneManager::getInstance()->replaceScene(SCENE_MAP_SELECT);
        rig.advance(1);
        rig.wholeFrame();
        if (battle == sizes.battlesBeforeBaseline) {
            baseline = heapKib();
        }
    }
    note("heap after the first battles, KiB", baseline);
    note("heap after the last, KiB", heapKib());
    figure("heap_last_vs_early_battles", heapKib() / baseline);
}

/// The title screen, idle: its frames should cost what drawing it costs.
void title()
{
    Rig rig;
    rig.launch();
    SceneManager::getInstance()->replaceScene(SCENE_MENU);
    for (int i = 0; i < kSettleFrames; ++i) {
        rig.wholeFrame();
    }
    std::vector<double> whole;
    std::vector<double> bare;
    for (int i = 0; i < sizes.frames; ++i) {
        whole.push_back(rig.wholeFrame());
        bare.push_back(rig.bareFrame(rig.lastTriangles()));
    }
    note("median title frame, ms", 1000 * median(whole));
    note("median bare frame, ms", 1000 * median(bare));
    figure("title_vs_bare", median(whole) / median(bare));
}

} // namespace

int main(int argc, char** argv)
{
    const std::map<std::string_view, void (*)()> measures{
        {"crowd", crowd}, {"growth", growth}, {"boss", boss}, {"battles", battles}, {"title", title}};
    int next = 1;
    if (next < argc && std::string_view(argv[next]) == "--quick") {
        sizes = kQuick;
        ++next;
    }
    const auto measure = next < argc ? measures.find(argv[next]) : measures.end();
    if (measure == measures.end() || next + 1 != argc) {
        std::cerr << "usage: bench-game [--quick] crowd|growth|boss|battles|title\n";
        return 2;
    }
    try {
        measure->second();
    } catch (const std::exception& error) {
        std::cerr << "bench-game " << measure->first << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
