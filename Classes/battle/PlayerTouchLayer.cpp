/*
 * Turns the player's touches into battle actions: a tap strikes, picks things up or casts a skill
 * that is waiting for a target, one moving finger pans the tile map and two zoom it.
 * onTouchesBegan tries the targets in a fixed order, and the outcome sets what is taken from
 * energy_ and whether comboTouched_ is raised. The per-frame update works on the same two fields,
 * refilling the energy and running the combo timer. The shield and the attack boost arrive as
 * notifications instead. extralInit has to run first, since the touch handlers use the nodes it
 * sets up.
 */
#include "battle/PlayerTouchLayer.h"

#include "battle/EnergyBar.h"
#include "battle/FriendPlayer.h"
#include "battle/HuDun.h"
#include "battle/Huoyanquan.h"
#include "battle/ItemContainer.h"
#include "battle/Lightning.h"
#include "battle/MapCamera.h"
#include "battle/MonsterContainer.h"
#include "battle/PowerSkillButton.h"
#include "battle/RoleSelectMenu.h"
#include "battle/Shake.h"
#include "enemies/Monster.h"
#include "interface/HudGuard.h"
#include "interface/TouchTutorial.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/draw/Animation.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Stage.h"
#include "platform/tilemap/TileMap.h"
#include "platform/widgets/Menu.h"
#include "services/AnimationManager.h"
#include "services/Depths.h"
#include "services/GameData.h"
#include "services/NodeFactory.h"
#include "services/Notifications.h"
#include "services/Numbers.h"
#include "services/PlayerDateCenter.h"
#include "services/SoundManager.h"
#include "services/UserDate.h"

#include <algorithm>
#include <array>
#include <cstdlib>

using namespace platform;

namespace {

// Energy
constexpr int kBaseEnergyMax = 1000;
constexpr int kEnergyMaxPerLevel = 100;
constexpr float kBaseEnergyRegen = 200; ///< A second.
// Twenty more a second for each level, so level 3 refills 200 + 60 = 260 a second.
constexpr float kEnergyRegenStep = kBaseEnergyRegen * 0.1f;
constexpr int kOverCharge = 200; ///< How far the energy may rise past its maximum.
// Comes on top of the role's own cost. With a maximum of 1000, a full charge of 1200 less 100 and
// less 101 leaves 999, so a single overcharged strike brings the energy back under the maximum.
constexpr int kOverChargeCost = 101;
constexpr int kMapSpriteCost = 100;
constexpr int kBaseLampCount = 10;
constexpr float kEnergyBarY = 15;

// The tap
constexpr Size kTouchSize{5, 5};

// Combos
constexpr float kComboFadeAfterSeconds = 3;
constexpr float kComboEndSeconds = 5;

// Camera
constexpr int kMoveThreshold = 9; ///< Whole units that a finger must move, or that two must stand apart.
constexpr float kMinZoom = 1;
constexpr float kMaxZoom = 2;

// Skills
constexpr int kBaseLightningCount = 5;
constexpr float kLightningIntervalSeconds = 0.4f;
constexpr float kLightningReach = 125;
constexpr std::array<Vec2, 4> kAllyOffsets{{{5, 20}, {-5, -20}, {-20, 5}, {20, 5}}};
constexpr float kAttackAddSeconds = 5;
constexpr Vec2 kAttackAddIconPosition{60, 60};
constexpr int kAttackAddIconZ = 100;

// The layer's own parts
constexpr float kPowerButtonFromRight = 75;
constexpr float kPowerButtonY = 350;
constexpr int kTouchTutorialZ = 10;
constexpr float kTouchTutorialDelaySeconds = 3;
constexpr Vec2 kTouchTutorialBox{750, 535};
constexpr Vec2 kTouchTutorialHand{300, 500};

int level(int skillId)
{
    return PlayerDateCenter::getInstance()->getSkillPurchaseById(skillId);
}

// Doubles as the least energy a tap needs: with 250 left, frost can still strike and lava cannot.
// Roles without a case of their own pay 100.
int strikeCost(int roleId)
{
    switch (roleId) {
    case ROLE_LAVA: return 300;
    case ROLE_FROST: return 200;
    case ROLE_MECH: return 400;
    default: return 100;
    }
}

/// The energy's upper bound, and whether a strike at it is critical for sure.
float energyCap(int energyMax)
{
    return static_cast<float>(energyMax + kOverCharge);
}

} // namespace

std::shared_ptr<PlayerTouchLayer> PlayerTouchLayer::create()
{
    return makeNode<PlayerTouchLayer>();
}

