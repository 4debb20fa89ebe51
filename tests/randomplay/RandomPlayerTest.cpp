#include "battle/BattleLayer.h"
#include "battle/BattleMap.h"
#include "battle/BattleUILayer.h"
#include "battle/EnergyBar.h"
#include "battle/FriendPlayer.h"
#include "battle/PlayerTouchLayer.h"
#include "enemies/KilhajaedenBoss.h"
#include "enemies/Monster.h"
#include "enemies/MonsterBase.h"
#include "interface/GameLosterLayer.h"
#include "interface/GameWinLayer.h"
#include "platform/core/NotificationCenter.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tilemap/TileMap.h"
#include "platform/widgets/Button.h"
#include "services/Ids.h"
#include "services/Notifications.h"
#include "services/PlayerDateCenter.h"
#include "services/UserDate.h"
#include "tests/support/GameTest.h"

#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <typeinfo>

using namespace platform;

namespace {

constexpr int kMinutes = 60 * support::Sandbox::kStepsPerSecond;

/// A screen that takes no player out of it within this much play is stuck; the longest battle is well under it.
constexpr int kStuckSteps = 15 * kMinutes;

/// Steps, unless FOUR_TITANS_RANDOM_STEPS says otherwise; a failure names the seed to run again with
/// FOUR_TITANS_RANDOM_SEED.
int stepsToPlay()
{
    const char* steps = std::getenv("FOUR_TITANS_RANDOM_STEPS");
    return steps ? std::atoi(steps) : 120 * kMinutes;
}

/// How a player comes to the game.
enum class Start {
    New,
    EverythingOpen,
    /// Everything open, and every battle that the player enters is on the level of the portal boss.
    AtThePortalBoss,
};

const char* nameOf(Start start)
{
    switch (start) {
    case Start::New: return "a new player";
    case Start::EverythingOpen: return "everything open";
    default: return "at the portal boss";
    }
}

/// The portal boss stands in the last wave of this level.
constexpr int kPortalBossLevel = 20;

/// A player with no idea of the rules: taps buttons and monsters, taps anywhere, drags, pinches, double-taps, leaves
/// the game in the background and ends it, at random. The game must survive it and keep its books straight, which is
/// checked after every step.
class RandomPlayer : public support::GameTest {
protected:
    void play(unsigned seed, Start start)
    {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", " + nameOf(start));
        random_.seed(seed);
        if (start != Start::New) {
            openEverything();
        }
        toThePortalBoss_ = start == Start::AtThePortalBoss;
        onEachStep([this] {
            ++played_;
            gameSeconds_ += stage().frameInterval() * stage().timeScale();
            if (!HasFatalFailure()) {
                check();
            }
        });
        relaunch();
        const int steps = stepsToPlay();
        while (played_ < steps && !HasFatalFailure()) {
            act();
        }
        onEachStep({});
        for (const std::string& warning : takeWarnings()) {
            ADD_FAILURE() << warning;
        }
        std::cout << played_ << " steps, " << screens_.size() << " screens, " << battles_ << " battles, " << decided_
                  << " of them seen won or lost; the portal boss in " << portalBossBattles_ << " of them, beaten in "
                  << portalBossBeaten_ << ", with " << bossCastsSeen_ << " casts seen, " << bossCastsUnpaired_
                  << " of them after one unseen\n";
    }

private:
    static void openEverything()
    {
        auto& progress = *PlayerDateCenter::getInstance();
        for (int mode = MODE_NORMAL; mode <= MODE_HELL; ++mode) {
            for (int level = 1; level <= 20; ++level) {
                progress.savePassLevelByMode(mode, level, true);
            }
        }
        progress.saveJinbiCount(200000);
        progress.saveStarCount(300);
    }

    /// Launches the game again, and listens to it for the moment a battle's outcome is set.
    void relaunch()
    {
        launch();
        battleCoins_.reset();
        subscriptions_.clear();
        watchTheOutcome();
        if (toThePortalBoss_) {
            // Whatever level the player chose, the battle is the portal boss's.
            subscriptions_.push_back(stage().notifications().subscribe(notice::kEnterBattle, [](const std::string&) {
                PlayerDateCenter::getInstance()->saveCurrentSelectLevel(kPortalBossLevel);
            }));
        }
    }

