/*
 * Runs the battle's controls and counters, and opens its dialogs. Taps on the skill buttons set
 * armed states in UserDate or send a notice, and notices coming back from the battle start the
 * cooldowns, end the tutorials and refresh the labels. A cooldown is a radial sweep running down
 * to 0, whose end enables the button again and may show a first-use hint. The ultimate strike
 * works apart from this: it spends a saved charge and drops meteors on a timer. Dialogs go on the
 * parent layer, so this layer must have been added to it before one can open.
 */
#include "battle/BattleUILayer.h"

#include "battle/MapCamera.h"
#include "battle/MonsterContainer.h"
#include "battle/Shake.h"
#include "enemies/Monster.h"
#include "interface/BattleText.h"
#include "interface/BishaSkillEffect.h"
#include "interface/BossHeadLayer.h"
#include "interface/BuySkillLayer.h"
#include "interface/GameLosterLayer.h"
#include "interface/GameWinLayer.h"
#include "interface/HudGuard.h"
#include "interface/NewMonsterTip.h"
#include "interface/PauseLayer.h"
#include "interface/RecoverLayer.h"
#include "platform/core/Format.h"
#include "platform/draw/Label.h"
#include "platform/draw/ProgressBar.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Stage.h"
#include "platform/tilemap/TileMap.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Menu.h"
#include "services/BattleOutcome.h"
#include "services/Depths.h"
#include "services/GameData.h"
#include "services/NodeFactory.h"
#include "services/Notifications.h"
#include "services/Numbers.h"
#include "services/PlayerDateCenter.h"
#include "services/SceneManager.h"
#include "services/SoundManager.h"
#include "services/TextFactory2.h"
#include "services/UserDate.h"

#include <algorithm>
#include <cstdlib>

using namespace platform;

namespace {

/// From the lower right corner: the three skills, then the ultimate strike.
constexpr std::array<Vec2, 4> skillBtnPos{{{-230, 75}, {-195, 195}, {-75, 230}, {-95, 88}}};
// An index into skillBtnPos only. The arrays sized by SKILL_COUNT have no such slot, so a Skill
// made from it may be used for nothing but a position.
constexpr int kUltimateSlot = 3;

// Indexed by Skill: 30 for CALL_FRIEND, 45 for SHIELD, 60 for LIGHTNING.
constexpr std::array<float, BattleUILayer::SKILL_COUNT> kCooldownSeconds{30, 45, 60};
constexpr int kShieldLevel = 2;
constexpr int kLightningLevel = 3;
constexpr float kOpeningPercentage = 1;
constexpr float kOpeningSeconds = 0.01f;

constexpr int kMenuDepth = 1;
constexpr int kRingDepth = 2;
constexpr int kLockDepth = 3;
constexpr int kChargeDialogDepth = 0;
constexpr int kUnderButtons = 0;

constexpr Vec2 kHintOverButton{0, 200};
constexpr Vec2 kShieldHintShift{-50, 0};
constexpr Vec2 kLightningHintShift{-200, 0};
constexpr Vec2 kAlliesHandFromHero{-80, 0};
constexpr Vec2 kLightningHandFromHero{-200, 0};

constexpr float kTopRowFromTop = 50;
constexpr float kWaveIconMargin = 20;
constexpr float kWavePlateFromIcon = 80;
constexpr float kPauseMargin = 45;
constexpr TextStyle kCounterText{.size = 30, .color = kPaleText};

constexpr Vec2 kChargePlatePosition{45, 120};
constexpr int kChargePlateDepth = 20;
constexpr TextStyle kChargeText{.size = 24, .color = kPaleText};

constexpr int kGridColumns = 4;
constexpr int kGridRows = 3;
constexpr Vec2 kGridOrigin{500, 450};
constexpr float kMeteorSeconds = 0.1f;
constexpr int kMostMeteorsPerTick = 3;
constexpr int kJitter = 50;
// Counted from 0, so the fifth meteor shakes the map and the sixth does the damage. Both must stay
// below kUltimatePointCount, or the effect would never come.
constexpr int kShakingMeteor = 4;
constexpr int kStrikingMeteor = 5;
constexpr float kShakeSeconds = 1;
constexpr float kShakeStrength = 20;
constexpr float kBossShareLost = 0.2f;

Looks looksOf(const char* normal, const char* pressed)
{
    return {image(normal), image(pressed)};
}

} // namespace

