#pragma once

#include "platform/scene/Node.h"

#include <optional>
#include <string_view>
#include <vector>

namespace platform {
class SkeletonAnimation;
} // namespace platform

class Monster;
class PointingHand;

/// The steps of a map unit's cycle, each named after the animation it plays.
enum __SACTIONSTATE__ {
    SACTION_ATTACK = 0,
    SACTION_SLEEP,
    SACTION_GROW,
    SACTION_EFFETE,
    SACTION_STANDBY,
};

/// The kinds of map unit; the registry keeps one list for each.
enum _MAPUINTTYPE_ {
    MAPUINT_SHIRENHUA = 0,
    MAPUINT_DICI,
    MAPUINT_JINGLINGHUA,
    MAPUINT_JINGJI,
    MAPUINT_GUANSHI,
    MAPUINT_XIANRENZHANG,
    MAPUINT_DAYANJIANG,
    MAPUINT_XIAOYANJIANG,
};

inline constexpr int kMapUintTypeCount = 8;

/// A plant or terrain creature of the battle map. It sleeps, regrows, waits armed for a tap, strikes and wilts back
/// to sleep, for the whole battle; a kind adds its skeleton, its regrowth time, its boxes and what its strike does.
class MapUintBase : public platform::Node {
public:
    /// Whether a tap can set the unit off.
    virtual bool getPlayerTouchType();

    /// Refuses, and changes nothing, when the unit is already in that state.
    virtual bool changeState(__SACTIONSTATE__ state);

    /// Works out the tap box in tile-map space from the unit's position.
    virtual void updateBox();

    virtual __SACTIONSTATE__ getSActionState() const { return sActionState_.value(); }
    virtual void setSActionState(__SACTIONSTATE__ state) { sActionState_ = state; }
    virtual _MAPUINTTYPE_ getType() const { return type_; }
    virtual void setType(_MAPUINTTYPE_ type) { type_ = type; }

    /// Empty until the first `updateBox`.
    virtual platform::Rect getBox() const { return box_; }
    virtual void setBox(platform::Rect box) { box_ = box; }

    /// Armed: the next tap on the unit sets it off.
    virtual bool getStandbyState() const { return standbyState_; }
    virtual void setStandbyState(bool armed) { standbyState_ = armed; }

    void attack();
    void sleep();
    void grow();
    void effete();
    void standby();

    /// Shows the tutorial hand once a monster comes near a unit that has grown.
    void checkMonsterInRang(float seconds);

    // What the end of each animation does, and the strike; a kind overrides the steps in which it differs.
    virtual void attackCallBack();
    virtual void sleepCallBack();
    virtual void growCallBack();
    virtual void effeteCallBack();
    virtual void sandyByCallBack();

protected:
    enum class BoxAnchor {
        BodyOffset, ///< The body box stands where the skeleton puts it.
        Centred,    ///< The body box is centred on the unit.
    };

    /// What sets a kind apart in its set-up.
    struct Kind {
        _MAPUINTTYPE_ type;
        int skeletonId;
        std::string_view bodySlot;
        BoxAnchor box;
        float sleepSeconds;
        /// The strike lands on the skeleton's "att_ev" rather than at the end of "attack".
        bool strikesMidAttack = false;
        /// 0 for a kind without a tutorial hand.
        int tutorialId = 0;
    };

    /// The regrowth time of a kind that an upgrade shortens.
    static float upgradedSleepSeconds(int skillId);

    /// Builds the unit in the order all kinds share: skeleton, body box, listeners, kind, first sleep, tutorial hand.
    void setUp(const Kind& kind);

    /// A rectangle of the skeleton's setup pose, relative to the unit's position.
    platform::Rect slotRect(std::string_view slot) const;

    /// Once the unit has struck, its tutorial is done and the hand goes.
    void endTutorial();

    /// The first monster of the registry within the reach of the unit, or none.
    Monster* firstMonsterWithin(float reach) const;

    platform::SkeletonAnimation& skeleton() const { return *skeleton_; }
    platform::Rect bodyRect() const { return bodyRect_; }

private:
    void updateSleep();
    void setRect(std::string_view bodySlot);
    void listen(bool strikesMidAttack);
    void showTutorialHand(int tutorialId);
    bool showsTutorialHand() const;
    void takeTutorialHandAway();
    /// The units of the unit's kind on the map.
    std::vector<MapUintBase*> kindMates() const;

    /// Plays the state's animation unless the unit is in that state already; answers whether it did.
    bool enter(__SACTIONSTATE__ state);

    std::optional<__SACTIONSTATE__> sActionState_;
    _MAPUINTTYPE_ type_ = MAPUINT_SHIRENHUA;
    platform::Rect box_;
    platform::Rect bodyRect_;
    bool standbyState_ = false;
    bool standbyReached_ = false;
    bool tutorialPending_ = false;
    int tutorialId_ = 0;
    float sleepDelay_ = 0;
    BoxAnchor boxAnchor_ = BoxAnchor::Centred;
    platform::SkeletonAnimation* skeleton_ = nullptr;
    PointingHand* tutorialHand_ = nullptr;
};