void PlayerTouchLayer::extralInit()
{
    observe<&PlayerTouchLayer::hudunNotification>(notice::kRaiseShield);
    observe<&PlayerTouchLayer::attackAddNotification>(notice::kAttackBoost);
    // zoomMap needs both fingers in the same call, because it compares their gap now with their
    // gap before.
    setTouchMode(TouchMode::AllAtOnce);

    lightningCount_ = kBaseLightningCount + level(SKILL_LIGHTNING);
    energyMax_ = kBaseEnergyMax + kEnergyMaxPerLevel * level(SKILL_ENERGY_MAX);
    energyRegen_ =
        static_cast<int>(kBaseEnergyRegen + kEnergyRegenStep * static_cast<float>(level(SKILL_ENERGY_REGEN)));
    // Starts at the maximum and not at the overcharge bound; at the base rate the first sure
    // critical is one second away.
    energy_ = static_cast<float>(energyMax_);

    // The map must already be registered in GameData, since it is dereferenced a few lines below.
    tileMap_ = GameData::getInstance()->getTiledMap();
    addChild(HudGuard::create(), HudGuard::kDepth)->guard(*this);
    // Lamps grow with the same skill level as energyMax_, which keeps one lamp to 100 energy:
    // level 2 gives 12 lamps for 1200.
    energyBar_ = addChild(EnergyBar::create(kBaseLampCount + level(SKILL_ENERGY_MAX)));
    energyBar_->setPosition({visibleSize().width / 2 - energyBar_->getTotalWidth() / 2, kEnergyBarY});
    energyBar_->showEnergy(energy_, energyMax_);

    roleSelectMenu_ = addChild(RoleSelectMenu::create(*tileMap_));
    strikeMarker_ = roleSelectMenu_->getStrikeMarker();

    auto menu = Menu::create();
    powerButton_ =
        menu->addChild(PowerSkillButton::create(), Vec2{visibleSize().width - kPowerButtonFromRight, kPowerButtonY});
    addChild(std::move(menu), 1);

    eachFrame<&PlayerTouchLayer::update>();
    // The generator is global, so this seeds not just criticals and lightning here but also later
    // draws elsewhere, such as the path scatter in MonsterMoveAI.
    std::srand(static_cast<unsigned>(stage().clock().milliseconds()));

    touchTutorial_ = addChild(TouchTutorial::create(), kTouchTutorialZ);
    if (PlayerDateCenter::getInstance()->getTutorial(TUTORIAL_TAP_ATTACK)) {
        after<&PlayerTouchLayer::showTouchTutorial>(kTouchTutorialDelaySeconds);
    }
}

// The tap

void PlayerTouchLayer::onTouchesBegan(Touches touches)
{
    // The tap that dismisses the hint is not swallowed; it goes on to act as a normal tap.
    if (touchTutorialShown_) {
        removeTouchTutorial();
    }

    MonsterContainer& registry = *MonsterContainer::getInstance();
    UserDate& party = *UserDate::getInstance();
    // Everything below works in the map's own coordinates, so a tap hits the same spot however the
    // map is panned or zoomed.
    const Vec2 point = tileMap_->convertToNodeSpace(touches.front().location);
    // Must come before strike(), which takes its hit area from the marker's bounding box.
    strikeMarker_->setPosition(point);
    const Rect touchArea = Rect::around(point, kTouchSize);

    // Map units come first: hitting one ends the tap with no energy spent and no skill cast, yet
    // it still keeps the combo alive.
    if (registry.underMapUnitAttack(touchArea)) {
        comboTouched_ = true;
        return;
    }

    // Both skills may go off on one tap, and either one takes the place of the strike.
    bool cast = false;
    if (party.getCallFriendState()) {
        callFriendPlayer(point);
        cast = true;
    }
    if (party.getLightningSkillState()) {
        callLightningSkill(point);
        cast = true;
    }

    // A cast costs a strike's energy as well, when there is enough for one.
    int cost = strikeCost(party.getCurrentRoleId());
    const bool canStrike = energy_ >= static_cast<float>(cost);
    // Too little energy means no strike and no charge, but a waiting skill has been cast all the
    // same.
    if (!canStrike) {
        cost = 0;
    } else if (!cast) {
        cost = strike(point, touchArea, cost);
    }
    // Makes the tap free after canStrike is settled, so even now a strike needs its usual cost in
    // hand.
    if (party.getPowerSkillState()) {
        cost = 0;
    }
    energy_ = std::max(0.0f, energy_ - static_cast<float>(cost));
}