std::shared_ptr<BattleUILayer> BattleUILayer::create()
{
    return makeNode<BattleUILayer>();
}

// The handlers use labels and buttons that extralInit() creates, so none of these notices may
// arrive before it has run.
BattleUILayer::BattleUILayer()
    : tutorials{
          {{TUTORIAL_SKILL_CALL_FRIEND, *this}, {TUTORIAL_SKILL_SHIELD, *this}, {TUTORIAL_SKILL_LIGHTNING, *this}}}
{
    observe<&BattleUILayer::bossBarNotification>(notice::kBossArrived);
    observe<&BattleUILayer::callFriendNotification>(notice::kAlliesCalled);
    observe<&BattleUILayer::lightningSkillNotification>(notice::kLightningCast);
    observe<&BattleUILayer::updateWaveIndexByNotification>(notice::kWaveStarted);
    observe<&BattleUILayer::gameWinNotification>(notice::kGameWon);
    observe<&BattleUILayer::gameFuhuoNotification>(notice::kHeroDied);
    observe<&BattleUILayer::gameLostNotification>(notice::kGameLost);
    observe<&BattleUILayer::createNewMonsterTipNatification>(notice::kNewMonster);
    observe<&BattleUILayer::updateSkillCountNotification>(notice::kChargesChanged);
    observe<&BattleUILayer::tapHintGone>(notice::kTapHintGone);
}

void BattleUILayer::extralInit()
{
    const auto* progress = PlayerDateCenter::getInstance();
    // The first skill is open from the start. The other two depend on levels 2 and 3 of the normal
    // mode, whatever mode is being played.
    unlocked = {true, progress->getPassLevelByMode(MODE_NORMAL, kShieldLevel),
                progress->getPassLevelByMode(MODE_NORMAL, kLightningLevel)};
    // Has to be set before the opening sweeps end, because their end asks for the first hints and
    // this flag holds them back.
    firstTapPending = progress->getTutorial(TUTORIAL_TAP_ATTACK);
    addChild(HudGuard::create(), HudGuard::kDepth)->guard(*this);
    createSkillButtons();
    startOpeningSweeps();
    createBishaSkill();
    TextFactory2::getInstance()->loadTutorials();
    createWaveInfo();
    createPauseButton();
    eachFrame<&BattleUILayer::update>();
}

// Building

void BattleUILayer::createSkillButtons()
{
    auto menu = Menu::create();
    const Looks socket = looksOf("common/small_btn_bg.png", "common/small_btn_bg_2.png");
    for (int i = 0; i < SKILL_COUNT; ++i) {
        const Vec2 position = buttonPosition(Skill(i));
        addChild(Sprite::create(image("common/small_btn_top.png")), position, kRingDepth);
        Button* button =
            menu->addChild(Button::create(socket, [this](Button& sender) { menuCallBack(sender); }), position);
        button->addChild(Sprite::create(image(format("common/skillbtn_%d.png", i))), button->getContentSize().center());
        // menuCallBack() switches on this tag, so it must equal the Skill value.
        button->setTag(i);
        button->setEnabled(false);
        skillButtons[i] = button;
    }
    // Each cancel button lies hidden exactly over its skill's button. The lambda holds the menu by
    // reference, so it may only be used before the menu is moved into the layer.
    const auto addCancel = [this, &menu](Skill skill, int tag) {
        auto cancel =
            Button::create({image("common/cancel_btn.png")}, [this](Button& sender) { cancalCallBack(sender); });
        cancel->setTag(tag);
        cancel->setVisible(false);
        return menu->addChild(std::move(cancel), buttonPosition(skill));
    };
    cancelFriendBtn = addCancel(CALL_FRIEND, kCancelFriendTag);
    cancelLightningBtn = addCancel(LIGHTNING, kCancelLightningTag);
    addChild(std::move(menu), kMenuDepth);

    for (int i = 0; i < SKILL_COUNT; ++i) {
        skillCd[i] = addChild(ProgressBar::create(image("common/skillprogress.png"), Fill::Radial),
                              buttonPosition(Skill(i)), kRingDepth);
        // The tag lets progressEndCallBack() find the skill again: 12 - 10 = 2, LIGHTNING.
        skillCd[i]->setTag(kSweepTag + i);
        skillButtons[i]->setEnabled(unlocked[i]);
        // A locked skill's sweep stays hidden, and startOpeningSweeps() takes that as the sign to
        // leave it alone.
        skillCd[i]->setVisible(unlocked[i]);
        if (!unlocked[i]) {
            addChild(Sprite::create(image("common/lock.png")), buttonPosition(Skill(i)), kLockDepth);
        }
    }
}