    /// The battle tells its outcome at the moment it is decided, before anything that follows from it.
    void watchTheOutcome()
    {
        subscriptions_.push_back(stage().notifications().subscribe(
            notice::kOutcomeDecided, [this](const std::string& outcome) { outcomeSet(outcome == "won"); }));
    }

    int roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

    Vec2 anywhere()
    {
        return {static_cast<float>(roll(static_cast<int>(kScreenSize.width))),
                static_cast<float>(roll(static_cast<int>(kScreenSize.height)))};
    }

    template <class T>
    T* pick(const std::vector<T*>& nodes)
    {
        return nodes.empty() ? nullptr : nodes[roll(static_cast<int>(nodes.size()))];
    }

    void act()
    {
        if (toThePortalBoss_ && roll(2) == 0 && sendAlliesAtThePortalBoss()) {
            return;
        }
        if (toThePortalBoss_ && roll(20) == 0 && watchThePortalBossUpClose()) {
            return;
        }
        const int dice = roll(1000);
        // A player set on seeing the battle out neither pauses it nor leaves the game.
        const bool stayInBattle = fightsItOut_ && support::find<BattleLayer>();
        if (dice < 400) {
            auto buttons = support::findShown<Button>();
            std::erase_if(buttons, [stayInBattle](const Button* button) {
                return !button->isEnabled() || (stayInBattle && button->getPicture()->name == "common/pause_btn_0.png");
            });
            if (toThePortalBoss_) {
                // The allies are kept for the boss.
                std::erase(buttons, callFriendButton());
            }
            if (Button* button = pick(buttons)) {
                tapAt(support::centerOf(*button));
            }
        } else if (dice < 430) {
            // Controls that take no tap now, and the plates, should not let it through to the field.
            std::vector<Node*> controls;
            for (const HudBox& box : hudBoxes()) {
                if (!box.enabled) {
                    controls.push_back(box.node);
                }
            }
            if (Node* control = pick(controls)) {
                tapAt(support::centerOf(*control));
            }
        } else if (dice < 660) {
            if (MonsterBase* monster = pick(support::findShown<MonsterBase>())) {
                tapAt(support::centerOf(*monster));
            }
        } else if (dice < 800) {
            tapAt(anywhere());
        } else if (dice < 840) {
            const Vec2 point = anywhere();
            tapAt(point);
            tapAt(point);
        } else if (dice < 880) {
            drag(anywhere(), anywhere(), 1 + roll(20));
        } else if (dice < 910) {
            pinch(anywhere(), static_cast<float>(roll(300)), static_cast<float>(roll(300)), 1 + roll(10));
        } else if (dice < 930) {
            wheel(anywhere(), static_cast<float>(roll(7) - 3));
        } else if (dice < 942 && stayInBattle) {
            step(roll(support::Sandbox::kStepsPerSecond));
        } else if (dice < 940) {
            application().enterBackground();
            clock().advance(roll(4000));
            application().enterForeground();
        } else if (dice < 942) {
            relaunch();
        } else {
            step(roll(4 * support::Sandbox::kStepsPerSecond));
        }
    }

    /// Zooms in on the portal boss and pans about, so that the battle may well be won on a map zoomed in and at an
    /// edge. Answers whether the boss stood there to watch.
    bool watchThePortalBossUpClose()
    {
        const auto* boss = support::find<KilhajaedenBoss>();
        if (!boss || !boss->isShown()) {
            return false;
        }
        const float gap = static_cast<float>(40 + roll(60));
        pinch(support::centerOf(*boss), gap, gap * static_cast<float>(2 + roll(3)), 1 + roll(10));
        drag(anywhere(), anywhere(), 1 + roll(20));
        return true;
    }

