/*
 * Plays the campaign the way a person would, by tapping what the screen shows and reading numbers
 * off it, with some looks into the game's data to choose its taps. From the title it goes through
 * the world map into a level, fights until a result appears or time runs out, and spends coins and
 * stars before each try of playUntilWon. Inside a battle one loop looks at the scene again and
 * again and makes a tap when one is worthwhile. Taps are spaced by a step counter shared by
 * waiting and tapping, and a pending-cast flag and strike counts last for one battle. The title
 * must be passed with start() before a level can be entered.
 */
#include "tests/campaign/CampaignPlayer.h"

#include "battle/BattleUILayer.h"
#include "battle/PowerSkillButton.h"
#include "battle/RoleSelectMenu.h"
#include "enemies/Duqi.h"
#include "enemies/HuoYan.h"
#include "enemies/MapUintBase.h"
#include "enemies/Monster.h"
#include "enemies/Shirenhua.h"
#include "enemies/YanjiangHuoYan.h"
#include "interface/BattleTutoral.h"
#include "interface/GameLosterLayer.h"
#include "interface/GameWinLayer.h"
#include "interface/NewMonsterTip.h"
#include "interface/PauseLayer.h"
#include "interface/RecoverLayer.h"
#include "platform/draw/Label.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tilemap/TileMap.h"
#include "platform/widgets/Toggle.h"
#include "screens/DailyBonus.h"
#include "screens/Dailyquest.h"
#include "screens/MapSelectScene.h"
#include "screens/MinMapSelectLayer.h"
#include "screens/SkillUpLayer.h"
#include "screens/StoryLayer.h"
#include "screens/TaiTaiUpLayer.h"
#include "services/GameData.h"
#include "services/Ids.h"
#include "services/PlayerDateCenter.h"
#include "services/Stamina.h"
#include "services/UserDate.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

using namespace platform;
using support::find;
using support::findShown;