/// A short sweep at the start enables the buttons, and shows their hints, once the battle runs.
void BattleUILayer::startOpeningSweeps()
{
    for (int i = 0; i < SKILL_COUNT; ++i) {
        if (skillCd[i]->isVisible()) {
            startCooldown(Skill(i), kOpeningPercentage, kOpeningSeconds);
        }
    }
}

void BattleUILayer::createBishaSkill()
{
    auto menu = Menu::create();
    const Looks socket = looksOf("common/big_btn_bg.png", "common/big_btn_bg_2.png");
    Button* button = menu->addChild(Button::create(socket, [this](Button&) { bishaMenuCallBack(); }),
                                    buttonPosition(Skill(kUltimateSlot)));
    const Vec2 centre = button->getContentSize().center();
    button->addChild(Sprite::create(image("common/skillbtn_3.png")), centre);
    button->addChild(Sprite::create(image("common/big_btn_top.png")), centre, kRingDepth);
    Sprite* plate = button->addChild(Sprite::create(image("common/bishaskill_cout_bg.png")), kChargePlatePosition,
                                     kChargePlateDepth);
    const int charges = PlayerDateCenter::getInstance()->getBishaSkillCount();
    // The pointer is kept because the count is rewritten after each strike and whenever a notice
    // says the charges changed.
    ultimateCountLabel = plate->addChild(Label::create(format("%d", charges), kChargeText),
                                         plate->getContentSize().center() + Vec2{0, -2});
    ultimateCountLabel->setName("Label");
    addChild(std::move(menu), kMenuDepth);
}

void BattleUILayer::createWaveInfo()
{
    const Size view = visibleSize();
    const float rowY = view.height - kTopRowFromTop;
    const auto addPlate = [this](Vec2 position) {
        Sprite* plate = addChild(Sprite::create(image("common/wave_bg.png")), position);
        return plate->addChild(Label::create("", kCounterText), plate->getContentSize().center());
    };

    const Picture waveIcon = image("common/wave_icon.png");
    const Vec2 waveIconPosition{waveIcon->size.width / 2 + kWaveIconMargin, rowY};
    addChild(Sprite::create(waveIcon), waveIconPosition, kMenuDepth);
    waveLabel = addPlate({waveIconPosition.x + kWavePlateFromIcon, rowY});
    // The label was created empty, so it gets its first text here without waiting for a wave to
    // start.
    updateWaveIndexByNotification();

    const Picture coinIcon = image("common/jinbi_icon.png");
    addChild(Sprite::create(coinIcon), Vec2{view.width / 2 - coinIcon->size.width, rowY}, kMenuDepth);
    coinLabel = addPlate({view.width / 2, rowY});
    // Called once by hand, so that the coin plate is not blank until the first frame.
    update();
}

void BattleUILayer::createPauseButton()
{
    auto menu = Menu::create();
    const Looks looks = looksOf("common/pause_btn_0.png", "common/pause_btn_1.png");
    const Size view = visibleSize();
    const Vec2 position{view.width - looks.normal->size.width / 2 - kPauseMargin, view.height - kTopRowFromTop};
    menu->addChild(Button::create(looks, [this](Button&) { pauseBttonCallBack(); }), position);
    addChild(std::move(menu));
}

// The coins are polled each frame, so whatever earns or spends them need not tell the HUD.
void BattleUILayer::update()
{
    coinLabel->setText(format("%d", UserDate::getInstance()->getCoin()));
}

