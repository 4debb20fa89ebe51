/*
 * Taps controls, plates and glows of the battle HUD and checks whether the tap went on to the
 * field behind them. A strike on the field shows as energy spent and as a crater, so each case
 * first waits for full energy. The first test also arms the summons, because a leaked tap would
 * cast the allies as well. Every case enters a new battle, so nodes are looked up again each time,
 * while saved progress carries over from case to case and is set before entering.
 */
#include "battle/EnergyBar.h"
#include "battle/FriendPlayer.h"
#include "battle/PlayerTouchLayer.h"
#include "battle/PowerSkillButton.h"
#include "platform/draw/ProgressBar.h"
#include "tests/interface/BattleTest.h"

#include <algorithm>
#include <functional>

using namespace platform;
using Skill = BattleUILayer::Skill;

namespace {

/// Taps on the HUD's controls and plates in a real battle, with the allies armed and the energy full.
class HudTapTest : public BattleTest {
protected:
    /// Long after every tap, so that no monster and no win come in between.
    HudTapTest() { setImpArrival(100); }

    PlayerTouchLayer* touchLayer() const { return support::find<PlayerTouchLayer>(); }

    // The tag of a titan's button is its role id. Unlike hudButton(), this answers null when there
    // is none.
    Node* titanButton(int roleId) const
    {
        for (Button* button : support::findAll<Button>(touchLayer())) {
            if (button->getTag() == roleId) {
                return button;
            }
        }
        return nullptr;
    }

    /// The wave plate stands left of the coin plate.
    Node* plate(bool wave) const
    {
        // Both plates use the same picture, so only their place tells them apart.
        auto plates = support::findPictures("common/wave_bg.png", hud);
        std::ranges::sort(plates, {}, [](const Node* node) { return support::centerOf(*node).x; });
        return plates.empty() ? nullptr : wave ? plates.front() : plates.back();
    }

    /// A boss bar over a knight that stands far away.
    Node* bossBar()
    {
        // The knight is on the layer and in the container before the notice goes out. No step
        // follows the notice, so the bar must exist as soon as post() returns.
        Node* monsters = GameData::getInstance()->getMonsterLayer();
        Monster* knight = monsters->addChild(
            Monster::crateWinthConf(&GameData::getInstance()->requireMonster(MONSTER_DEATH_KNIGHT)), Vec2{-500, -500});
        MonsterContainer::getInstance()->addMonster(knight);
        stage().notifications().post(notice::kBossArrived);
        return support::findPicture("common/boss_hp_bg.png", hud);
    }

    // Compared with ==, so the energy has to stop at exactly 1200 and not merely come near it.
    float energyCap() const { return float(1000 + 200); }