namespace campaign {
namespace {

// Turns seconds into simulation steps for settle() and taps per second into steps between taps for
// cadence().
constexpr int kStepsPerSecond = support::Sandbox::kStepsPerSecond;

/// Nearer than this to the hero, a monster is struck with whatever the energy allows.
constexpr float kUrgentDistance = 200;

/// Each titan's strike marker, whose box is what it strikes.
constexpr std::array kStrikeAreas{Size{100, 100}, Size{130, 130}, Size{220, 220}, Size{150, 150}};

/// The lava titan's fire ring sets alight what walks into it while it burns, for so many ticks of its attack.
constexpr float kFireRingReach = 250;
// Ticks credited to a burning monster: an attack of 10 is worth 90, or just the monster's
// remaining health if that is lower.
constexpr float kBurnTicks = 9;

int costOf(int titan)
{
    // Titan ids must run on without gaps from ROLE_GIANT, because the id minus ROLE_GIANT indexes
    // the costs here, kStrikeAreas and strikes_ alike.
    return kStrikeCosts[titan - ROLE_GIANT];
}

/// The HUD's buttons cover these corners and strips; a tap there would press them.
bool underHud(Vec2 point)
{
    const Size view = support::Sandbox::kScreenSize;
    // These areas are in screen coordinates, so a map position must go through onScreen() before
    // it is tested.
    const std::array hud{
        Rect{0, 0, 300, 300},
        Rect{view.width - 300, 0, 300, 300},
        Rect{0, view.height - 100, view.width, 100},
        Rect{view.width / 2 - 190, 0, 380, 110},
        Rect{view.width - 150, 280, 150, 150},
    };
    return std::ranges::any_of(hud, [point](const Rect& area) { return area.contains(point); });
}

TileMap* tileMap()
{
    return GameData::getInstance()->getTiledMap();
}

// Monster boxes and map units are placed in the map's own coordinates, while taps and HUD areas
// use the scene's. The transform is fetched anew on each call, so a point is right for the map's
// placement at that moment and should not be kept across steps.
Vec2 onScreen(Vec2 mapPoint)
{
    return tileMap()->toScene() * mapPoint;
}

Vec2 middleOf(const Monster& monster)
{
    return onScreen(monster.getBox().center());
}

/// Fast walkers, and bombers that must not reach the hero, are worth slowing.
bool worthSlowing(const Monster& monster)
{
    return monster.getMonsterType() == 6 || monster.getMonsterId() == MONSTER_SPRINTER ||
           monster.getMonsterId() == MONSTER_WEREWOLF;
}

bool showsButton(std::string_view name, Node* root)
{
    return std::ranges::any_of(findShown<Button>(root),
                               [name](const Button* button) { return button->getName() == name; });
}

} // namespace

CampaignPlayer::CampaignPlayer(Style style) : style_(style) {}

int CampaignPlayer::coins()
{
    return plateNumber("jinbi_num_bg.png");
}

int CampaignPlayer::stars()
{
    return plateNumber("star_name_bg.png");
}

// Steps from one tap to the next. At 60 steps a second and 3 taps a second, for instance, this
// would be 20.
long CampaignPlayer::cadence() const
{
    return std::lround(kStepsPerSecond / style_.tapsPerSecond);
}

// Waiting through here rather than through step() credits the time towards the next tap, so a long
// settle() lets the following act() tap at once.
void CampaignPlayer::wait(long steps)
{
    step(static_cast<int>(steps));
    stepsSinceTap_ += steps;
}

// Waits only for what is left of the interval. With a cadence of 20 and 5 steps gone since the
// last tap, it waits 13, and the tap's own 2 steps complete the 20. If more time has passed
// already, it does not wait.
void CampaignPlayer::waitForCadence()
{
    // A tap is a press and a release, a step each.
    wait(std::max(0L, cadence() - 2 - stepsSinceTap_));
}

// The tap goes to the point given, even if the scene moved during the cadence wait. fight()
// therefore waits out the cadence before it picks a target, which leaves nothing to wait for here
// and keeps the aim fresh.
void CampaignPlayer::act(Vec2 point)
{
    waitForCadence();
    tap(point);
    stepsSinceTap_ = 0;
}

void CampaignPlayer::settle(double seconds)
{
    wait(std::lround(seconds * kStepsPerSecond));
}

// Taps the first shown, enabled button that the predicate accepts and returns true; otherwise it
// returns false without tapping. A null root means the whole scene, so a caller passing the result
// of a failed find() searches everything on screen rather than nothing.
bool CampaignPlayer::tapButton(Node* root, const std::function<bool(const Button&)>& which)
{
    if (!root) {
        root = support::scene();
    }
    for (Button* button : findShown<Button>(root)) {
        if (button->isEnabled() && which(*button)) {
            act(support::centerOf(*button));
            return true;
        }
    }
    return false;
}

bool CampaignPlayer::tapNamed(std::string_view name, Node* root)
{
    return tapButton(root, [name](const Button& button) { return button.getName() == name; });
}

bool CampaignPlayer::tapTagged(int tag, Node* root)
{
    return tapButton(root, [tag](const Button& button) { return button.getTag() == tag; });
}

// For controls recognised by their image instead of a button's name or tag. Whether the control is
// enabled is not checked, so true means that a tap was made, not that it had an effect.
bool CampaignPlayer::tapPicture(std::string_view name, Node* root)
{
    const Node* picture = support::findPicture(name, root ? root : support::scene());
    if (!picture) {
        return false;
    }
    act(support::centerOf(*picture));
    return true;
}

// Reads the number from the label found under the plate's picture. A missing plate or label and
// text that does not begin with a number all give 0, so a caller that must tell an empty balance
// from an absent plate has to look for the picture too. Reading stops at the first non-digit:
// "3/5" would give 3.
int CampaignPlayer::plateNumber(std::string_view plate)
{
    Node* found = support::findPicture(plate);
    const Label* label = found ? find<Label>(found) : nullptr;
    return label ? std::atoi(label->getText().c_str()) : 0;
}

void CampaignPlayer::start()
{
    launch();
    settle(0.1);
    // The story is not there on every launch; when it is, a tap moves it on before the start
    // button is looked for.
    if (find<StoryLayer>()) {
        act({700, 400});
    }
    if (!tapPicture("newUI/btn_start_0.png")) {
        throw std::runtime_error("no start button on the title");
    }
    settle(0.5);
    clearPopups();
}

// Either popup may follow the other, so both are looked for again after each close. The limit of
// four tries keeps a popup that stays open from holding up the run forever.
void CampaignPlayer::clearPopups()
{
    for (int tries = 0; tries < 4 && (find<DailyBonus>() || find<Dailyquest>()); ++tries) {
        tapPicture("btn_ext_0.png");
        settle(0.6);
    }
}

void CampaignPlayer::waitForStamina()
{
    // A plate that is not shown also reads as 0, hence the second test: only a visible plate at
    // zero leads to the long wait.
    if (plateNumber("tili_name_bg.png") > 0 || !support::findPicture("tili_name_bg.png")) {
        return;
    }
    // The player puts the phone away until stamina is full, and starts the game again.
    clock().advance(stamina::STAMINA_MAX * stamina::STAMINA_REFILL_SECONDS + 60);
    ++staminaWaits_;
    start();
}

void CampaignPlayer::enter(int mode, int level)
{
    waitForStamina();
    // Levels are numbered from 1 across all lands. If a land held 10 levels, level 10 would give 9
    // / 10 + 1 = 1 and level 11 would give 10 / 10 + 1 = 2.
    const int land = (level - 1) / kLevelsPerLand + 1;
    if (!tapTagged(land, find<MapSelectScene>())) {
        throw std::runtime_error("the land cannot be opened");
    }
    settle(0.6);
    auto* select = find<MinMapSelectLayer>();
    if (!select) {
        throw std::runtime_error("no level select");
    }
    const auto toggles = findShown<Toggle>(select);
    // Modes count from 1 and the toggles from 0. The mode is touched only when three toggles are
    // shown and the wanted one is not yet selected, so an already chosen mode gets no needless
    // tap.
    if (toggles.size() == 3 && toggles[mode - 1]->getSelectedIndex() != 1) {
        act(support::centerOf(*toggles[mode - 1]));
        settle(0.1);
    }
    if (!tapTagged(level, select)) {
        throw std::runtime_error("the level is not open");
    }
    // The caption is a text and not a button, so its centre is tapped directly.
    const Node* enterCaption = support::findText("进入游戏", select);
    if (!enterCaption) {
        throw std::runtime_error("no enter button");
    }
    act(support::centerOf(*enterCaption));
}

Battle CampaignPlayer::play(int mode, int level)
{
    enter(mode, level);
    Battle battle = fight(mode, level);
    settle(0.5);
    clearPopups();
    return battle;
}

// Shops before every try, so what a lost battle earned can strengthen the next one. The result
// describes the last battle played, with the number of tries and the total, shortest and longest
// times taken over all of them. With maxTries below 1 nothing is played, and the shortest time
// stays at the battle limit.
Battle CampaignPlayer::playUntilWon(int mode, int level, int maxTries)
{
    Battle battle;
    double total = 0;
    double shortest = kLongestBattleSeconds;
    double longest = 0;
    for (int tries = 1; tries <= maxTries; ++tries) {
        shop();
        battle = play(mode, level);
        battle.tries = tries;
        total += battle.seconds;
        shortest = std::min(shortest, battle.seconds);
        longest = std::max(longest, battle.seconds);
        if (battle.won) {
            break;
        }
    }
    battle.totalSeconds = total;
    battle.shortestSeconds = shortest;
    battle.longestSeconds = longest;
    return battle;
}

Battle CampaignPlayer::fight(int mode, int level)
{
    Battle battle{.mode = mode, .level = level};
    if (!stepUntil([] { return find<BattleUILayer>() != nullptr; }, 10)) {
        throw std::runtime_error("the battle did not open");
    }
    // Both belong to a single battle: a cast left over from the last one would turn the first tap
    // into a skill's target, and old strikes would be counted again.
    castPending_ = false;
    strikes_ = {};
    const std::int64_t started = clock().milliseconds();
    // Time is taken from the clock that the simulation uses, in milliseconds, and returned in
    // seconds.
    const auto sinceStart = [&] { return static_cast<double>(clock().milliseconds() - started) / 1000; };
    while (sinceStart() < kLongestBattleSeconds) {
        // The result layers are checked before any move, so no battle tap is made once one is up.
        // The time is noted before settle(), which keeps the pause on the result screen out of it.
        if (auto* win = find<GameWinLayer>()) {
            battle.won = true;
            battle.seconds = sinceStart();
            battle.stars = static_cast<int>(support::findPictures("jiesuan/win_star.png", win).size());
            for (const std::string& text : support::shownTexts(win)) {
                if (text.starts_with("+")) {
                    // Skips the plus sign, so "+120" gives 120. If several texts begin with a
                    // plus, the last one counts.
                    battle.coins = std::atoi(text.c_str() + 1);
                }
            }
            settle(1);
            tapNamed("outgame", win);
            break;
        }
        if (auto* loss = find<GameLosterLayer>()) {
            battle.seconds = sinceStart();
            settle(1);
            tapNamed("outgame", loss);
            break;
        }
        waitForCadence();
        if (!fightStep()) {
            // Nothing was worth a tap, so look again after a third of the cadence. This wait also
            // counts towards the next tap.
            wait(cadence() / 3);
        }
    }
    if (sinceStart() >= kLongestBattleSeconds) {
        battle.seconds = sinceStart();
        leave();
    }
    if (!stepUntil([] { return find<MapSelectScene>() != nullptr; }, 10)) {
        throw std::runtime_error("the battle did not end on the world map");
    }
    battle.strikes = strikes_;
    return battle;
}

void CampaignPlayer::leave()
{
    waitForCadence();
    tapPicture("common/pause_btn_0.png");
    settle(1);
    tapNamed("outgame", find<PauseLayer>());
}

// Makes at most one decision and returns whether it led to a tap. Layers lying over the battle
// come first, then the choice of target. False tells fight() to let a little time pass before
// asking again.
bool CampaignPlayer::fightStep()
{
    if (find<RecoverLayer>()) {
        return false; // the stars are kept for upgrades: the countdown runs out
    }
    if (auto* tutorial = find<BattleTutoral>()) {
        return tapButton(tutorial, [](const Button&) { return true; });
    }
    if (auto* card = find<NewMonsterTip>()) {
        settle(1);
        return tapPicture("common/btn_cancle_0.png", card);
    }
    // Checked after the tutorial and the monster card, so a player who never strikes still clears
    // those out of the way.
    if (!style_.strikes) {
        return false;
    }
    std::vector<Monster*> monsters;
    for (Monster* monster : findShown<Monster>(tileMap())) {
        // Leaves out the dead, those faded to an opacity of 80 or less, and those whose middle
        // lies under the HUD, where a tap would press a button instead.
        if (monster->getCurrentHp() > 0 && support::find<SkeletonAnimation>(monster)->getOpacity() > 80 &&
            !underHud(middleOf(*monster))) {
            monsters.push_back(monster);
        }
    }
    if (monsters.empty()) {
        return false;
    }
    const Vec2 hero = onScreen(UserDate::getInstance()->getPlayerPos());
    // The order matters below: front() is taken as the nearest monster by the skills and by
    // strike(), which also favours the first rank.
    std::ranges::sort(monsters, [hero](const Monster* a, const Monster* b) {
        return distance(middleOf(*a), hero) < distance(middleOf(*b), hero);
    });
    // A player with an aim error goes no further than strikeLoosely(): map units, the other skills
    // and the choice of titan are left to the precise player.
    if (style_.aimError > 0) {
        return strikeLoosely(*monsters.front());
    }
    // The lightning or the allies were chosen by the previous tap, and this one says where. It has
    // to come before any other move, which would otherwise be taken as the target. With no monster
    // in view the flag stays set until one appears.
    if (castPending_) {
        castPending_ = false;
        act(middleOf(*monsters.front()));
        return true;
    }
    // Evaluation stops at the first that taps, which keeps it to one tap a step and sets the
    // priority: map units, then skills, then an ordinary strike.
    return useMapUnit(monsters) || useSkills(monsters) || strike(monsters);
}

bool CampaignPlayer::strikeLoosely(const Monster& nearest)
{
    // The summons' hint shows the way to it, and the tap after it calls the allies wherever it lands.
    for (Button* button : findShown<Button>(find<BattleUILayer>())) {
        if (button->getTag() == BattleUILayer::CALL_FRIEND && button->isEnabled() && button->getName().empty()) {
            act(support::centerOf(*button));
            return true;
        }
    }
    std::uniform_real_distribution<float> turn(0, 2 * std::numbers::pi_v<float>);
    std::uniform_real_distribution<float> share(0, 1);
    const float angle = turn(aim_);
    // The square root spreads the taps evenly over the disc; without it they would crowd at the
    // centre. With an error of 80, a share of 0.25 gives 80 * 0.5 = 40, so a quarter of the taps
    // fall within half the radius, which holds a quarter of the area.
    const float off = style_.aimError * std::sqrt(share(aim_));
    const Vec2 aim = middleOf(nearest) + Vec2{off * std::cos(angle), off * std::sin(angle)};
    if (underHud(aim)) {
        return false;
    }
    act(aim);
    // Counted for the titan in hand. Energy is not consulted on this path, so the number is one of
    // taps aimed at monsters.
    ++strikes_[UserDate::getInstance()->getCurrentRoleId() - ROLE_GIANT];
    return true;
}

// Sets off a standing map unit when it would catch at least two monsters, or one with more than
// 150 health. The reach is measured in map coordinates; only the tap itself is converted to the
// screen.
bool CampaignPlayer::useMapUnit(const std::vector<Monster*>& monsters)
{
    for (MapUintBase* unit : findShown<MapUintBase>(tileMap())) {
        const int type = unit->getType();
        const bool strikes = type == MAPUINT_SHIRENHUA || type == MAPUINT_JINGLINGHUA || type == MAPUINT_GUANSHI ||
                             type == MAPUINT_XIAOYANJIANG;
        if (!strikes || !unit->getStandbyState()) {
            continue;
        }
        const Vec2 at = unit->getPosition();
        const auto inReach = [&](const Monster* monster) {
            const Vec2 body = monster->getBox().center();
            const Vec2 offset = body - at;
            if (type == MAPUINT_GUANSHI) {
                // The reach is lopsided: up to 300 towards negative x but only 20 the other way.
                return offset.x > -300 && offset.x < 20 && offset.y > -60 && offset.y < 110;
            }
            if (type == MAPUINT_SHIRENHUA) {
                // Turns the offset so that positive means in front of the unit. Facing negative x,
                // a monster at offset -100 is 100 ahead and in reach, while one at +100 is behind
                // it. The cast relies on the type test just above.
                const float ahead = static_cast<const Shirenhua*>(unit)->getDirection() ? offset.x : -offset.x;
                return ahead > 20 && ahead < 220 && offset.y > -50 && offset.y < 110;
            }
            return offset.length() < 180;
        };
        const auto count = std::ranges::count_if(monsters, inReach);
        const bool worthy = count >= 2 || std::ranges::any_of(monsters, [&](const Monster* monster) {
                                return inReach(monster) && monster->getCurrentHp() > 150;
                            });
        if (worthy) {
            act(onScreen(unit->getBox().center()));
            return true;
        }
    }
    return false;
}

// Tries the skills in a fixed order, and one that is wanted but not ready lets the next be
// considered. The power skill and the shield take one tap; lightning and allies take a second one
// for the target, which castPending_ hands to the next fightStep().
bool CampaignPlayer::useSkills(const std::vector<Monster*>& monsters)
{
    auto* hud = find<BattleUILayer>();
    const UserDate& party = *UserDate::getInstance();
    const auto ready = [hud](int tag) {
        for (Button* button : findShown<Button>(hud)) {
            if (button->getTag() == tag && button->isEnabled() && button->getName().empty()) {
                return button;
            }
        }
        return static_cast<Button*>(nullptr);
    };
    const Vec2 hero = onScreen(party.getPlayerPos());
    // Counts monsters within a radius of the hero, measured on the screen and not in map units.
    const auto near = [&](float radius) {
        return std::ranges::count_if(monsters, [&](const Monster* m) { return distance(middleOf(*m), hero) < radius; });
    };
    if (auto* power = find<PowerSkillButton>(); power && power->isEnabled() && power->isShown()) {
        act(support::centerOf(*power));
        return true;
    }
    // The shield needs both low health and a threat: at 55 of 100 health it is raised only if a
    // monster is nearer than 200.
    if (party.getPlayerHp() < 0.6f * party.getPlayerMaxHp() && near(200) > 0) {
        if (Button* shield = ready(BattleUILayer::SHIELD)) {
            act(support::centerOf(*shield));
            return true;
        }
    }
    const auto crowded = [&](const Monster* centre) {
        return std::ranges::count_if(monsters,
                                     [&](const Monster* m) { return distance(middleOf(*m), middleOf(*centre)) < 160; });
    };
    const bool boss = std::ranges::any_of(monsters, [](const Monster* m) { return m->isEliteOrBoss(); });
    // The nearest monster counts itself, so four means three others within 160 of it. With a boss
    // or elite in view, any monster within 250 of the hero is enough; it need not be the boss.
    if (crowded(monsters.front()) >= 4 || (boss && near(250) > 0)) {
        if (Button* lightning = ready(BattleUILayer::LIGHTNING)) {
            act(support::centerOf(*lightning));
            castPending_ = true;
            return true;
        }
    }
    if (near(260) >= 3 || (boss && near(260) > 0)) {
        if (Button* allies = ready(BattleUILayer::CALL_FRIEND)) {
            act(support::centerOf(*allies));
            castPending_ = true;
            return true;
        }
    }
    return false;
}

int CampaignPlayer::energy()
{
    // Energy is read off the HUD as 100 for each lamp found, so three lamps give 300. Anything
    // between two lamps is not seen.
    return 100 * static_cast<int>(support::findPictures("xuli/xuli_deng.png").size());
}

// Weighs each owned titan against the four nearest monsters and acts on the best pair: it changes
// titan, strikes, or returns false to save energy. A change uses up this step's tap, and the next
// step weighs everything afresh.
bool CampaignPlayer::strike(const std::vector<Monster*>& monsters)
{
    const UserDate& party = *UserDate::getInstance();
    const int available = energy();
    std::vector<Rect> hazards;
    for (const Duqi* cloud : findShown<Duqi>(tileMap())) {
        hazards.push_back(cloud->getBox());
    }
    for (const HuoYan* fire : findShown<HuoYan>(tileMap())) {
        hazards.push_back(fire->getBox());
    }
    for (const YanjiangHuoYan* lava : findShown<YanjiangHuoYan>(tileMap())) {
        hazards.push_back(lava->getBox());
    }

    // What a strike of the titan at the monster is worth: the damage it deals to all it reaches, with a bonus for
    // slowing the fast and for the chance of shattering. Nothing if it would hurt the party.
    const auto valueOf = [&](const PlayerUintConf& titan, const Monster& target) {
        const Vec2 at = target.getBox().center();
        const Rect area = Rect::around(at, kStrikeAreas[titan.id - ROLE_GIANT]);
        // A strike area touching a hazard makes the strike worthless, except for the lava titan,
        // which is not held to this rule.
        if (titan.id != ROLE_LAVA &&
            std::ranges::any_of(hazards, [&](const Rect& hazard) { return hazard.intersects(area); })) {
            return 0.0f;
        }
        float value = 0;
        for (const Monster* other : monsters) {
            const float hp = static_cast<float>(other->getCurrentHp());
            if (titan.id == ROLE_LAVA) {
                // Monsters already alight add nothing, so the ring is not valued twice for the
                // same victims.
                if (!other->getBurn() && distance(other->getBox().center(), at) < kFireRingReach) {
                    value += std::min(titan.attack * kBurnTicks, hp);
                }
                continue;
            }
            if (!other->getBox().intersects(area)) {
                continue;
            }
            // One monster in this state inside the area voids the whole strike, whatever else it
            // would hit. The frost titan is exempt, and so is the lava titan, whose branch has
            // already moved on.
            if (other->getLangrenState() && titan.id != ROLE_FROST) {
                return 0.0f;
            }
            // Capped at the health left, so a heavy blow on a weak monster is not overrated.
            const float dealt = std::min(titan.attack * (1 + titan.critRate), hp);
            if (titan.id == ROLE_FROST) {
                value += dealt * (worthSlowing(*other) ? 3.0f : 1.0f);
            } else if (titan.id == ROLE_MECH && other->getMonsterType() <= 7) {
                // Adds the chance of taking the rest of the health. With attack 40, a crit rate of
                // 0.25 and 200 health, the blow counts 50 and the bonus 0.25 * 150 = 37.5,
                // together 87.5.
                value += dealt + titan.critRate * std::max(0.0f, hp - dealt);
            } else {
                value += dealt;
            }
        }
        return value;
    };

    // The nearest monsters count most; the titan in hand is kept unless another is plainly better, since a change
    // costs a tap. The best strike is worth waiting for unless a monster is upon the hero.
    const int current = party.getCurrentRoleId();
    const bool urgent = distance(middleOf(*monsters.front()), onScreen(party.getPlayerPos())) < kUrgentDistance;
    const Monster* bestTarget = nullptr;
    int bestTitan = 0;
    float bestValue = 0;
    const std::size_t considered = std::min<std::size_t>(monsters.size(), 4);
    for (std::size_t rank = 0; rank < considered; ++rank) {
        for (const PlayerUintConf* titan : party.getPurchaseRoleVec()) {
            // Under threat only what can be paid for now is weighed. Otherwise a dearer titan may
            // win, and the strike then waits for the energy.
            if (urgent && costOf(titan->id) > available) {
                continue;
            }
            // Value per energy, so dear strikes must earn their price. A value of 300 at a cost of
            // 200 gives 1.5; with the titan in hand that becomes 1.95, and on the nearest monster
            // 2.925.
            const float value = valueOf(*titan, *monsters[rank]) / static_cast<float>(costOf(titan->id)) *
                                (titan->id == current ? 1.3f : 1.0f) * (rank == 0 ? 1.5f : 1.0f);
            // Starting from 0, a worthless strike is never chosen, and on a tie the earlier pair,
            // with the nearer monster or the earlier titan, stays.
            if (value > bestValue) {
                bestTarget = monsters[rank];
                bestTitan = titan->id;
                bestValue = value;
            }
        }
    }
    if (!bestTarget) {
        return false;
    }
    // The change comes before the energy test, so the chosen titan is already in hand while its
    // energy builds up. From then on the 1.3 factor favours it, which curbs switching back and
    // forth.
    if (bestTitan != current) {
        return tapTagged(bestTitan, find<RoleSelectMenu>());
    }
    if (costOf(bestTitan) > available) {
        return false;
    }
    act(middleOf(*bestTarget));
    ++strikes_[bestTitan - ROLE_GIANT];
    return true;
}

// Titans and their levels are paid for in coins, upgrades in stars, so neither purchase takes from
// the other. Each part does nothing if its button cannot be tapped.
void CampaignPlayer::shop()
{
    buyTitans();
    buyUpgrades();
}

void CampaignPlayer::buyTitans()
{
    if (!tapNamed("playerBtn")) {
        return;
    }
    settle(0.6);
    auto* screen = find<TaiTaiUpLayer>();
    // The next titan first; level-ups, the cheapest first, only with what its price leaves.
    int reserve = 0;
    for (int titan : {ROLE_FROST, ROLE_LAVA, ROLE_MECH}) {
        tapTagged(titan, screen);
        settle(0.1);
        // Each titan is selected first, because the buy button is looked for on the screen as it
        // stands after that tap.
        if (showsButton("buyButton", screen)) {
            const int price = GameData::getInstance()->getPlayerUintConfById(titan)->price;
            if (coins() >= price) {
                tapNamed("buyButton", screen);
                settle(0.1);
            } else {
                // Holds back half the price of the first titan that is too dear and looks at no
                // later one. At a price of 1000 with 800 coins, level-ups may bring the balance
                // down to 500: one costing 300 is bought, one costing 301 is not.
                reserve = price / 2;
                break;
            }
        }
    }
    for (;;) {
        int cheapest = 0;
        // Finds the owned titan with the lowest level-up cost, again on every pass because each
        // purchase can change the order. At least one titan must be owned, or the id stays 0.
        for (int titan : kRoleIds) {
            if (PlayerDateCenter::getInstance()->getPlayerRolePurchaseById(titan) &&
                (cheapest == 0 || TaiTaiUpLayer::levelUpCost(titan) < TaiTaiUpLayer::levelUpCost(cheapest))) {
                cheapest = titan;
            }
        }
        if (coins() - TaiTaiUpLayer::levelUpCost(cheapest) < reserve) {
            break;
        }
        tapTagged(cheapest, screen);
        settle(0.1);
        const int before = coins();
        if (!tapNamed("upButton", screen)) {
            break;
        }
        settle(0.1);
        // A tap that took no coins bought nothing, and the same titan would be picked again, so
        // the loop ends here.
        if (coins() >= before) {
            break;
        }
    }
    tapPicture("btn_ext_0.png", screen);
    settle(0.6);
}

void CampaignPlayer::buyUpgrades()
{
    if (!tapNamed("skillBtn")) {
        return;
    }
    settle(0.6);
    auto* screen = find<SkillUpLayer>();
    // Each round tries every upgrade once, which spreads the stars instead of filling one upgrade
    // first. It ends after a round without a purchase, or after 40 at the latest.
    for (int round = 0; round < 40; ++round) {
        bool bought = false;
        // The ids serve as button tags and are walked by counting up, so an upgrade outside this
        // range would never be bought.
        for (int upgrade = SKILL_ENERGY_REGEN; upgrade <= SKILL_XIAOYANJIANG; ++upgrade) {
            tapTagged(upgrade, screen);
            settle(0.1);
            const int before = stars();
            if (tapPicture("worldmap/text_shengji.png", screen)) {
                settle(0.1);
                // The tap alone does not prove a purchase; only a drop in the star count does.
                bought = bought || stars() < before;
            }
        }
        if (!bought) {
            break;
        }
    }
    tapPicture("btn_ext_0.png", screen);
    settle(0.6);
}

} // namespace campaign