// The three tap-cast skills

void BattleUILayer::menuCallBack(Button& sender)
{
    SoundManager::getInstance()->playButtonSound();
    // An armed skill has its button disabled. When the tap goes to another skill, this brings that
    // button back; the tapped one is disabled again at the end.
    reenableReadyButtons();
    auto* party = UserDate::getInstance();
    switch (sender.getTag()) {
    case CALL_FRIEND:
        if (cancelLightningBtn->isVisible()) {
            disarmLightning();
        }
        party->setCallFriendState(true);
        // The first summons cannot be called off, unless the tap hint keeps its own hint away.
        if (tutorials[CALL_FRIEND].isPending() && !firstTapPending) {
            createSkill11Tutorial();
        } else {
            cancelFriendBtn->setVisible(true);
        }
        break;
    case SHIELD:
        if (cancelFriendBtn->isVisible()) {
            disarmCallFriend();
        }
        if (cancelLightningBtn->isVisible()) {
            disarmLightning();
        }
        // With a shield already up no second one is asked for, but the cooldown starts all the
        // same.
        if (!party->getHudunState()) {
            notify(notice::kRaiseShield);
        }
        // The shield has no armed state: the tap itself casts it, so the cooldown starts and the
        // tutorial ends right here.
        startCooldown(SHIELD, 100, kCooldownSeconds[SHIELD]);
        finishTutorial(SHIELD);
        break;
    default:
        if (cancelFriendBtn->isVisible()) {
            disarmCallFriend();
        }
        party->setLightningSkillState(true);
        // Unlike the first summons, lightning can be called off even while its tutorial is
        // pending.
        cancelLightningBtn->setVisible(true);
        if (tutorials[LIGHTNING].isPending()) {
            crateSkill33Tutorial();
        }
        break;
    }
    // Keeps an armed skill from being armed twice. For the shield startCooldown() has already done
    // it.
    sender.setEnabled(false);
}

// Calling a skill off costs nothing: its sweep is still at 0, so its button is enabled again at
// once. The tutorial is not finished either, so its hint can return.
void BattleUILayer::cancalCallBack(Button& sender)
{
    SoundManager::getInstance()->playButtonSound();
    reenableReadyButtons();
    if (sender.getTag() == kCancelFriendTag) {
        disarmCallFriend();
    } else {
        disarmLightning();
    }
}

// Runs at the end of the opening sweeps too, so each unlocked skill also plays the sound once as
// the battle begins.
void BattleUILayer::progressEndCallBack(Node& sender)
{
    SoundManager::getInstance()->playButtonSound();
    const auto skill = Skill(sender.getTag() - kSweepTag);
    skillButtons[skill]->setEnabled(true);
    showFirstHint(skill);
}

// The cooldown counts from the cast, not from the tap on the button, so a skill may stay armed for
// as long as the player likes.
void BattleUILayer::callFriendNotification()
{
    cancelFriendBtn->setVisible(false);
    startCooldown(CALL_FRIEND, 100, kCooldownSeconds[CALL_FRIEND]);
    finishTutorial(CALL_FRIEND);
}

void BattleUILayer::lightningSkillNotification()
{
    cancelLightningBtn->setVisible(false);
    startCooldown(LIGHTNING, 100, kCooldownSeconds[LIGHTNING]);
    finishTutorial(LIGHTNING);
}

/// A locked skill stays disabled for the whole battle.
void BattleUILayer::reenableReadyButtons()
{
    for (int i = 0; i < SKILL_COUNT; ++i) {
        // A sweep is at 0 only when it has run out. A skill at 40 percent is still cooling down
        // and keeps its button disabled.
        if (unlocked[i] && skillCd[i]->getPercentage() == 0) {
            skillButtons[i]->setEnabled(true);
        }
    }
}

// Only clears the state and uncovers the skill's button. Enabling that button is the work of
// reenableReadyButtons(), which the callers run first.
void BattleUILayer::disarmCallFriend()
{
    UserDate::getInstance()->setCallFriendState(false);
    cancelFriendBtn->setVisible(false);
}

void BattleUILayer::disarmLightning()
{
    UserDate::getInstance()->setLightningSkillState(false);
    cancelLightningBtn->setVisible(false);
}