// Returns what the tap really costs, which may be more or less than the cost passed in. The caller
// subtracts it, so energy_ still holds its old value throughout.
int PlayerTouchLayer::strike(Vec2 point, const Rect& touchArea, int cost)
{
    MonsterContainer& registry = *MonsterContainer::getInstance();
    UserDate& party = *UserDate::getInstance();
    SoundManager& sounds = *SoundManager::getInstance();
    const int roleId = party.getCurrentRoleId();

    registry.setXuliPercentage(getTiliPercentage());
    bool critical = static_cast<float>(std::rand() % 100) < party.getRoleCtrit() * 100;
    // refillEnergy caps the energy at this same value, so the test passes once the bar is
    // completely full.
    if (energy_ >= energyCap(energyMax_)) {
        critical = true;
        cost += kOverChargeCost;
    }

    // Monsters are hit with the marker's whole area, while items and map sprites need the small
    // box around the tap itself.
    const Rect strikeArea = strikeMarker_->getBoundingBox();
    const bool struck = registry.underAttack(strikeArea, critical);
    if (struck && critical) {
        shakeMap(roleId);
    }
    comboTouched_ = struck;

    bool collected = false;
    bool poked = false;
    // Items and map sprites are tried only after a miss. Poking a sprite costs a flat 100 in place
    // of the role's cost, overcharge included, and collecting an item makes the tap free even if a
    // sprite was poked too.
    if (!struck) {
        collected = ItemContainer::getInstance()->underTouch(touchArea);
        poked = registry.underMapSpriteAttack(touchArea);
        if (poked) {
            cost = kMapSpriteCost;
        }
        if (collected) {
            cost = 0;
        }
    }
    if (!collected && !poked) {
        createKeng(point, roleId);
        sounds.playRoleAttackSoundById(roleId);
    }
    // Fire is laid on a hit, a miss or a poked sprite alike; picking up an item is what prevents
    // it.
    if (roleId == ROLE_LAVA && !collected) {
        tileMap_->addChild(Huoyanquan::createWithHurt(party.getPlayerAttack()), point, depth::kGroundFire);
        if (!struck) {
            sounds.playRoleAttackSoundById(roleId);
        }
    }

    // These run whether or not a monster was struck, and their results do not feed the combo or
    // the cost.
    registry.underDuqiAttack(strikeArea);
    registry.underHuoYanAttack(strikeArea);
    registry.underYanjiangHuoyanAttack(strikeArea);
    registry.underYouxiaAttack(strikeArea);
    strikeMarker_->setVisible(true);
    return cost;
}

// Called for critical hits; roles other than the giant and the mech leave the map still.
void PlayerTouchLayer::shakeMap(int roleId)
{
    if (roleId != ROLE_GIANT && roleId != ROLE_MECH) {
        return;
    }
    // Ends a shake still in progress so that two never move the map at once. It also stops
    // whatever other action the map is running.
    tileMap_->stopAllActions();
    tileMap_->run(roleId == ROLE_GIANT ? MapCamera::shake(0.3f, 5) : MapCamera::shake(0.5f, 10));
}

void PlayerTouchLayer::createKeng(Vec2 point, int roleId)
{
    // The crater is a child of the map, so it pans and zooms with the ground, and it removes
    // itself when its animation ends.
    auto crater = Sprite::create(frame(format("%d_keng_1.png", roleId)));
    crater->run(act::sequence(act::animate(AnimationManager::getInstance()->getKengEffectAnimation(roleId)),
                              act::removeSelf()));
    tileMap_->addChild(std::move(crater), point, depth::kGroundMark);
}

// Clearing comboTouched_ is what lets the combo timer start to run.
void PlayerTouchLayer::onTouchesEnded(Touches /*touches*/)
{
    strikeMarker_->setVisible(false);
    comboTouched_ = false;
}

// Energy and combos

void PlayerTouchLayer::update(float seconds)
{
    refillEnergy(seconds);
    updateCombos(seconds);
}

void PlayerTouchLayer::refillEnergy(float seconds)
{
    energy_ = std::min(energy_ + static_cast<float>(energyRegen_) * seconds, energyCap(energyMax_));
    energyBar_->showEnergy(energy_, energyMax_);
}

// While a finger rests on a hit, the timer is put back to zero each frame. During a burst it is
// neither reset nor advanced. After release it runs: the combo fades from three seconds and is
// dropped at five.
void PlayerTouchLayer::updateCombos(float seconds)
{
    if (!comboTouched_) {
        comboTimer_ += seconds;
    } else if (!powerButton_->isBursting()) {
        refreshCombo();
    }
    if (comboTimer_ >= kComboFadeAfterSeconds) {
        powerButton_->fadeCombo();
    }
    if (comboTimer_ >= kComboEndSeconds) {
        endCombo();
    }
    powerButton_->updateCharge();
}