    /// The HUD's button that arms the allies' call, if a battle is on screen.
    static Button* callFriendButton()
    {
        Node* icon = support::findPicture("common/skillbtn_0.png");
        return icon ? dynamic_cast<Button*>(icon->getParent()) : nullptr;
    }

    /// Calls allies and places them on the portal boss, so that they block it: its skills must keep to their own timer
    /// all the same. Answers whether there was a tap to make.
    bool sendAlliesAtThePortalBoss()
    {
        const auto* boss = support::find<KilhajaedenBoss>();
        if (!boss || !boss->isShown()) {
            return false;
        }
        if (UserDate::getInstance()->getCallFriendState()) {
            tapAt(support::centerOf(*boss));
            return true;
        }
        const Button* callFriend = callFriendButton();
        if (!callFriend || !callFriend->isEnabled()) {
            return false;
        }
        tapAt(support::centerOf(*callFriend));
        return true;
    }

    /// A control of the battle's HUD, one of its plates or a piece of the energy bar, with its box on the screen.
    struct HudBox {
        Node* node;
        Rect box;
        bool enabled;
    };

    static std::vector<HudBox> hudBoxes()
    {
        std::vector<HudBox> boxes;
        const auto add = [&boxes](Node* node, bool enabled) {
            const Vec2 low = node->toScene() * Vec2{};
            const Vec2 high = node->toScene() * Vec2{node->getContentSize().width, node->getContentSize().height};
            boxes.push_back(
                {node,
                 {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)},
                 enabled});
        };
        for (Node* hud : {static_cast<Node*>(support::find<BattleUILayer>()),
                          static_cast<Node*>(support::find<PlayerTouchLayer>())}) {
            if (!hud) {
                continue;
            }
            for (Button* button : support::findShown<Button>(hud)) {
                add(button, button->isEnabled());
            }
            for (Node* plate : support::findPictures("common/wave_bg.png", hud)) {
                add(plate, false);
            }
            for (EnergyBar* bar : support::findShown<EnergyBar>(hud)) {
                for (Sprite* piece : support::findShown<Sprite>(bar)) {
                    add(piece, false);
                }
            }
        }
        return boxes;
    }

    /// A tap on a control of the HUD, a plate or the energy bar neither strikes, nor casts, nor spends energy; on a
    /// control that takes no tap, a plate or the bar, it changes nothing that is armed.
    void tapAt(Vec2 point)
    {
        const auto* touchLayer = support::find<PlayerTouchLayer>();
        std::optional<bool> onEnabled;
        for (const HudBox& box : hudBoxes()) {
            if (box.box.contains(point)) {
                onEnabled = onEnabled.value_or(false) || box.enabled;
            }
        }
        if (!touchLayer || !onEnabled) {
            tap(point);
            return;
        }
        const UserDate& party = *UserDate::getInstance();
        const float energy = touchLayer->getEnergy();
        const std::pair armed{party.getCallFriendState(), party.getLightningSkillState()};
        const std::size_t allies = support::findAll<FriendPlayer>().size();
        const std::weak_ptr<const Node> layer = touchLayer->weak_from_this();
        tap(point);
        if (layer.expired() || support::find<PlayerTouchLayer>() != touchLayer) {
            return;
        }
        const std::string where = "a tap at (" + std::to_string(point.x) + ", " + std::to_string(point.y) +
                                  ") on the HUD, after " + std::to_string(played_) + " steps";
        ASSERT_GE(touchLayer->getEnergy(), energy) << where << " spent energy";
        ASSERT_LE(support::findAll<FriendPlayer>().size(), allies) << where << " called allies";
        if (!*onEnabled) {
            ASSERT_EQ((std::pair{party.getCallFriendState(), party.getLightningSkillState()}), armed)
                << where << ", on a control that takes no tap, changed what is armed";
        }
    }

    /// The top layer's kind and what it shows on top: the same for too long means the player cannot leave.
    std::string screen() const
    {
        Node* root = support::scene();
        if (!root || root->getChildren().empty()) {
            return "no scene";
        }
        const Node& top = *root->getChildren().front();
        std::string name = typeid(top).name();
        for (const auto& layer : top.getChildren()) {
            if (layer->isShown()) {
                name += std::string("/") + typeid(*layer).name();
            }
        }
        return name;
    }

    void check()
    {
        auto& progress = *PlayerDateCenter::getInstance();
        ASSERT_GE(progress.getJinbiCount(), 0) << "negative coins after " << played_ << " steps";
        ASSERT_GE(progress.getStarCount(), 0) << "negative stars after " << played_ << " steps";
        ASSERT_GE(progress.getTiliCount(), 0) << "negative stamina after " << played_ << " steps";
        checkCoinsBankedOnce(progress.getJinbiCount());

        const std::string now = screen();
        if (now != screen_) {
            screen_ = now;
            screens_.insert(now);
            screenSince_ = played_;
        }
        ASSERT_LT(played_ - screenSince_, kStuckSteps)
            << "no way out of " << screen_ << " after " << played_ << " steps";

        checkMapCoversTheView();
        checkNothingChangesAfterTheResult();
        checkPortalBossCasts();
    }

    /// Each cast of the portal boss starts one of its four skills, never the one it cast last, and no sooner than its
    /// attack interval after that one: nothing but its own timer makes it cast.
    void checkPortalBossCasts()
    {
        const auto bosses = support::findAll<KilhajaedenBoss>();
        if (!bosses.empty() && !portalBossMet_) {
            portalBossMet_ = true;
            ++portalBossBattles_;
        }
        for (KilhajaedenBoss* boss : bosses) {
            const auto* skeleton = support::find<SkeletonAnimation>(boss);
            if (!skeleton) {
                continue;
            }
            Casts& casts = bossCasts_[boss->weak_from_this()];
            const std::string& animation = skeleton->getAnimationName();
            const std::uint64_t plays = skeleton->getPlayCount() - casts.plays;
            casts.plays = skeleton->getPlayCount();
            if (plays > 1) {
                // Of two animations begun in one step, the first went by unseen, and it may have been a skill.
                casts.last.clear();
            }
            if (plays == 0 || !animation.starts_with("attack")) {
                continue;
            }
            ++bossCastsSeen_;
            if (casts.last.empty() && casts.seen > 0) {
                ++bossCastsUnpaired_;
            }
            const double gap = gameSeconds_ - casts.at;
            const float interval = boss->unitConf->attackInterval;
            const bool first = casts.seen++ == 0;
            casts.at = gameSeconds_;
            ASSERT_NE(animation, casts.last)
                << "the portal boss cast the same skill twice running, after " << played_ << " steps";
            casts.last = animation;
            ASSERT_TRUE(first || gap >= interval - stage().frameInterval())
                << "the portal boss cast " << animation << " " << gap << " s after its cast before, within its attack "
                << "interval of " << interval << " s, after " << played_ << " steps";
        }
    }

    /// What the ground draws, on the screen, reaches the view's edges wherever the map has been zoomed, panned or
    /// shaken to.
    void checkMapCoversTheView()
    {
        const auto* battleMap = support::find<BattleMap>();
        if (!battleMap) {
            return;
        }
        const TileMap& map = *battleMap->getTiledMap();
        const Rect ground = map.getLayersBox();
        const Vec2 low = map.toScene() * Vec2{ground.x, ground.y};
        const Vec2 high = map.toScene() * Vec2{ground.maxX(), ground.maxY()};
        const Size view = visibleSize();
        ASSERT_TRUE(low.x <= 0 && low.y <= 0 && high.x >= view.width && high.y >= view.height)
            << "the ground spans (" << low.x << ", " << low.y << ") to (" << high.x << ", " << high.y << ") at scale "
            << map.getScaleX() << ", after " << played_ << " steps";
    }

    /// The outcome of the battle on screen has just been set: what is on the field now is all that may be there.
    void outcomeSet(bool won)
    {
        if (result_ || !support::find<BattleLayer>()) {
            return;
        }
        if (won && support::find<KilhajaedenBoss>()) {
            ++portalBossBeaten_;
        }
        result_.emplace();
        for (Monster* monster : support::findAll<Monster>()) {
            result_->monsters.insert(monster->weak_from_this());
        }
        result_->hp = UserDate::getInstance()->getPlayerHp();
        result_->at = played_;
        ++decided_;
    }

    /// Once a battle is won or lost, no monster comes onto the field and the hero loses no hit points.
    void checkNothingChangesAfterTheResult()
    {
        if (!support::find<BattleLayer>()) {
            return;
        }
        if (!result_) {
            ASSERT_FALSE(support::findPicture("common/kill_bg2.png") || support::find<GameWinLayer>() ||
                         support::find<GameLosterLayer>())
                << "the battle shows its result, but its outcome was never set, after " << played_ << " steps";
            return;
        }
        for (Monster* monster : support::findAll<Monster>()) {
            ASSERT_TRUE(result_->monsters.contains(monster->weak_from_this()))
                << typeid(*monster).name() << " came onto a field decided " << played_ - result_->at
                << " steps before, after " << played_ << " steps";
        }
        const float hp = UserDate::getInstance()->getPlayerHp();
        ASSERT_GE(hp, result_->hp) << "the hero was hurt " << played_ - result_->at
                                   << " steps after the battle's end, after " << played_ << " steps";
        result_->hp = hp;
    }

    /// Within one battle scene the stored coins change once at most: when the result banks them.
    void checkCoinsBankedOnce(int coins)
    {
        Node* battle = support::find<BattleLayer>();
        if (battle != battle_.lock().get()) {
            battle_ = battle ? battle->weak_from_this() : std::weak_ptr<Node>();
            result_.reset();
            portalBossMet_ = false;
            fightsItOut_ = roll(2) == 0;
            battleCoins_ = coins;
            banked_ = false;
            battles_ += battle ? 1 : 0;
            return;
        }
        if (battle && battleCoins_ && *battleCoins_ != coins) {
            ASSERT_FALSE(banked_) << "coins banked twice in one battle, after " << played_ << " steps";
            banked_ = true;
            battleCoins_ = coins;
        }
    }

    std::mt19937 random_;
    int played_ = 0;
    /// The game's own time, which runs slow as a battle is won.
    double gameSeconds_ = 0;
    std::string screen_;
    int screenSince_ = 0;
    std::weak_ptr<Node> battle_;

    /// Of the battle on screen, from the step at which it was seen won or lost.
    struct Result {
        std::set<std::weak_ptr<Node>, std::owner_less<>> monsters;
        float hp = 0;
        int at = 0;
    };
    std::optional<Result> result_;
    bool fightsItOut_ = false;

    /// What the skeleton of each portal boss played last, and which skill it cast last.
    struct Casts {
        std::uint64_t plays = 0;
        std::string last;
        int seen = 0;
        /// Of the battle's clock, when it cast last.
        double at = 0;
    };
    std::map<std::weak_ptr<Node>, Casts, std::owner_less<>> bossCasts_;
    int bossCastsSeen_ = 0;
    int bossCastsUnpaired_ = 0;
    bool portalBossMet_ = false;
    int portalBossBattles_ = 0;
    int portalBossBeaten_ = 0;
    bool toThePortalBoss_ = false;
    std::vector<platform::NotificationCenter::Subscription> subscriptions_;
    std::optional<int> battleCoins_;
    bool banked_ = false;
    std::set<std::string> screens_;
    int battles_ = 0;
    int decided_ = 0;
};

unsigned seedOr(unsigned fallback)
{
    const char* seed = std::getenv("FOUR_TITANS_RANDOM_SEED");
    return seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : fallback;
}

TEST_F(RandomPlayer, ANewPlayerCannotBreakTheGame)
{
    play(seedOr(1), Start::New);
}

TEST_F(RandomPlayer, APlayerWithEverythingOpenCannotBreakTheGame)
{
    play(seedOr(2), Start::EverythingOpen);
}

TEST_F(RandomPlayer, APlayerAtThePortalBossCannotBreakTheGame)
{
    play(seedOr(3), Start::AtThePortalBoss);
}

} // namespace