/// A skill that cools down cannot be tapped, even if a tap on another skill had enabled it while it was armed.
void BattleUILayer::startCooldown(Skill skill, float fromPercentage, float seconds)
{
    ProgressBar* sweep = skillCd[skill];
    skillButtons[skill]->setEnabled(false);
    // Without this, a sweep still running would go on changing the percentage, and its end would
    // enable the button too early.
    sweep->stopAllActions();
    sweep->setPercentage(fromPercentage);
    // The shield runs from 100 to 0 in 45 seconds. The opening sweep runs from 1 to 0 in a
    // hundredth of a second and ends in the same callback.
    sweep->run(act::sequence(act::progressTo(seconds, 0), act::call([this, sweep] { progressEndCallBack(*sweep); })));
}

// Their first-use hints. Each tutorial shows one hint at a time, and none once it is done. Hints would cover each
// other, so none shows before the first tap has taken the touch layer's hint away, a skill's first hint waits while
// another's is up, and the hint of an armed skill takes the others down; the first of those that waited comes back
// when the first tap or a tutorial is done.

void BattleUILayer::showFirstHint(Skill skill)
{
    // A hint turned away here is not queued anywhere. showWaitingHint() finds it later from the
    // pending tutorials and the enabled buttons.
    if (firstTapPending || hintShownBesides(skill)) {
        return;
    }
    switch (skill) {
    case CALL_FRIEND: crateSkill1Tutorial(); break;
    case SHIELD: crateSkill2Tutorial(); break;
    default: crateSkill3Tutorial(); break;
    }
}

void BattleUILayer::tapHintGone()
{
    // The flag must fall first, since showFirstHint() returns at once while it is set.
    firstTapPending = false;
    showWaitingHint();
}

void BattleUILayer::showWaitingHint()
{
    if (std::ranges::any_of(tutorials, &SkillTutorial::isShown)) {
        return;
    }
    for (int i = 0; i < SKILL_COUNT; ++i) {
        // An enabled button rules out skills that are locked, armed or cooling down, where the
        // hint would point at something that cannot be tapped. The lowest Skill value goes first:
        // with SHIELD and LIGHTNING both waiting, SHIELD gets its hint.
        if (tutorials[i].isPending() && skillButtons[i]->isEnabled()) {
            showFirstHint(Skill(i));
            return;
        }
    }
}

bool BattleUILayer::hintShownBesides(Skill skill) const
{
    for (int i = 0; i < SKILL_COUNT; ++i) {
        // The skill's own hint does not count, so it never blocks itself.
        if (i != skill && tutorials[i].isShown()) {
            return true;
        }
    }
    return false;
}

void BattleUILayer::finishTutorial(Skill skill)
{
    // Runs on each cast, but only the first one that finds the tutorial pending ends it and lets
    // the next hint in.
    if (tutorials[skill].isPending()) {
        tutorials[skill].finish();
        showWaitingHint();
    }
}

void BattleUILayer::crateSkill1Tutorial()
{
    const Vec2 button = buttonPosition(CALL_FRIEND);
    tutorials[CALL_FRIEND].show(button + kHintOverButton, button);
}

// The second step of the first summons, shown in place of the cancel button once the skill is
// armed.
void BattleUILayer::createSkill11Tutorial()
{
    showArmedHint(CALL_FRIEND, kAlliesHandFromHero, depth::kHint);
}

void BattleUILayer::crateSkill2Tutorial()
{
    const Vec2 button = buttonPosition(SHIELD);
    tutorials[SHIELD].show(button + kHintOverButton + kShieldHintShift, button);
}

void BattleUILayer::crateSkill3Tutorial()
{
    const Vec2 button = buttonPosition(LIGHTNING);
    tutorials[LIGHTNING].show(button + kHintOverButton + kLightningHintShift, button);
}

// Goes in at z 0, below the skill menu at 1, so that the hint does not cover the cancel button
// that has just appeared there.
void BattleUILayer::crateSkill33Tutorial()
{
    showArmedHint(LIGHTNING, kLightningHandFromHero, kUnderButtons);
}