void PlayerTouchLayer::refreshCombo()
{
    comboTimer_ = 0;
    const int combo = MonsterContainer::getInstance()->getCombosCount();
    powerButton_->raiseCharge(combo);
    powerButton_->showCombo(combo);
    playComboMilestone(combo);
}

// The first three sounds must come in order, each needing the level that the one before it left.
// From 100 on, a sound is due at multiples of fifty.
void PlayerTouchLayer::playComboMilestone(int combo)
{
    constexpr int kBurstStep = 50;
    int sound = 0;
    int nextLevel = comboSoundLevel_ + 1;
    if (combo >= 10 && combo <= 24 && comboSoundLevel_ == 0) {
        sound = 1;
    } else if (combo >= 25 && combo <= 49 && comboSoundLevel_ == 1) {
        sound = 2;
    } else if (combo >= 50 && combo <= 99 && comboSoundLevel_ == 2) {
        sound = 3;
    } else if (combo > 99 && combo % kBurstStep == 0 && comboSoundLevel_ < combo / kBurstStep + 2) {
        // Counted so that a finger held on the same count plays it only once.
        sound = 4;
        // A combo of 100 sets level 4 and 150 sets level 5, so the test above fails until the next
        // multiple of fifty.
        nextLevel = combo / kBurstStep + 2;
    }
    if (sound != 0) {
        SoundManager::getInstance()->playComnbosEffectSoundById(sound);
        comboSoundLevel_ = nextLevel;
    }
}

// Zeroing the sound level as well lets the next combo play its milestones from the first again.
void PlayerTouchLayer::endCombo()
{
    MonsterContainer::getInstance()->setCombosCount(0);
    comboTouched_ = false;
    comboTimer_ = 0;
    comboSoundLevel_ = 0;
}

// Camera

void PlayerTouchLayer::onTouchesMoved(Touches touches)
{
    if (touches.size() == 1) {
        panMap(touches.front());
    } else if (touches.size() >= 2) {
        zoomMap(touches[0], touches[1]);
    }
}

void PlayerTouchLayer::panMap(const Touch& touch)
{
    const Vec2 delta = touch.location - touch.previous;
    // The cast drops fractions, so a move of 9.9 is still ignored and 10 on either axis pans. Once
    // one axis passes, both are applied.
    if (std::abs(static_cast<int>(delta.x)) <= kMoveThreshold &&
        std::abs(static_cast<int>(delta.y)) <= kMoveThreshold) {
        return;
    }
    tileMap_->setPosition(tileMap_->getPosition() + delta);
    clampMapPosition();
}

void PlayerTouchLayer::zoomMap(const Touch& first, const Touch& second)
{
    const float gap = distance(first.location, second.location);
    const float previousGap = distance(first.previous, second.previous);
    // The second test also guards the division below against fingers that were on the same point.
    if (static_cast<int>(gap) <= kMoveThreshold || previousGap <= 0) {
        return;
    }
    // The zoom follows the ratio of the gaps: at scale 1.2, fingers going from 100 to 150 apart
    // give 1.8, and a larger spread stops at 2.
    const float scale = std::clamp(tileMap_->getScaleX() * gap / previousGap, kMinZoom, kMaxZoom);
    tileMap_->setScale(scale);
    // The exact comparison works because clamp hands back the bound itself.
    if (scale == kMinZoom) {
        tileMap_->setPosition(visibleSize().center());
    }
    // Zooming out near an edge would otherwise uncover the window.
    clampMapPosition();
}

void PlayerTouchLayer::clampMapPosition()
{
    MapCamera::keepCovering(*tileMap_);
}

// Skills cast by a tap

void PlayerTouchLayer::callFriendPlayer(Vec2 point)
{
    const FriendPlayerUintConf& row = GameData::getInstance()->requireAlly(kAllyId);
    Node* monsterLayer = GameData::getInstance()->getMonsterLayer();
    const int count = 1 + level(SKILL_CALL_FRIEND);
    for (int i = 0; i < count; ++i) {
        // Allies beyond the fourth share the last offset, so a higher skill level never reads past
        // the array.
        const Vec2 origin = point + kAllyOffsets[std::min<std::size_t>(i, kAllyOffsets.size() - 1)];
        auto ally = FriendPlayer::createWithCongfg(&row);
        ally->setOriginPos(origin);
        monsterLayer->addChild(std::move(ally), origin);
    }
    UserDate::getInstance()->setCallFriendState(false);
    SoundManager::getInstance()->playTaitanSkillEffectSoundById(SKILL_SOUND_ALLIES);
    notify(notice::kAlliesCalled);
}

