/*
 * Rolls one of four skills with equal chance whenever `castSkill` is called outside the counter
 * stance. The charge and the stance each raise a flag that is lowered by the bar's action or by a
 * timer, not by the end of the skill's animation. The frenzy begins later than its roll, at an
 * event inside the animation.
 */
#include "enemies/PaoxiaoBoss.h"

#include "platform/draw/ProgressBar.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Stage.h"
#include "services/NodeFactory.h"

#include <cstdlib>

using namespace platform;

namespace {

enum BossSkill { SKILL_STRIKE, SKILL_CHARGE, SKILL_COUNTER, SKILL_FRENZY, kBossSkillCount };

constexpr float kChargeSeconds = 2.5f;
constexpr float kCounterStanceSeconds = 10;
// At this scale the 6 s of frenzy pass in 6 / 1.5 = 4 s of real time.
constexpr float kFrenzyTimeScale = 1.5f;

/// Counted in the frenzy's own quickened time.
constexpr float kFrenzySeconds = 6;

} // namespace

std::shared_ptr<PaoxiaoBoss> PaoxiaoBoss::create(const MonsterUnitConf* conf)
{
    return makeNode<PaoxiaoBoss>(conf);
}

void PaoxiaoBoss::extralInit(const MonsterUnitConf* conf)
{
    setUpElite(conf);
    createXuliBar();
}

void PaoxiaoBoss::createXuliBar()
{
    const Vec2 place = barPlace();
    xuliBarBg_ = addChild(Sprite::create(image("common/storagebar_bg.png")), place);
    xuliBar_ = addChild(ProgressBar::create(image("common/storagebar.png"), Fill::Rightward), place);
    xuliBarBg_->setVisible(false);
    xuliBar_->setVisible(false);
}

void PaoxiaoBoss::interrrput()
{
    idle();
}

/// The stance takes the place of every other skill while it lasts.
void PaoxiaoBoss::castSkill()
{
    if (fanji_) {
        return;
    }
    switch (std::rand() % kBossSkillCount) {
    case SKILL_STRIKE: attack(); break;
    case SKILL_CHARGE: charge(); break;
    case SKILL_COUNTER: counterStance(); break;
    // Only starts the animation; its "att_ev4" event sets the frenzy off.
    default: attack4(); break;
    }
}

/// The bar fills whether or not a strike cuts the animation short.
void PaoxiaoBoss::charge()
{
    attack2();
    xuli_ = true;
    xuliBarBg_->setVisible(true);
    xuliBar_->setVisible(true);
    // Ends a fill left from an earlier charge, whose `endCharge` would otherwise hide the bar in
    // the middle of this one.
    xuliBar_->stopAllActions();
    xuliBar_->setPercentage(0);
    xuliBar_->run(act::sequence(act::progressTo(kChargeSeconds, 100), act::call([this] { endCharge(); })));
}

void PaoxiaoBoss::endCharge()
{
    xuliBarBg_->setVisible(false);
    xuliBar_->setVisible(false);
    xuli_ = false;
}

void PaoxiaoBoss::counterStance()
{
    attack3();
    fanji_ = true;
    // `castSkill` returns early until this fires, so it cannot start a second stance that the
    // first one's timer would cut short.
    after<&PaoxiaoBoss::endCounterStance>(kCounterStanceSeconds);
}

void PaoxiaoBoss::endCounterStance()
{
    fanji_ = false;
}

void PaoxiaoBoss::onAnimationEvent(const std::string& name)
{
    if (name == "att_ev4") {
        // Acts on the whole stage, not on the boss alone, until `endFrenzy` puts it back to 1.
        stage().setTimeScale(kFrenzyTimeScale);
        after<&PaoxiaoBoss::endFrenzy>(kFrenzySeconds);
    } else {
        EliteMonster::onAnimationEvent(name);
    }
}

void PaoxiaoBoss::endFrenzy()
{
    stage().setTimeScale(1);
}
