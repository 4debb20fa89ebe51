#pragma once

#include "tests/support/GameSession.h"

#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

class Monster;

namespace platform {
class Button;
}

namespace campaign {

/// The energy a strike of each titan costs, from 90001 on.
inline constexpr std::array kStrikeCosts{100, 300, 200, 400};

/// A battle that has lasted this long is left from the pause menu.
inline constexpr double kLongestBattleSeconds = 15 * 60;

/// One battle fought to its end, or the last of several tries at a level.
struct Battle {
    int mode = 0;
    int level = 0;
    bool won = false;
    int stars = 0;
    int coins = 0;                ///< Banked by the win screen.
    double seconds = 0;           ///< From the first frame of the battle to its result.
    int tries = 1;                ///< Of the level in that mode, this one included.
    std::array<int, 4> strikes{}; ///< Of each titan, from 90001 on.

    /// Over all the tries.
    double totalSeconds = 0;
    double shortestSeconds = 0;
    double longestSeconds = 0;
};

/// How the player plays.
struct Style {
    /// Taps a second at most; every tap counts, on the screens and in battle alike.
    double tapsPerSecond = 4;

    /// Whether it strikes at all. One that does not still gets past the dialogs.
    bool strikes = true;

    /// Above 0, the player taps loosely, as a new player may: at every chance, whatever the energy, at the monster
    /// nearest the hero but up to this far off it; it calls the allies whenever it can, and changes no titan and
    /// uses no other skill or map unit.
    float aimError = 0;
};

/// A player of the real game, from an empty store, who acts only by tapping, and only on what the screen shows: it
/// reads the monsters, their hit-point bars and their states from the nodes that draw them, its energy from the lit
/// lamps, prices and counters from their labels. It buys titans and upgrades with what it earns and waits for
/// stamina, but takes nothing from the shops, the stamina shop, the charge dialog or the gifts.
class CampaignPlayer : public support::GameSession {
public:
    explicit CampaignPlayer(Style style = {});

    void setStyle(Style style) { style_ = style; }

    /// From the story to the world map.
    void start();

    /// Enters the level from the world map, fights, and comes back to the world map.
    Battle play(int mode, int level);

    /// Shops before every try, and plays the level until it is won or the tries are used up.
    Battle playUntilWon(int mode, int level, int maxTries);

    /// Spends coins and stars on the titan and upgrade screens, in the order a careful player would.
    void shop();

    int coins();
    int stars();

    /// How often the player put the game away until its stamina was full.
    int staminaWaits() const { return staminaWaits_; }

private:
    long cadence() const;
    void wait(long steps);
    void waitForCadence();
    void act(platform::Vec2 point);
    bool tapButton(platform::Node* root, const std::function<bool(const platform::Button&)>& which);
    bool tapNamed(std::string_view name, platform::Node* root = nullptr);
    bool tapTagged(int tag, platform::Node* root = nullptr);
    bool tapPicture(std::string_view name, platform::Node* root = nullptr);
    void settle(double seconds);
    void clearPopups();
    void waitForStamina();
    int plateNumber(std::string_view plate);
    void enter(int mode, int level);
    Battle fight(int mode, int level);
    void leave();
    bool fightStep();
    bool useMapUnit(const std::vector<Monster*>& monsters);
    bool useSkills(const std::vector<Monster*>& monsters);
    bool strike(const std::vector<Monster*>& monsters);
    bool strikeLoosely(const Monster& nearest);
    int energy();
    void buyTitans();
    void buyUpgrades();

    Style style_;
    long stepsSinceTap_ = 1000;    ///< Since the last tap was released.
    bool castPending_ = false;     ///< The last tap armed a skill, which the next casts.
    std::array<int, 4> strikes_{}; ///< In the battle under way.
    int staminaWaits_ = 0;
    std::minstd_rand aim_; ///< Its own, so that a loose aim leaves the game's draws alone.
};

} // namespace campaign
