/*
 * Plays the game from its first launch, and then again over the world map with everything opened,
 * taking a picture at each stop. Every step taps a control, lets the game run long enough for the
 * result to show, and shoots; most popups are closed again so that the map is free for the next
 * tap. The steps share the stored progress and the scene on show, so their order matters: values
 * are saved before the screen that shows them is opened.
 */
#include "battle/MonsterContainer.h"
#include "battle/ProgressLayer.h"
#include "enemies/Monster.h"
#include "interface/BattleTutoral.h"
#include "interface/NewMonsterTip.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Toggle.h"
#include "screens/DailyBonus.h"
#include "screens/Dailyquest.h"
#include "screens/MapSelectScene.h"
#include "screens/MenuScene.h"
#include "screens/MinMapSelectLayer.h"
#include "screens/StoryLayer.h"
#include "screens/TaiTaiUpLayer.h"
#include "services/Ids.h"
#include "services/SceneManager.h"
#include "services/UserDate.h"
#include "tools/shots/Shots.h"
#include "tools/shots/Studio.h"

#include <stdexcept>

using namespace platform;

namespace {

// Spread evenly inside the story's time, leaving a gap at its end: 12 seconds over 6 + 1 parts
// gives a picture about every 1.7 seconds, the last near 10.3.
constexpr int kStoryPictures = 6;
constexpr double kStorySeconds = 12;
constexpr auto kEnter = "进入游戏";
/// Above the feet, where the body is.
constexpr Vec2 kBodyAboveFeet{0, 30};

// Waits out the slide after the tap, so callers may shoot or tap what lies beneath straight away.
void closeTop(Studio& studio)
{
    studio.tapPicture("btn_ext_0.png");
    studio.advance(Studio::kSlideSeconds);
}

// Replaces the running scene, so a map pointer taken from an earlier call must not be used after
// this one.
MapSelectScene* openMap(Studio& studio)
{
    SceneManager::getInstance()->replaceScene(SCENE_MAP_SELECT);
    studio.advance(Studio::kSlideSeconds);
    return Studio::top<MapSelectScene>();
}

/// From the story through the title to the world map, photographing each.
void openingScreens(Studio& studio)
{
    studio.launch();
    // Stops early if the story has already left the top, so no later screen is saved under a
    // story's name.
    for (int picture = 1; picture <= kStoryPictures && Studio::top<StoryLayer>(); ++picture) {
        studio.advance(kStorySeconds / (kStoryPictures + 1));
        studio.shoot("story-" + std::to_string(picture));
    }
    // The story may end by itself; only when the title has not come within the further wait is the
    // screen tapped to move on.
    if (!studio.stepUntil([] { return Studio::top<MenuScene>() != nullptr; }, kStorySeconds)) {
        studio.tap(Vec2{700, 400});
    }
    studio.advance(1);
    studio.shoot("title");
    studio.tapPicture("newUI/btn_start_0.png");
    studio.advance(Studio::kSlideSeconds);
}

/// Over the first battle, which stands still under each of its tutorials until it is answered, played as a new
/// player plays it: the first monster's card, the tap hint, the first strike, then the summons.
void firstBattleTutorials(Studio& studio)
{
    // Expects the battle tutorial to be up already, which shootFirstLaunch has awaited. Each
    // answer lets the battle go on to the next stop, so no step can be left out or moved.
    studio.advance(0.1);
    studio.shoot("battle-tutorial");
    studio.tapPicture("tutorial/btn_ok.png");
    studio.await<NewMonsterTip>(10);
    studio.advance(0.5);
    studio.shoot("new-monster-card");
    studio.tapPicture("common/btn_cancle_0.png");
    studio.advance(1.2);
    studio.shoot("battle-tap-hint");
    const auto monsterOnScreen = [] {
        const auto monsters = MonsterContainer::getInstance()->getAllMonsterVec();
        const Size screen = visibleSize();
        // Emptiness is tested first because front() needs an element. The point tested is the one
        // tapped below, so the tap falls within the screen.
        return !monsters.empty() &&
               Rect{0, 0, screen.width, screen.height}.contains(monsters.front()->toScene() * kBodyAboveFeet);
    };
    // Giving up here also guards the front() below, which would have no element to return if no
    // monster had come.
    if (!studio.stepUntil(monsterOnScreen, 10)) {
        throw std::runtime_error("the first monster never came on the screen");
    }
    studio.tap(MonsterContainer::getInstance()->getAllMonsterVec().front()->toScene() * kBodyAboveFeet);
    studio.advance(0.5);
    // The skill waits for a place to be chosen: the hint is photographed between this tap and the
    // one beside the hero that calls the allies.
    studio.tapSkill(0);
    studio.advance(0.3);
    studio.shoot("battle-call-friend-hint");
    studio.tap(UserDate::getInstance()->getPlayerPos() + Vec2{150, 60});
    studio.advance(0.5);
    studio.shoot("battle-allies");
}

} // namespace

void shootFirstLaunch(Studio& studio)
{
    // Set before the launch, so that the story and all that follows run from the same fixed time
    // on each run.
    studio.clock().set(2026, 3, 2, 10);
    openingScreens(studio);
    studio.shoot("daily-bonus");
    studio.tapTagged(1, Studio::top<DailyBonus>());
    studio.advance(0.3);
    studio.shoot("daily-bonus-claimed");
    closeTop(studio);
    studio.shoot("world-map-first");

    // Tag 1 is the first land, the same numbering that eachLandsLevelSelect walks through. The tap
    // waits out the slide itself, so the picture can follow at once.
    studio.tapTagged(1, Studio::top<MapSelectScene>());
    studio.shoot("level-select-first");
    studio.tapText(kEnter);
    studio.advance(0.4);
    studio.shoot("world-map-flight");
    // Each wait is for the layer that the next picture needs, since the flight and the loading
    // take no fixed time here.
    studio.await<ProgressLayer>(5);
    studio.advance(0.3);
    studio.shoot("loading");
    studio.await<BattleTutoral>(15);
    firstBattleTutorials(studio);
}