    int craters() const
    {
        int count = 0;
        for (const Node* node : support::findAll<Sprite>()) {
            const auto* sprite = static_cast<const Sprite*>(node);
            // A sprite may have no picture, which the first operand rules out before the name is
            // read. Each match adds 1.
            count += sprite->getPicture() && sprite->getPicture()->name.find("_keng") != std::string::npos;
        }
        return count;
    }
};

TEST_F(HudTapTest, ATapOnAControlOrPlateNeverReachesTheFieldBehindItAndADisabledOneDoesNothingAtAll)
{
    struct Case {
        const char* control;
        // A function, because the node exists only once the case's own battle has been entered.
        std::function<Node*()> target;
        // Lets the tap play a sound. The field behind must stay untouched either way.
        bool enabled = false;
        bool tutorial = false; ///< With the first summons still to be shown, which cannot be called off.
        bool field = false;    ///< The tap goes on to the field, and casts there.
    };
    // The inner lambda copies the skill, since it runs long after the outer call has returned.
    const auto skill = [this](Skill which) { return [this, which] { return static_cast<Node*>(skillButton(which)); }; };
    const Case cases[] = {
        {"a locked titan", [this] { return titanButton(ROLE_LAVA); }},
        {"the selected titan", [this] { return titanButton(ROLE_GIANT); }, true},
        {"the locked lightning", skill(BattleUILayer::LIGHTNING)},
        {"the cooling shield",
         [this] {
             // This tap starts the cooldown that the case is about.
             tap(skillButton(BattleUILayer::SHIELD));
             return skillButton(BattleUILayer::SHIELD);
         }},
        {"the armed summons during their hint", skill(BattleUILayer::CALL_FRIEND), false, true},
        {"the power button, not ready", [] { return support::find<PowerSkillButton>(); }},
        {"the energy bar", [] { return support::find<EnergyBar>(); }},
        {"the wave plate", [this] { return plate(true); }},
        {"the coin plate", [this] { return plate(false); }},
        {"the ultimate strike's charge plate",
         [this] { return support::findPicture("common/bishaskill_cout_bg.png", hud); }, true},
        {"the pause button", [this] { return support::findPicture("common/pause_btn_0.png", hud); }, true},
        {"open ground", [] { return nullptr; }, false, false, true},
        {"a boss bar, over the field", [this] { return bossBar(); }, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // Only the second level counts as passed, which opens the summons and leaves the lightning
        // locked for its case.
        progress().savePassLevelByMode(MODE_NORMAL, 2, true);
        progress().saveTutorial(TUTORIAL_SKILL_CALL_FRIEND, c.tutorial);
        enterBattle();
        ASSERT_TRUE(stepUntil([this] { return skillButton(BattleUILayer::CALL_FRIEND)->isEnabled(); }, 1));
        // Looked up before the summons is armed and the sounds are cleared, because the lookup may
        // itself tap, as the shield's does.
        const Node* target = c.target();
        tap(skillButton(BattleUILayer::CALL_FRIEND));
        ASSERT_TRUE(party().getCallFriendState());
        // From a full bar any paid strike shows as a drop, and there is nothing left to refill
        // that could blur the comparison.
        ASSERT_TRUE(stepUntil([this] { return touchLayer()->getEnergy() == energyCap(); }, 2));
        // Drops the sounds of the preparation, so that the list taken after the tap holds only
        // what the tap caused.
        audio().takeEffects();

        // Null stands for open ground. A control that could not be found also ends up here, and
        // its case then fails on the energy spent.
        if (target) {
            tap(target);
        } else {
            tap(kField);
        }
        step(2);
        if (c.field) {
            // The allies are cast, and a strike is paid for.
            EXPECT_LT(touchLayer()->getEnergy(), energyCap());
            EXPECT_FALSE(party().getCallFriendState());
            continue;
        }
        EXPECT_EQ(touchLayer()->getEnergy(), energyCap()) << "no strike was paid for";
        EXPECT_EQ(craters(), 0);
        EXPECT_TRUE(party().getCallFriendState()) << "the allies are still to be cast";
        EXPECT_TRUE(support::findAll<FriendPlayer>().empty());
        // The hint must be as the case set it: a swallowed tap neither uses it up nor brings it
        // back.
        EXPECT_EQ(progress().getTutorial(TUTORIAL_SKILL_CALL_FRIEND), c.tutorial);
        EXPECT_EQ(static_cast<ProgressBar*>(sweep(BattleUILayer::CALL_FRIEND))->getPercentage(), 0) << "no cooldown";
        const auto effects = audio().takeEffects();
        if (!c.enabled) {
            // The message is built only when the check fails, so front() is never called on an
            // empty list.
            EXPECT_TRUE(effects.empty()) << effects.front();
        }
    }
}

TEST_F(HudTapTest, AGlowRoundAControlLetsTheFieldBesideTheControlBeStruck)
{
    struct Case {
        const char* glow;
        // Called after the battle is entered. It also brings the glow about before answering the
        // point.
        std::function<Vec2()> ground; ///< On the glow, and beside every control.
    };
    const Case cases[] = {
        {"the ready power button's, above it",
         [] {
             // The charge is raised first and then applied, so that the button is ready and glows.
             // The point lies 85 above its centre.
             auto* power = support::find<PowerSkillButton>();
             power->raiseCharge(100);
             power->updateCharge();
             return support::centerOf(*power) + Vec2{0, 85};
         }},
        {"the selected titan's, turned to a corner",
         [this] {
             tap(titanButton(ROLE_FROST));
             for (Node* node : support::findAll<Node>(touchLayer())) {
                 // The glow carries the titan's role id plus 100 as its tag. Its actions are
                 // stopped first, since one still running could turn it away from the 45 degrees
                 // while the energy fills.
                 if (node->getTag() == ROLE_FROST + 100) {
                     node->stopAllActions();
                     node->setRotation(45);
                 }
             }
             return support::centerOf(*titanButton(ROLE_FROST)) + Vec2{0, 78};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glow);
        // Saved before the battle is entered, as the second case selects this titan by tapping its
        // button.
        progress().savePlayerRolePurchase(ROLE_FROST, true);
        enterBattle();
        const Vec2 ground = c.ground();
        ASSERT_TRUE(stepUntil([this] { return touchLayer()->getEnergy() == energyCap(); }, 2));
        tap(ground);
        step(2);
        EXPECT_LT(touchLayer()->getEnergy(), energyCap()) << "a strike was paid for";
        // The summons is not armed here, so one tap leaves exactly one crater in the new battle.
        EXPECT_EQ(craters(), 1);
    }
}

} // namespace
