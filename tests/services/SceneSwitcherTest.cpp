/*
 * Opens screens through SceneManager in a launched game and checks what the scene then holds, what
 * music plays and what is left of the screen before. The restart test follows a battle from its
 * win notice through the restart button to a second win, looking for leftovers in the shared
 * UserDate and GameData. The last test works on a bare tree of nodes and shows which of them a
 * recursive pause reaches.
 */
#include "battle/BattleLayer.h"
#include "battle/ProgressLayer.h"
#include "interface/GameWinLayer.h"
#include "platform/scene/Actions.h"
#include "platform/widgets/Button.h"
#include "screens/MapSelectScene.h"
#include "screens/MenuScene.h"
#include "screens/StoryLayer.h"
#include "services/BattleOutcome.h"
#include "services/GameData.h"
#include "services/Notifications.h"
#include "services/PlayerDateCenter.h"
#include "services/SceneManager.h"
#include "services/UserDate.h"
#include "tests/support/GameTest.h"

#include <functional>

using namespace platform;
using support::find;
using support::findAll;
using support::scene;
using testing::AnyOf;
using testing::IsEmpty;

namespace {

class SceneSwitcherTest : public support::GameTest {
protected:
    SceneSwitcherTest()
    {
        // The hints of a first battle would pause it or take taps by themselves.
        for (int tutorial = TUTORIAL_LAND_SELECT; tutorial <= TUTORIAL_MODE_SELECT; ++tutorial) {
            PlayerDateCenter::getInstance()->saveTutorial(tutorial, false);
        }
    }

    static void open(_SceneType_ type) { SceneManager::getInstance()->replaceScene(type); }

    // True only for a scene with a single child at z-order 0 of the given type. The size is tested
    // first because front() on an empty list is undefined.
    template <class Layer>
    static bool holdsOnly()
    {
        const auto& children = scene()->getChildren();
        return children.size() == 1 && children.front()->getZOrder() == 0 &&
               dynamic_cast<Layer*>(children.front().get());
    }
};

TEST_F(SceneSwitcherTest, EachTypeBuildsItsScreenAndStartsItsMusic)
{
    const auto battleTrack = AnyOf("sound/battle_bg_0.mp3", "sound/battle_bg_1.mp3");
    const struct {
        _SceneType_ type;
        // A function, not a value, because the scene it inspects exists only once the case has
        // been opened.
        std::function<bool()> built;
        testing::Matcher<std::string> music;
    } cases[] = {
        {SCENE_STORY, holdsOnly<StoryLayer>, IsEmpty()},
        {SCENE_EMPTY_1, [] { return scene()->getChildren().empty(); }, IsEmpty()},
        {SCENE_MENU, holdsOnly<MenuScene>, "sound/menubg.mp3"},
        {SCENE_MAP_SELECT, holdsOnly<MapSelectScene>, "sound/menubg.mp3"},
        {SCENE_LOADING, holdsOnly<ProgressLayer>, IsEmpty()},
        {SCENE_EMPTY_5, [] { return scene()->getChildren().empty(); }, IsEmpty()},
        {SCENE_BATTLE, holdsOnly<BattleLayer>, battleTrack},
        {static_cast<_SceneType_>(7), [] { return scene()->getChildren().empty(); }, IsEmpty()},
    };
    for (const auto& each : cases) {
        // Silence first, so that an empty track means this screen started none; otherwise the
        // menu's music would still be playing when the loading screen is checked.
        audio().stopMusic();
        const Node* before = scene();
        open(each.type);
        EXPECT_NE(scene(), before) << "type " << each.type;
        EXPECT_TRUE(each.built()) << "type " << each.type;
        EXPECT_THAT(audio().music(), each.music) << "type " << each.type;
    }
}

TEST_F(SceneSwitcherTest, ARestartFromTheWinScreenLeavesNothingOfTheOldBattleAtWork)
{
    PlayerDateCenter::getInstance()->saveTiliCount(5);
    open(SCENE_BATTLE);
    // A weak pointer watches the old battle without keeping it alive, so it expires only if
    // nothing else still owns the layer.
    const std::weak_ptr<Node> oldBattle = retain(find<BattleLayer>());
    UserDate& party = *UserDate::getInstance();
    // Values that a fresh battle does not have, so that whatever the restart fails to reset shows
    // in the checks below.
    party.setCoin(7);
    party.setPowerSkillState(true);
    party.setTrapImmune(true);
    party.setCurrentRoleId(ROLE_MECH);
    BattleOutcome::getInstance()->decide(Outcome::WON);
    notify(notice::kGameWon);
    ASSERT_EQ(findAll<GameWinLayer>().size(), 1u);

    // The button's handler replaces the scene that holds it.
    for (Button* button : findAll<Button>(find<GameWinLayer>())) {
        if (button->getName() == "restart") {
            tap(button);
            // The tap has replaced the scene that owned these buttons, so the remaining pointers
            // in the list may dangle and the loop must end here.
            break;
        }
    }
    step();
    EXPECT_TRUE(oldBattle.expired());
    ASSERT_TRUE(holdsOnly<BattleLayer>());
    // GameData keeps a plain pointer to the battle layer, which has to move to the new battle
    // before anything asks for it.
    EXPECT_EQ(GameData::getInstance()->getBattleLayer(), scene()->getChildren().front().get());
    EXPECT_EQ(party.getCoin(), 0);
    EXPECT_FALSE(party.getPowerSkillState());
    EXPECT_FALSE(party.getTrapImmune());
    EXPECT_EQ(party.getCurrentRoleId(), ROLE_GIANT);
    // Only the first titan is owned, so a size of 2 would mean that the new party was added to the
    // old one.
    EXPECT_EQ(party.getPurchaseRoleVec().size(), 1u);

    // The new battle needs an outcome of its own before the notice. A listener left over from the
    // old battle would answer too and make a second win layer.
    BattleOutcome::getInstance()->decide(Outcome::WON);

    notify(notice::kGameWon);
    const auto wins = findAll<GameWinLayer>();
    ASSERT_EQ(wins.size(), 1u) << "only the new battle's HUD answers";
    EXPECT_EQ(wins.front()->getParent(), GameData::getInstance()->getBattleLayer());
}

/// A node that counts what runs on it.
class Probe : public Layer {
public:
    void start()
    {
        // Ten ticks are due in a second, so the checks for more than five leave room for frame
        // timing. The move covers 10 units a second and lasts ten seconds, so it is still running
        // in both periods.
        every<&Probe::tick>(0.1f);
        run(act::moveBy(10, {100, 0}));
    }