/// Over the hero, where the next tap casts the skill.
void BattleUILayer::showArmedHint(Skill skill, Vec2 handFromHero, int z)
{
    if (firstTapPending) {
        return;
    }
    for (int i = 0; i < SKILL_COUNT; ++i) {
        if (i != skill) {
            // Taken down, not finished: these tutorials stay pending and can be shown again later.
            tutorials[i].takeDown();
        }
    }
    const Vec2 hero = UserDate::getInstance()->getPlayerPos();
    tutorials[skill].show(hero + kHintOverButton, hero + handFromHero, z);
}

// The offsets count from the lower right corner, so the buttons keep their distance to it at any
// width. In a view 1136 wide the shield is at (1136 - 195, 195) = (941, 195).
Vec2 BattleUILayer::buttonPosition(Skill skill) const
{
    return Vec2{visibleSize().width, 0} + skillBtnPos[skill];
}

// The ultimate strike

void BattleUILayer::bishaMenuCallBack()
{
    auto* progress = PlayerDateCenter::getInstance();
    const int count = progress->getBishaSkillCount();
    // With no charge left, the tap offers a purchase and spends nothing.
    if (count <= 0) {
        interruptBattle([] { return BuySkillLayer::createWithId(BuySkillLayer::kUltimateStrike); }, kChargeDialogDepth);
        return;
    }
    // New points and a zero index must be ready before the first meteors, which fall right away
    // and not one interval later.
    shuffleUltimatePoints();
    ultimateEffectIndex = 0;
    createBishaEffect();
    // A tap during a running strike starts over from the first meteor; the old timer is dropped so
    // that it does not run beside the new one.
    cancel<&BattleUILayer::update_bishaEffect_jiange>();
    every<&BattleUILayer::update_bishaEffect_jiange>(kMeteorSeconds);
    SoundManager::getInstance()->playTaitanSkillEffectSoundById(ROLE_MECH);
    progress->saveBishaSkillCount(count - 1);
    ultimateCountLabel->setText(format("%d", count - 1));
}

/// The meteors fall on a grid over the field, in an order drawn without replacement.
void BattleUILayer::shuffleUltimatePoints()
{
    // In a view 1136 by 640 the steps are 284 and 213. Slot 0 is then (500, 450), and slot 11
    // (column 3, row 2) is (500 + 852, 450 + 426) = (1352, 876).
    const Size view = visibleSize();
    const int columnWidth = truncateToInt(view.width / kGridColumns);
    const int rowHeight = truncateToInt(view.height / kGridRows);
    std::array<Vec2, kUltimatePointCount> grid;
    for (int j = 0; j < kGridColumns; ++j) {
        for (int m = 0; m < kGridRows; ++m) {
            grid[j * kGridRows + m] = kGridOrigin + Vec2{float(columnWidth * j), float(rowHeight * m)};
        }
    }
    // Round one draws from all 12 slots. If r is 4, grid[4] is taken and grid[11] moves into the
    // gap, and round two draws from the first 11. No point is drawn twice, and the last round has
    // just one left.
    for (int k = 0; k < kUltimatePointCount; ++k) {
        const int available = kUltimatePointCount - k;
        const int r = std::rand() % available;
        ultimatePoints[k] = grid[r];
        grid[r] = grid[available - 1];
    }
}

void BattleUILayer::update_bishaEffect_jiange()
{
    createBishaEffect();
}

void BattleUILayer::createBishaEffect()
{
    // One to three meteors per call, so the twelve take between 4 and 12 calls.
    const int meteors = std::rand() % kMostMeteorsPerTick + 1;
    TileMap* map = GameData::getInstance()->getTiledMap();
    for (int i = 0; i < meteors; ++i) {
        // The timer ends here, on the first attempt past the last point. If a call uses up the
        // twelfth point exactly, the next tick drops nothing and cancels.
        if (ultimateEffectIndex >= kUltimatePointCount) {
            cancel<&BattleUILayer::update_bishaEffect_jiange>();
            return;
        }
        // One sign serves both axes, so a meteor lands up to 49 units off either up and to the
        // right or down and to the left.
        const float sign = std::rand() % 2 == 0 ? 1 : -1;
        const int dx = std::rand() % kJitter;
        const int dy = std::rand() % kJitter;
        const Vec2 point = ultimatePoints[ultimateEffectIndex] + Vec2{dx * sign, dy * sign};
        map->addChild(BishaSkillEffect::create(), point, depth::kSky)->move();
        if (ultimateEffectIndex == kShakingMeteor) {
            // The shake runs on the map, so the HUD, which is not its child, stays still.
            map->run(MapCamera::shake(kShakeSeconds, kShakeStrength));
        }
        if (ultimateEffectIndex == kStrikingMeteor) {
            // The index passes this value once per strike, so the damage is dealt once and not by
            // each meteor.
            bishaHurt();
        }
        ++ultimateEffectIndex;
    }
}