// The first bolt falls at once and the timer brings the rest. A count of 5 means bolts at 0, 0.4,
// 0.8, 1.2 and 1.6 seconds, and the tick at 2.0 cancels the timer.
void PlayerTouchLayer::callLightningSkill(Vec2 point)
{
    lightningCastPoint_ = point;
    lightningDone_ = 0;
    createLightning();
    every<&PlayerTouchLayer::lightningUpdate>(kLightningIntervalSeconds);
    UserDate::getInstance()->setLightningSkillState(false);
    notify(notice::kLightningCast);
}

void PlayerTouchLayer::lightningUpdate()
{
    ++lightningDone_;
    if (lightningDone_ < lightningCount_) {
        createLightning();
    } else {
        cancel<&PlayerTouchLayer::lightningUpdate>();
    }
}

void PlayerTouchLayer::createLightning()
{
    Lightning* bolt = tileMap_->addChild(Lightning::create(), findTarget(), depth::kEffect);
    bolt->setVisible(true);
    bolt->starAnimtion();
    SoundManager::getInstance()->playTaitanSkillEffectSoundById(SKILL_SOUND_LIGHTNING);
}

// Chosen anew for each bolt, so one cast can spread over several monsters, but the reach is
// measured from the tapped point every time. Null entries and monsters whose getWudiState is set
// are passed over.
Vec2 PlayerTouchLayer::findTarget() const
{
    std::vector<Monster*> candidates;
    for (Monster* monster : MonsterContainer::getInstance()->getAllMonsterVec()) {
        if (monster && !monster->getWudiState() &&
            distance(monster->getPosition(), lightningCastPoint_) <= kLightningReach) {
            candidates.push_back(monster);
        }
    }
    if (!candidates.empty()) {
        return candidates[static_cast<std::size_t>(std::rand()) % candidates.size()]->getPosition();
    }
    // With nobody in reach the bolt lands near the tap. Each offset is 0 to 62 (124 / 2), and one
    // shared factor multiplies both axes.
    const auto side = static_cast<float>(positive_negativeRandom());
    const int dx = (std::rand() % static_cast<int>(kLightningReach)) / 2;
    const int dy = (std::rand() % static_cast<int>(kLightningReach)) / 2;
    return lightningCastPoint_ + Vec2{static_cast<float>(dx), static_cast<float>(dy)} * side;
}

// Shield and attack boost

void PlayerTouchLayer::hudunNotification()
{
    createHudun();
}

// The flag in UserDate keeps a second shield from being added while one is up; Player::fuhuo
// checks the same flag before asking for one.
void PlayerTouchLayer::createHudun()
{
    UserDate& party = *UserDate::getInstance();
    if (party.getHudunState()) {
        return;
    }
    tileMap_->addChild(HuDun::create(), party.getPlayerPos(), depth::kEffect);
    party.setHudunState(true);
    SoundManager::getInstance()->playTaitanSkillEffectSoundById(SKILL_SOUND_SHIELD);
}

void PlayerTouchLayer::attackAddNotification()
{
    // Made on the first boost and afterwards only shown and hidden.
    if (!attackAddIcon_) {
        attackAddIcon_ =
            addChild(Sprite::create(image("item/item_gongji.png")), kAttackAddIconPosition, kAttackAddIconZ);
        attackAddIcon_->setName("attackAddEffect");
    }
    attackAddIcon_->setVisible(true);
    UserDate::getInstance()->setAttackAddState(true);
    // Without this, the end already pending from an earlier boost would cut the new one short. A
    // second boost at 3 seconds now lasts until 8.
    cancel<&PlayerTouchLayer::attackAddEnd>();
    after<&PlayerTouchLayer::attackAddEnd>(kAttackAddSeconds);
}

void PlayerTouchLayer::attackAddEnd()
{
    attackAddIcon_->setVisible(false);
    UserDate::getInstance()->setAttackAddState(false);
}

// The first-tap hint

void PlayerTouchLayer::showTouchTutorial()
{
    touchTutorial_->showTutorialById(TUTORIAL_TAP_ATTACK, kTouchTutorialBox, kTouchTutorialHand);
    touchTutorialShown_ = true;
}

void PlayerTouchLayer::removeTouchTutorial()
{
    touchTutorial_->removeTutorialById(TUTORIAL_TAP_ATTACK);
    touchTutorialShown_ = false;
    // Stores false under the key that extralInit reads, so the hint is not scheduled for later
    // battles.
    PlayerDateCenter::getInstance()->saveTutorial(TUTORIAL_TAP_ATTACK, false);
    notify(notice::kTapHintGone);
}