    void tick() { ++ticks; }

    int ticks = 0;
};

TEST_F(SceneSwitcherTest, APausedTreeHoldsItsTimersActionsAndTouchesButADialogAddedOverItRuns)
{
    Node* root = openEmptyScene()->addChild(Layer::create());
    Probe* branch = root->addChild(std::make_shared<Probe>());
    int taps = 0;
    Button* button = branch->addChild(Button::create({image("common/bg.png")}, [&](Button&) { ++taps; }), {300, 300});
    branch->start();
    // Shows that the button works before the pause, so an unchanged count afterwards is the
    // pause's doing.
    tap(button);
    ASSERT_EQ(taps, 1);

    SceneManager::revursivelyPauseAllChildren(root);
    // Added after the pause, which reaches just the nodes in the tree at that moment; this is how
    // a dialog can run over a halted screen under the same parent.
    Probe* dialog = root->addChild(std::make_shared<Probe>());
    dialog->start();
    const Vec2 held = branch->getPosition();
    const int ticks = branch->ticks;
    advance(1);
    tap(button);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(branch->ticks, ticks);
    EXPECT_EQ(branch->getPosition(), held);
    EXPECT_GT(dialog->ticks, 5);
    EXPECT_GT(dialog->getPosition().x, 0);

    SceneManager::revursivelyResumeAllChildren(root);
    // The branch carries on from where it was held: its ticks and position move past the values
    // noted during the pause.
    advance(1);
    tap(button);
    EXPECT_EQ(taps, 2);
    EXPECT_GT(branch->ticks, ticks + 5);
    EXPECT_GT(branch->getPosition().x, held.x);
}

} // namespace
