// Plays the campaign from an empty store, a line for each battle, then holds the results against the targets of its
// balance: every level can be won, the normal mode forgives, a player who never strikes loses, and so on.

#include "services/Ids.h"
#include "services/PlayerDateCenter.h"
#include "tests/campaign/CampaignPlayer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <ranges>

namespace {

constexpr std::array kModeNames{"normal", "difficult", "hell"};

/// Gives a level up after so many lost battles.
constexpr int kMostTries = 10;

/// The targets of the balance.
constexpr int kMostNormalReplays = 10;
constexpr double kShortestBattle = 60;
constexpr double kLongestBattle = 240;
constexpr int kPlainlyFewerThreeStars = 3;
/// How far off the monster a loose tap may land: about half of them then fall within the green titan's strike.
constexpr float kLooseAim = 130;

struct ModeSummary {
    int won = 0;
    int replays = 0;
    std::array<int, 4> stars{};
    double shortest = 1e9;
    double longest = 0;
};

bool verbose = false;

/// The battles in which the player spent the most energy on a titan.
struct Favourite {
    int strikes = 0;
    int battles = 0;
    double share = 0; ///< Of the energy, in the battle where it was largest.
    int mode = MODE_NORMAL;
    int level = 0;
};

void noteStrikes(std::array<Favourite, 4>& favourites, const campaign::Battle& battle)
{
    std::array<int, 4> energy{};
    for (std::size_t titan = 0; titan < favourites.size(); ++titan) {
        favourites[titan].strikes += battle.strikes[titan];
        energy[titan] = battle.strikes[titan] * campaign::kStrikeCosts[titan];
    }
    const auto most = std::ranges::max_element(energy);
    Favourite& favourite = favourites[most - energy.begin()];
    const int all = energy[0] + energy[1] + energy[2] + energy[3];
    const double share = all > 0 ? static_cast<double>(*most) / all : 0;
    favourite.battles += 1;
    if (share > favourite.share) {
        favourite.share = share;
        favourite.mode = battle.mode;
        favourite.level = battle.level;
    }
}

void printParty()
{
    const auto* progress = PlayerDateCenter::getInstance();
    std::printf("    coins %d, stars %d, titan levels", progress->getJinbiCount(), progress->getStarCount());
    for (int titan : kRoleIds) {
        std::printf(" %d", progress->getPlayerRolePurchaseById(titan) ? progress->getPlayerRoleLevelById(titan) : 0);
    }
    std::printf(", upgrades");
    for (int upgrade = SKILL_ENERGY_REGEN; upgrade <= SKILL_XIAOYANJIANG; ++upgrade) {
        std::printf(" %d", progress->getSkillPurchaseById(upgrade));
    }
    std::printf("\n");
}

/// Land by land, as the level select suggests: its levels in the normal mode, then the difficult, then hell.
std::vector<std::pair<int, int>> campaignOrder()
{
    std::vector<std::pair<int, int>> order;
    for (int land = 0; land < kLandCount; ++land) {
        for (int mode = MODE_NORMAL; mode <= MODE_HELL; ++mode) {
            for (int level = land * kLevelsPerLand + 1; level <= (land + 1) * kLevelsPerLand; ++level) {
                order.emplace_back(mode, level);
            }
        }
    }
    return order;
}

class Targets {
public:
    void check(bool met, const char* what)
    {
        std::printf("%-64s %s\n", what, met ? "met" : "MISSED");
        missed_ += !met;
    }
    bool allMet() const { return missed_ == 0; }

private:
    int missed_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    // The day the player starts on seeds every random draw of the game, so another day plays another campaign.
    int startDay = 10;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--verbose") == 0) {
            verbose = true;
        } else if (std::strcmp(argv[i], "--day") == 0 && i + 1 < argc) {
            startDay = std::atoi(argv[++i]);
        }
    }
    const auto started = std::chrono::steady_clock::now();
    const std::clock_t startedWork = std::clock();
    double playedSeconds = 0;

    // A new player who taps half as fast.
    const campaign::Battle slowFirst = [startDay] {
        campaign::CampaignPlayer slowPlayer({.tapsPerSecond = 2});
        slowPlayer.clock().set(2025, 3, startDay);
        slowPlayer.start();
        return slowPlayer.play(MODE_NORMAL, 1);
    }();
    playedSeconds += slowFirst.seconds;
    std::printf("at two taps a second: level 1 %s with %d stars in %.0f s\n", slowFirst.won ? "won" : "lost",
                slowFirst.stars, slowFirst.seconds);

    // A new player who taps fast and loosely, about half the taps wide of the monster.
    const campaign::Battle looseFirst = [startDay] {
        campaign::CampaignPlayer loosePlayer({.aimError = kLooseAim});
        loosePlayer.clock().set(2025, 3, startDay);
        loosePlayer.start();
        return loosePlayer.play(MODE_NORMAL, 1);
    }();
    playedSeconds += looseFirst.seconds;
    std::printf("tapping loosely: level 1 %s in %.0f s\n", looseFirst.won ? "won" : "lost", looseFirst.seconds);

    campaign::CampaignPlayer player;
    player.clock().set(2025, 3, startDay);
    player.start();
    std::array<ModeSummary, 3> modes{};
    std::array<bool, 3> blocked{};
    double shortestLoss = campaign::kLongestBattleSeconds;
    std::array<Favourite, 4> favourites{};
    for (const auto& [mode, level] : campaignOrder()) {
        if (blocked[mode - 1]) {
            continue; // a level given up keeps the rest of its mode closed
        }
        ModeSummary& summary = modes[mode - 1];
        const campaign::Battle battle = player.playUntilWon(mode, level, kMostTries);
        playedSeconds += battle.totalSeconds;
        summary.won += battle.won;
        summary.replays += battle.tries - 1;
        summary.stars[battle.stars] += 1;
        if (battle.won) {
            summary.shortest = std::min(summary.shortest, battle.seconds);
            summary.longest = std::max(summary.longest, battle.seconds);
        }
        noteStrikes(favourites, battle);
        if (battle.tries > 1) {
            shortestLoss = std::min(shortestLoss, battle.shortestSeconds);
        }
        std::printf("%-9s level %2d  tries %2d  seconds %3.0f  stars %d  coins %4d%s\n", kModeNames[mode - 1], level,
                    battle.tries, battle.seconds, battle.stars, battle.coins, battle.won ? "" : "  given up");
        if (verbose) {
            printParty();
        }
        std::fflush(stdout);
        blocked[mode - 1] = !battle.won;
    }
    printParty();
    std::printf("waited for stamina %d times\n", player.staminaWaits());
    for (std::size_t titan = 0; titan < kRoleIds.size(); ++titan) {
        const Favourite& best = favourites[titan];
        std::printf("titan %d: %5d strikes, the most energy in %2d battles, as in %s level %d (%.0f %%)\n",
                    kRoleIds[titan], best.strikes, best.battles, kModeNames[best.mode - 1], best.level,
                    100 * best.share);
    }

    // With everything the campaign bought, a player who never strikes still loses.
    player.setStyle({.strikes = false});
    int idleLosses = 0;
    double longestIdle = 0;
    for (int level = 1; level <= modes[0].won; ++level) {
        const campaign::Battle battle = player.play(MODE_NORMAL, level);
        playedSeconds += battle.seconds;
        idleLosses += !battle.won && battle.seconds < campaign::kLongestBattleSeconds;
        longestIdle = std::max(longestIdle, battle.seconds);
    }
    std::printf("never striking: lost %d of %d, the longest in %.0f s\n", idleLosses, modes[0].won, longestIdle);

    for (int mode = MODE_NORMAL; mode <= MODE_HELL; ++mode) {
        const ModeSummary& summary = modes[mode - 1];
        std::printf("%-9s won %2d, replays %2d, stars 3/2/1: %2d/%2d/%2d, won in %3.0f to %3.0f s\n",
                    kModeNames[mode - 1], summary.won, summary.replays, summary.stars[3], summary.stars[2],
                    summary.stars[1], summary.shortest, summary.longest);
    }
    if (shortestLoss < campaign::kLongestBattleSeconds) {
        std::printf("the quickest loss took %.0f s\n", shortestLoss);
    }
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The speed is held against the processor time the campaign took, which a machine busy with other work does not
    // stretch as it stretches the wall clock.
    const double workSeconds = double(std::clock() - startedWork) / CLOCKS_PER_SEC;
    std::printf("%.0f s of battle in %.1f s (%.1f s of processor time): %.0f times real time\n", playedSeconds,
                wallSeconds, workSeconds, playedSeconds / workSeconds);

    Targets targets;
    const ModeSummary& normal = modes[0];
    const ModeSummary& hell = modes[2];
    const int won = modes[0].won + modes[1].won + modes[2].won;
    targets.check(won == 3 * kLevelCount, "every battle won");
    targets.check(normal.replays <= kMostNormalReplays, "no more than ten replays in normal mode");
    targets.check(normal.stars[3] < kLevelCount, "not three stars everywhere in normal mode");
    targets.check(hell.stars[3] + kPlainlyFewerThreeStars <= normal.stars[3] && hell.replays >= normal.replays,
                  "hell plainly harder: fewer three-star wins, no fewer replays");
    targets.check(slowFirst.won && slowFirst.stars == 3, "level 1 won with three stars at two taps a second");
    targets.check(looseFirst.won, "level 1 won by a new player who taps loosely");
    targets.check(idleLosses == kLevelCount, "a player who never strikes loses every level");
    const bool lengths = std::ranges::all_of(modes, [](const ModeSummary& summary) {
        return summary.shortest >= kShortestBattle && summary.longest <= kLongestBattle;
    });
    targets.check(lengths, "every battle won in one to four minutes");
    const auto* progress = PlayerDateCenter::getInstance();
    const bool allBought =
        std::ranges::all_of(kRoleIds, [progress](int titan) { return progress->getPlayerRolePurchaseById(titan); }) &&
        std::ranges::all_of(std::views::iota(int{SKILL_ENERGY_REGEN}, SKILL_XIAOYANJIANG + 1),
                            [progress](int upgrade) { return progress->getSkillPurchaseById(upgrade) > 0; });
    targets.check(allBought, "every titan and every upgrade bought with what was earned");
    targets.check(std::ranges::all_of(favourites, [](const Favourite& favourite) { return favourite.battles > 0; }),
                  "every titan the one most used in some battle, by energy");
    targets.check(playedSeconds / workSeconds >= 100, "a hundred times real time or faster");
    std::printf("won %d of %d\n", won, 3 * kLevelCount);
    return targets.allMet() ? EXIT_SUCCESS : EXIT_FAILURE;
}