/// Ordinary monsters lose all their hit points, the boss classes a fifth of them.
void BattleUILayer::bishaHurt()
{
    for (Monster* monster : MonsterContainer::getInstance()->getAllMonsterVec()) {
        // The share is taken from the maximum, not from what is left: with a maximum of 500, an
        // ordinary monster is charged 500 and a boss 100, even one already wounded.
        const float share = monster->isEliteOrBoss() ? kBossShareLost : 1.0f;
        monster->loseHp(float(monster->getMaxHp()) * share);
    }
}

void BattleUILayer::updateSkillCountNotification()
{
    ultimateCountLabel->setText(format("%d", PlayerDateCenter::getInstance()->getBishaSkillCount()));
}

// What the battle tells

void BattleUILayer::updateWaveIndexByNotification()
{
    // The numbers are read from GameData and do not come with the notice, so GameData must be up
    // to date before the notice is sent.
    const auto* battle = GameData::getInstance();
    waveLabel->setText(format("%d/%d", battle->getWaveIndex(), battle->getWaveCount()));
}

void BattleUILayer::bossBarNotification()
{
    creatBossBar();
}

/// Without a boss-class monster in the registry there is nothing for a bar to follow.
void BattleUILayer::creatBossBar()
{
    if (Monster* boss = MonsterContainer::getInstance()->getBoss()) {
        addChild(BossHeadLayer::create(*boss))->setTag(kBossBarTag);
    }
}

void BattleUILayer::createNewMonsterTipNatification(const std::string& monsterId)
{
    // The notice carries the monster's id as text.
    createNewMonsterTip(parseInt(monsterId.c_str()));
}

void BattleUILayer::createNewMonsterTip(int id)
{
    interruptBattle([id] { return NewMonsterTip::createWithId(id); }, depth::kDialog);
}

void BattleUILayer::gameFuhuoNotification()
{
    interruptBattle([] { return RecoverLayer::create(); }, depth::kReviveDialog);
}

/// The win screen goes over a battle that runs on.
void BattleUILayer::gameWinNotification()
{
    if (BattleOutcome::getInstance()->isWon()) {
        // Added directly, because interruptBattle() opens nothing once the battle has its result.
        getParent()->addChild(GameWinLayer::create(), depth::kDialog);
    }
}

void BattleUILayer::gameLostNotification()
{
    // The loss has to be accepted before anything is paused or shown. From then on the battle is
    // decided, so this screen too is added without interruptBattle().
    if (BattleOutcome::getInstance()->decide(Outcome::LOST)) {
        SceneManager::revursivelyPauseAllChildren(getParent());
        getParent()->addChild(GameLosterLayer::create(), depth::kDialog);
    }
}

void BattleUILayer::pauseBttonCallBack()
{
    // The click is heard even when the battle is decided and no pause dialog follows.
    SoundManager::getInstance()->playButtonSound();
    interruptBattle([] { return PauseLayer::create(); }, depth::kDialog);
}

// Takes a maker, not a finished dialog, so that nothing is built when the battle is already
// decided. The pause starts at the parent and so reaches this layer too.
void BattleUILayer::interruptBattle(const std::function<std::shared_ptr<Node>()>& makeDialog, int z)
{
    if (battleDecided()) {
        return;
    }
    Node* battle = getParent();
    SceneManager::revursivelyPauseAllChildren(battle);
    battle->addChild(makeDialog(), z);
}
