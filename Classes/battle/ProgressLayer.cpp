/*
 * Fills the wait before a battle with a bar, a dimmed picture of the chosen level and a monster
 * that keeps attacking. extralInit builds the picture, asks ResourceManager to prefetch the
 * level's resources and starts the timer for loadStep. Each step preloads one sound, uploads what
 * has been prefetched and moves the bar, with loadIndex as the only record of progress. After the
 * last sound the timers are cancelled and enterBattle follows after a short pause. With 45 sounds
 * at 0.1 s a step, that takes about 4.5 s plus the 0.5 s pause.
 */
#include "battle/ProgressLayer.h"

#include "battle/BattleMap.h"
#include "platform/audio/Audio.h"
#include "platform/draw/Graphics.h"
#include "platform/draw/ProgressBar.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Stage.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tilemap/TileMap.h"
#include "services/AnimationManager.h"
#include "services/NodeFactory.h"
#include "services/PlayerDateCenter.h"
#include "services/ResourceManager.h"
#include "services/SceneManager.h"

#include <array>
#include <cstdlib>

using namespace platform;

namespace {

/// Loaded one a step, so that the bar moves.
constexpr std::array kSoundEffects{
    "sound/battle_end.mp3",         "sound/battle_start.mp3",
    "sound/gameLost.mp3",           "sound/gameWin.mp3",
    "sound/90001_attack.mp3",       "sound/90003_attack.mp3",
    "sound/90002_attack.mp3",       "sound/90004_attack.mp3",
    "sound/enemy_attack_10001.mp3", "sound/enemy_attack_10002.mp3",
    "sound/enemy_attack_10003.mp3", "sound/enemy_attack_10004.mp3",
    "sound/enemy_attack_10005.mp3", "sound/enemy_attack_10006.mp3",
    "sound/enemy_attack_10007.mp3", "sound/enemy_attack_10008.mp3",
    "sound/enemy_attack_10009.mp3", "sound/enemy_attack_10010.mp3",
    "sound/enemy_die_10001.mp3",    "sound/enemy_die_10002.mp3",
    "sound/enemy_die_10003.mp3",    "sound/enemy_die_10004.mp3",
    "sound/enemy_die_10005.mp3",    "sound/enemy_die_10006.mp3",
    "sound/enemy_die_10007.mp3",    "sound/enemy_die_10008.mp3",
    "sound/enemy_die_10009.mp3",    "sound/enemy_die_10010.mp3",
    "sound/enemy_die_10011.mp3",    "sound/mapuint_20001.mp3",
    "sound/mapuint_20003.mp3",      "sound/mapuint_20005.mp3",
    "sound/mapuint_20007.mp3",      "sound/mapuint_20008.mp3",
    "sound/skill_90001.mp3",        "sound/skill_90002.mp3",
    "sound/skill_90003.mp3",        "sound/skill_90004.mp3",
    "sound/combos_1.mp3",           "sound/combos_2.mp3",
    "sound/combos_3.mp3",           "sound/combos_4.mp3",
    "sound/mapsprite_30003.mp3",    "sound/mapsprite_30008.mp3",
    "sound/mapsprite_30011.mp3",
};

constexpr float kLoadStepSeconds = 0.1f;
constexpr float kAttackSeconds = 1.5f;
constexpr float kEnterDelaySeconds = 0.5f;

/// An empty bar would look like no bar at all.
constexpr float kStartPercent = 0.01f;
constexpr float kLoadedPercent = 99.9f;

constexpr float kBarY = 100;
constexpr float kMonsterY = 200;
constexpr float kMonsterScale = 2;

/// Behind the bar and the monster: the ground of the level being entered, dimmed, with a shadow under the monster.
constexpr int kGroundZ = -3;
// The three depths are negative so that the backdrop stays behind the bar and the monster, which
// are added without a depth of their own.
constexpr int kShadeZ = -2;
constexpr int kTrackZ = -1;
constexpr float kShadowScale = 2.2f;

/// The showcase is one of the first ten kinds.
constexpr int kFirstMonsterId = 10001;
// Bounds the random offset: 0 to 9 added to 10001 gives ids 10001 to 10010.
constexpr int kShownKinds = 10;

} // namespace