namespace {

void eachLandsLevelSelect(Studio& studio, MapSelectScene& map)
{
    for (int land = 1; land <= kLandCount; ++land) {
        studio.tapTagged(land, &map);
        studio.shoot("level-select-" + std::to_string(land));
        closeTop(studio);
    }
    // The loop closed its last popup, so the first land is opened again to reach the toggles; the
    // last one shown switches to the picture taken next.
    studio.tapTagged(1, &map);
    const auto toggles = support::findShown<Toggle>(Studio::top<MinMapSelectLayer>());
    studio.tap(toggles.back());
    studio.advance(0.2);
    studio.shoot("level-select-hell");
    closeTop(studio);
}

void eachPopup(Studio& studio, MapSelectScene& map)
{
    // This control is found by its node's name and tapped through its first child, as tapNamed
    // looks only among buttons. The search ends at the first match, for the tap has changed what
    // is shown.
    for (Node* node : support::findAll<Node>(&map)) {
        if (node->getName() == "menu") {
            studio.tap(node->getChildren().front().get());
            studio.advance(Studio::kSlideSeconds);
            studio.shoot("stamina-shop");
            closeTop(studio);
            break;
        }
    }
    const std::pair<const char*, const char*> popups[] = {
        {"shopBtn", "shop"}, {"skillBtn", "upgrades"}, {"renwu", "quests"}, {"denglu", "daily-bonus-later"}};
    for (const auto& [button, name] : popups) {
        studio.tapNamed(button);
        studio.shoot(name);
        closeTop(studio);
    }
    studio.tapPicture("btn_set_0.png");
    // tapPicture is followed by its own wait here, unlike tapNamed in the loop above, which
    // includes one.
    studio.advance(Studio::kSlideSeconds);
    studio.shoot("settings");
    closeTop(studio);
}

// The buttons carry the titans' ids as tags, while the pictures are numbered from 1: ROLE_GIANT
// itself gives 1 and the next id 2.
void eachTitan(Studio& studio)
{
    studio.tapNamed("playerBtn");
    for (const int titan : kRoleIds) {
        studio.tapTagged(titan, Studio::top<TaiTaiUpLayer>());
        studio.advance(1);
        studio.shoot("titan-screen-" + std::to_string(titan - ROLE_GIANT + 1));
    }
    closeTop(studio);
}

/// The hints that the titan and upgrade buttons show when they first appear.
void newButtonHints(Studio& studio)
{
    // Raised again because settleIn has put every tutorial out, and before the map is opened, so
    // that it opens with them due.
    for (const int tutorial :
         {TUTORIAL_TITAN_BUTTON, TUTORIAL_TITAN_UPGRADE, TUTORIAL_SKILL_BUTTON, TUTORIAL_SKILL_PURCHASE}) {
        Studio::progress().saveTutorial(tutorial, true);
    }
    openMap(studio);
    studio.shoot("world-map-new-buttons");
    studio.tapNamed("playerBtn");
    studio.shoot("titan-screen-hint");
    closeTop(studio);
    studio.tapNamed("skillBtn");
    studio.shoot("upgrades-hint");
    closeTop(studio);
    Studio::progress().saveTutorial(TUTORIAL_MODE_SELECT, true);
    studio.tapTagged(1, Studio::top<MapSelectScene>());
    studio.shoot("level-select-mode-hint");
    closeTop(studio);
}

void withoutStamina(Studio& studio)
{
    // Both are stored before the map opens: the finished quest brings up the quest list without a
    // tap, and it has to be closed before the empty stamina can be seen.
    Studio::progress().saveTiliCount(0);
    Studio::progress().saveDaliyQuest(QUEST_UPGRADE_ROLE, questTarget(QUEST_UPGRADE_ROLE));
    MapSelectScene* map = openMap(studio);
    studio.await<Dailyquest>(1);
    studio.shoot("quests-to-claim");
    closeTop(studio);
    studio.shoot("world-map-no-stamina");
    studio.tapTagged(1, map);
    studio.tapText(kEnter);
    studio.advance(0.4);
    studio.shoot("level-select-no-stamina");
    // Puts back the amount that openEverything gives, so the next set does not start without
    // stamina.
    Studio::progress().saveTiliCount(5);
}

} // namespace

void shootScreens(Studio& studio)
{
    studio.settleIn();
    studio.openEverything();
    // These come after openEverything, which would otherwise overwrite the stamina with 5.
    Studio::progress().saveTiliCount(3);
    Studio::progress().saveDailyBonus(2);
    Studio::progress().saveDaliyQuest(QUEST_CLEAR_LEVEL, 2);
    MapSelectScene* map = openMap(studio);
    studio.advance(1);
    studio.shoot("world-map");
    // The first two groups use the map opened above, so they must run before the last two, which
    // each open a new one.
    studio.attempt("the level selects", [&] { eachLandsLevelSelect(studio, *map); });
    studio.attempt("the popups", [&] { eachPopup(studio, *map); });
    studio.attempt("the titans", [&] { eachTitan(studio); });
    studio.attempt("the new buttons", [&] { newButtonHints(studio); });
    studio.attempt("the stamina", [&] { withoutStamina(studio); });
}
