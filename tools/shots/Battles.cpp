#include "battle/BattleUILayer.h"
#include "battle/MonsterContainer.h"
#include "battle/PlayerTouchLayer.h"
#include "battle/RoleSelectMenu.h"
#include "enemies/Monster.h"
#include "interface/GameLosterLayer.h"
#include "interface/GameWinLayer.h"
#include "interface/RecoverLayer.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Button.h"
#include "services/Ids.h"
#include "services/Notifications.h"
#include "services/SceneManager.h"
#include "services/UserDate.h"
#include "tools/shots/Shots.h"
#include "tools/shots/Studio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

using namespace platform;

namespace {

constexpr double kTapSeconds = 0.7;
constexpr float kReach = 420;
constexpr float kScreenInset = 60;
constexpr int kCrowd = 3;
/// Round a strike, to see it at its own size.
constexpr Size kCloseUp{420, 300};
/// When a strike is photographed, each after the last: its flash, its full burst and what it leaves.
constexpr std::pair<double, const char*> kStrikeMoments[] = {{0.02, "-1"}, {0.1, "-2"}, {0.25, "-3"}};
/// Long enough for any titan to fill its energy.
constexpr double kFillSeconds = 60;
constexpr double kLongestWaitForCrowd = 40;
constexpr double kMidBattleSeconds = 18;
constexpr double kLongestWaitForBoss = 240;
constexpr double kLongestBattle = 400;
constexpr double kBossSettleSeconds = 4;
/// Above the feet, where the body is.
constexpr Vec2 kBodyAboveFeet{0, 30};

std::string levelName(int level)
{
    char name[16];
    std::snprintf(name, sizeof name, "level-%02d", level);
    return name;
}

/// Taps the titan's button unless it is selected already, which would take down the first hint of the buttons.
void selectTitan(Studio& studio, int titan)
{
    if (UserDate::getInstance()->getCurrentRoleId() == titan) {
        return;
    }
    for (Button* button : support::findShown<Button>(Studio::top<RoleSelectMenu>())) {
        if (button->getTag() == titan) {
            studio.tap(button);
        }
    }
}

void startBattle(Studio& studio, int level, int titan)
{
    Studio::progress().saveCurrentSelectLevel(level);
    Studio::progress().saveCurrentSelectMode(MODE_NORMAL);
    SceneManager::getInstance()->replaceScene(SCENE_BATTLE);
    studio.advance(0.1);
    selectTitan(studio, titan);
}

bool onScreen(const Node& node)
{
    const Size screen = visibleSize();
    const Rect inner{kScreenInset, kScreenInset, screen.width - 2 * kScreenInset, screen.height - 2 * kScreenInset};
    return inner.contains(node.toScene() * Vec2{});
}

/// The live monster on screen nearest the hero within the reach, or null.
Monster* nearestMonster(float reach = std::numeric_limits<float>::max())
{
    const Vec2 hero = UserDate::getInstance()->getPlayerPos();
    Monster* nearest = nullptr;
    float best = reach;
    for (Monster* monster : MonsterContainer::getInstance()->getAllMonsterVec()) {
        const float distance = (monster->getPosition() - hero).length();
        if (monster->isShown() && onScreen(*monster) && distance < best) {
            best = distance;
            nearest = monster;
        }
    }
    return nearest;
}

void strike(Studio& studio, const Monster* target)
{
    if (target) {
        studio.tap(target->toScene() * kBodyAboveFeet);
    }
}

int monstersOnScreen()
{
    const auto monsters = MonsterContainer::getInstance()->getAllMonsterVec();
    return static_cast<int>(std::ranges::count_if(monsters, [](const Monster* monster) { return onScreen(*monster); }));
}

void keepPartyAlive()
{
    UserDate& party = *UserDate::getInstance();
    while (party.getPlayerHp() < party.getPlayerMaxHp()) {
        party.addhp();
    }
}

bool battleIsOver()
{
    return Studio::top<GameWinLayer>() || Studio::top<GameLosterLayer>() || Studio::top<RecoverLayer>();
}

/// Lets the battle run, with a party that never falls, until the time is up or the condition holds. Answers whether
/// it holds.
bool waitUntil(
    Studio& studio, double seconds, const std::function<bool()>& done, const std::function<void()>& each = [] {})
{
    const long stepsPerTap = std::lround(kTapSeconds * Studio::kStepsPerSecond);
    for (long step = 0; step < std::lround(seconds * Studio::kStepsPerSecond) && !battleIsOver(); ++step) {
        if (done()) {
            return true;
        }
        // Healed at every step, since a single blow may take a great deal.
        keepPartyAlive();
        if (step % stepsPerTap == 0) {
            each();
        }
        studio.step();
    }
    return done();
}

/// Plays like a player who strikes what comes near the hero.
bool playUntil(
    Studio& studio, double seconds, const std::function<bool()>& done = [] { return false; })
{
    return waitUntil(studio, seconds, done, [&studio] { strike(studio, nearestMonster(kReach)); });
}

/// With a strike just landed on the monster nearest the hero, so that its flash is in the picture.
void shootStriking(Studio& studio, const std::string& name)
{
    strike(studio, nearestMonster());
    studio.advance(0.08);
    studio.shoot(name);
}

void eachLevel(Studio& studio)
{
    for (int level = 1; level <= kLevelCount; ++level) {
        const int titan = kRoleIds[(level - 1) % kRoleIds.size()];
        studio.attempt(levelName(level).c_str(), [&] {
            startBattle(studio, level, titan);
            if (level == 1) {
                studio.advance(0.8);
                studio.shoot("battle-wave-tip");
            }
            playUntil(studio, kMidBattleSeconds);
            playUntil(studio, kLongestWaitForCrowd, [] { return monstersOnScreen() >= kCrowd; });
            shootStriking(studio, levelName(level));
            const auto bossOnScreen = [] {
                const Monster* boss = MonsterContainer::getInstance()->getBoss();
                return boss && onScreen(*boss);
            };
            if (playUntil(studio, kLongestWaitForBoss, bossOnScreen)) {
                playUntil(studio, kBossSettleSeconds);
                shootStriking(studio, levelName(level) + "-boss");
            }
        });
    }
}

/// Energy stops rising only at its cap.
void waitForFullEnergy(Studio& studio)
{
    const PlayerTouchLayer& hand = *Studio::top<PlayerTouchLayer>();
    float last = -1;
    waitUntil(studio, kFillSeconds, [&] { return std::exchange(last, hand.getEnergy()) == hand.getEnergy(); });
}

/// Each titan's strike, first at full energy, which is always critical, then an ordinary one.
void strikes(Studio& studio)
{
    startBattle(studio, 6, ROLE_GIANT);
    for (const int titan : kRoleIds) {
        const std::string name = "strike-" + std::to_string(titan - ROLE_GIANT + 1);
        selectTitan(studio, titan);
        waitForFullEnergy(studio);
        waitUntil(studio, kLongestWaitForCrowd, [] { return nearestMonster(kReach) != nullptr; });
        for (const char* kind : {"-critical", ""}) {
            const Monster* target = nearestMonster();
            if (!target) {
                throw std::runtime_error("no monster to strike at " + name);
            }
            const Vec2 where = target->toScene() * kBodyAboveFeet;
            strike(studio, target);
            for (const auto& [seconds, moment] : kStrikeMoments) {
                studio.advance(seconds);
                studio.shoot(name + kind + moment, Rect::around(where, kCloseUp));
            }
        }
        playUntil(studio, 3);
    }
}

/// The skills of the HUD, each photographed as it strikes.
void skills(Studio& studio)
{
    startBattle(studio, 6, ROLE_FROST);
    playUntil(studio, 12);
    studio.tapSkill(BattleUILayer::LIGHTNING);
    strike(studio, nearestMonster());
    studio.advance(0.15);
    studio.shoot("skill-lightning");
    studio.tapSkill(BattleUILayer::SHIELD);
    studio.advance(0.5);
    studio.shoot("skill-shield");
    studio.tapSkill(BattleUILayer::CALL_FRIEND);
    studio.tap(UserDate::getInstance()->getPlayerPos() + Vec2{200, 80});
    studio.advance(1);
    studio.shoot("skill-allies");

    Studio::progress().saveBishaSkillCount(1);
    studio.tapPicture("common/big_btn_bg.png");
    for (int picture = 1; picture <= 3; ++picture) {
        studio.advance(0.3);
        studio.shoot("skill-ultimate-" + std::to_string(picture));
    }
    studio.advance(2);
    studio.tapPicture("common/big_btn_bg.png");
    studio.advance(Studio::kSlideSeconds);
    studio.shoot("dialog-skill-charge");
    studio.tapPicture("common/btn_cancle_0.png");
}

/// The dialogs over a battle, from the pause to the end of a lost one.
void dialogs(Studio& studio)
{
    startBattle(studio, 2, ROLE_LAVA);
    playUntil(studio, 10);
    studio.tapPicture("common/pause_btn_0.png");
    studio.advance(1);
    studio.shoot("dialog-pause");
    studio.tapPicture("common/btn_continue_0.png");
    studio.advance(0.5);

    UserDate& party = *UserDate::getInstance();
    party.reducePlayerHp(party.getPlayerHp() - 0.25f * party.getPlayerMaxHp());
    studio.advance(0.6);
    studio.shoot("battle-low-hit-points");
    party.reducePlayerHp(party.getPlayerMaxHp());
    studio.await<RecoverLayer>(10);
    studio.advance(1);
    studio.shoot("dialog-revive");
    studio.await<GameLosterLayer>(10);
    studio.advance(1.5);
    studio.shoot("dialog-loss");

    // The whole of the first battle, to its finishing blow's slow motion and the win screen.
    startBattle(studio, 1, ROLE_GIANT);
    const auto finishing = [] { return support::findPicture("common/kill_bg2.png") != nullptr; };
    if (!playUntil(studio, kLongestBattle, finishing)) {
        throw std::runtime_error("the first battle was not won in time");
    }
    studio.advance(0.3);
    studio.shoot("battle-finishing-blow");
    studio.await<GameWinLayer>(10);
    studio.advance(2);
    studio.shoot("dialog-win");
}

/// The card that each of the ten kinds of monster shows when it is first met.
void newMonsterCards(Studio& studio)
{
    startBattle(studio, 1, ROLE_GIANT);
    for (int monster = MONSTER_WEREWOLF; monster <= MONSTER_POISONER; ++monster) {
        notify(notice::kNewMonster, std::to_string(monster));
        studio.advance(1);
        studio.shoot("new-monster-card-" + std::to_string(monster));
        studio.tapPicture("common/btn_cancle_0.png");
        studio.advance(Studio::kSlideSeconds);
    }
}

/// The first-use hints of the later skills and of the titan buttons, which a battle shows at its start.
void battleHints(Studio& studio)
{
    for (const int tutorial :
         {TUTORIAL_SKILL_CALL_FRIEND, TUTORIAL_SKILL_SHIELD, TUTORIAL_SKILL_LIGHTNING, TUTORIAL_ROLE_SELECT}) {
        Studio::progress().saveTutorial(tutorial, true);
    }
    startBattle(studio, 3, ROLE_GIANT);
    studio.advance(0.5);
    studio.shoot("battle-skill-hints");
}

} // namespace

void shootBattles(Studio& studio)
{
    studio.settleIn();
    studio.openEverything();
    Studio::progress().saveTiliWuxianState(true);
    studio.attempt("the battle hints", [&] { battleHints(studio); });
    studio.settleIn();
    // The hints of the map units show wherever those units first strike.
    for (const int tutorial : {TUTORIAL_JINGLINGHUA, TUTORIAL_SHIRENHUA, TUTORIAL_GUANSHI, TUTORIAL_XIAOYANJIANG}) {
        Studio::progress().saveTutorial(tutorial, true);
    }
    eachLevel(studio);
    studio.attempt("the strikes", [&] { strikes(studio); });
    studio.attempt("the skills", [&] { skills(studio); });
    studio.attempt("the dialogs", [&] { dialogs(studio); });
    studio.attempt("the new monsters", [&] { newMonsterCards(studio); });
}
