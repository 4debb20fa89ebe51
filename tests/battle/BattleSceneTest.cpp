/*
 * Enters a real battle on a small map and checks how its scene is put together and how the first
 * battle's controls hold it back. Both tests enter with one imp due after half a second, so the
 * number of live monsters tells whether the waves are running. The options of a battle, such as
 * showing the controls, have to be set before it is entered.
 */
#include "battle/BattleLayer.h"
#include "battle/BattleMap.h"
#include "battle/BattleUILayer.h"
#include "battle/MonsterMaker.h"
#include "battle/Player.h"
#include "battle/PlayerTouchLayer.h"
#include "interface/BattleTutoral.h"
#include "interface/WaveTip.h"
#include "platform/widgets/Button.h"
#include "services/UserDate.h"
#include "tests/battle/BattleTest.h"

using namespace platform;
using support::find;

namespace {

using BattleSceneTest = BattleTest;

/// Whether the node and everything below it stand still.
bool allPaused(const Node& node)
{
    // One running node anywhere below is enough for false, as a paused parent alone does not prove
    // that its children stand still.
    if (!node.isPaused()) {
        return false;
    }
    for (const auto& child : node.getChildren()) {
        if (!allPaused(*child)) {
            return false;
        }
    }
    return true;
}

TEST_F(BattleSceneTest, TheBattleIsBuiltInItsOrderWithTheHeroFortyBelowTheMapsPoint)
{
    enter(row(1, 1, MONSTER_IMP, 1, 0.5f), fieldWithRoads({{0, 400}}), MODE_DIFFICULT);
    const BattleLayer* battle = find<BattleLayer>();
    ASSERT_NE(battle, nullptr);
    std::vector<std::pair<const Node*, int>> layers;
    // A wave tip may stand among the children as well. It is left out so that the comparison
    // covers the fixed layers only.
    for (const auto& child : battle->getChildren()) {
        if (!dynamic_cast<const WaveTip*>(child.get())) {
            layers.emplace_back(child.get(), child->getZOrder());
        }
    }
    const auto* battleMap = find<BattleMap>();
    // Compares the order as well as the values: the touch layer and the UI layer share z-order 1,
    // so their place in the list decides which comes first.
    EXPECT_EQ(layers, (std::vector<std::pair<const Node*, int>>{
                          {battleMap, 0}, {find<PlayerTouchLayer>(), 1}, {find<BattleUILayer>(), 1}}));

    GameData* data = GameData::getInstance();
    const auto* monsterLayer = find<MonsterMaker>();
    EXPECT_EQ(monsterLayer->getParent(), battleMap->getTiledMap());
    EXPECT_EQ(monsterLayer->getZOrder(), 41);
    EXPECT_EQ(data->getMonsterLayer(), monsterLayer);
    EXPECT_EQ(data->getTiledMap(), battleMap->getTiledMap());
    EXPECT_EQ(data->getBattleLayer(), battle);
    EXPECT_EQ(data->getGameMode(), MODE_DIFFICULT);
    EXPECT_EQ(data->getCurrentLevel(), kLevel);

    const Player* hero = find<Player>();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getParent(), monsterLayer);
    // The map puts the hero's spot at (704, 300), and he stands 40 lower at 260. The party keeps
    // the map's own point, as checked below.
    EXPECT_EQ(hero->getPosition(), (Vec2{704, 260}));
    // Gives 508. The lower a figure stands, the higher its order, so it is drawn over those behind
    // it.
    EXPECT_EQ(hero->getZOrder(), 768 - 260);
    EXPECT_EQ(UserDate::getInstance()->getPlayerPos(), (Vec2{704, 300}));
    EXPECT_EQ(audio().timesHeard("sound/battle_start.mp3"), 1);

    // Long enough for the imp at 0.5 seconds, and for the controls to open if they wrongly did.
    advance(1);
    EXPECT_EQ(find<BattleTutoral>(), nullptr);
    EXPECT_FALSE(battle->isPaused());
    EXPECT_EQ(liveMonsters(), 1);
}

TEST_F(BattleSceneTest, TheFirstBattleOpensItsControlsOverAPausedBattleUntilOk)
{
    // Read while the level is entered, so setting it later would have no effect.
    showControls = true;
    enter(row(1, 1, MONSTER_IMP, 1, 0.5f));
    EXPECT_EQ(find<BattleTutoral>(), nullptr) << "not before the scene runs";
    step();
    BattleTutoral* controls = find<BattleTutoral>();
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(controls->getParent(), find<BattleLayer>());
    EXPECT_EQ(controls->getZOrder(), 1000);
    EXPECT_FALSE(controls->isPaused());
    EXPECT_TRUE(allPaused(*find<BattleMap>()));
    EXPECT_TRUE(allPaused(*find<BattleUILayer>()));

    // The imp would be due after 0.5 seconds, so an empty field after 2 shows that the pause holds
    // the waves too.
    advance(2);
    EXPECT_EQ(liveMonsters(), 0) << "the waves wait";
    tap(find<Button>(controls));
    EXPECT_EQ(find<BattleTutoral>(), nullptr);
    EXPECT_FALSE(PlayerDateCenter::getInstance()->getTutorial(TUTORIAL_BATTLE_CONTROLS));
    // The wait starts over from where the pause stopped it, so the imp still comes within a
    // second.
    EXPECT_TRUE(stepUntil([] { return liveMonsters() == 1; }, 1));
}

} // namespace