std::shared_ptr<ProgressLayer> ProgressLayer::create()
{
    return makeNode<ProgressLayer>();
}

void ProgressLayer::extralInit()
{
    createBackdrop();
    auto bar = ProgressBar::create(frame("loadingbar.png"), Fill::Rightward);
    bar->setPercentage(kStartPercent);
    loadingBar_ = addChild(std::move(bar), {visibleSize().width / 2, kBarY});
    createMonster();
    // Asked for before the first loadStep, since each step uploads prefetched pictures.
    ResourceManager::getInstance()->prefetchBattleResource(PlayerDateCenter::getInstance()->getCurrentSelectLevel());
    every<&ProgressLayer::loadStep>(kLoadStepSeconds);
}

void ProgressLayer::createBackdrop()
{
    const Size screen = visibleSize();
    const Vec2 middle = screen.center();
    const int level = PlayerDateCenter::getInstance()->getCurrentSelectLevel();
    // The ground is made of the pictures that the level's own map file names, so it matches the
    // battle that opens next. They are all centred at one depth.
    for (const std::string& picture : TileMap::pictures(BattleMap::mapFile(level))) {
        addChild(Sprite::create(image(picture)), middle, kGroundZ);
    }
    Sprite* shade = addChild(Sprite::create(frame("loading_shade.png")), middle, kShadeZ);
    // Width and height are scaled separately so that the shade covers the whole screen whatever
    // its shape; a shade 100 wide on a screen 800 wide gets a horizontal scale of 8.
    shade->setScale(screen.width / shade->getContentSize().width, screen.height / shade->getContentSize().height);
    addChild(Sprite::create(frame("loadingbar_bg.png")), {middle.x, kBarY}, kTrackZ);
    addChild(Sprite::create(image("common/shadow.png")), {middle.x, kMonsterY}, kTrackZ)->setScale(kShadowScale);
}

void ProgressLayer::createMonster()
{
    const int id = kFirstMonsterId + std::rand() % kShownKinds;
    auto monster = AnimationManager::getInstance()->getMonsterSkeletonAnimationById(id);
    monster->setScale(kMonsterScale);
    // The attack is played once, not looped, so its end has to lead back to the looping idle. The
    // name is checked because the listener is told of other animations too, and idle must not
    // restart itself.
    monster->setCompleteListener([this](const std::string& name) {
        if (name == "attack") {
            monster_->play("idle", true);
        }
    });
    // monster_ has to be set before attack() runs, as both attack() and the listener go through
    // it.
    monster_ = addChild(std::move(monster), {visibleSize().width / 2, kMonsterY});
    // Called directly for the first attack, so that the monster doesn't stand still until the
    // timer's first 1.5 s are over.
    attack();
    every<&ProgressLayer::attack>(kAttackSeconds);
}

void ProgressLayer::attack()
{
    monster_->play("attack", false);
}

void ProgressLayer::loadStep()
{
    stage().audio().preloadEffect(kSoundEffects[loadIndex]);
    stage().graphics().uploadPrefetched();
    // Uses the index before it is raised: index 9 of 45 shows 20 percent, and the last index, 44,
    // shows about 97.8 before the line below lifts it to 99.9.
    loadingBar_->setPercentage(static_cast<float>(loadIndex) / kSoundEffects.size() * 100);
    ++loadIndex;
    if (loadIndex == std::ssize(kSoundEffects)) {
        loadingBar_->setPercentage(kLoadedPercent);
        // Must come before the delayed call is set up, or that call would be cancelled too.
        // Without it loadStep would run again during the pause and read past the end of
        // kSoundEffects.
        cancelAllTimers();
        after<&ProgressLayer::enterBattle>(kEnterDelaySeconds);
    }
}

void ProgressLayer::enterBattle()
{
    SceneManager::getInstance()->replaceScene(SCENE_BATTLE);
}
