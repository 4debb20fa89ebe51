#pragma once

#include "enemies/MonsterBase.h"
#include "services/FriendPlayerConf.h"

#include <functional>
#include <memory>
#include <string>

class Monster;

/// A summoned warrior: it stands where it was called, picks a monster nearby, walks up to it, blocks its walk and
/// strikes it until the monster dies or leaves the field, or until the ally's own time is up. It cannot be hurt.
class FriendPlayer : public MonsterBase {
public:
    static std::shared_ptr<FriendPlayer> createWithCongfg(const FriendPlayerUintConf* conf);
    void extralInit(const FriendPlayerUintConf* conf);

    virtual platform::Vec2 getOriginPos() const { return originPos_; }
    virtual void setOriginPos(platform::Vec2 position) { originPos_ = position; }

    /// The monster it blocks, or null.
    Monster* getTarget() const { return target_.get(); }

private:
    void growth(const FriendPlayerUintConf* conf);
    void update(float seconds);
    bool keepsTarget() const;
    void dropTarget();
    Monster* findTarget() const;
    void nearByTarget();
    void nearbyEndCallBack();
    /// Walks there in a straight line at the ally's speed, taking as long as the length says; a new walk replaces
    /// the one under way.
    void walkTo(platform::Vec2 destination, float length, std::function<void()> arrival);
    void updateAttack();
    void animationComplete(const std::string& name);
    void attackAnimationComplete();
    void backOriginPos();
    void backCallback();

    FriendPlayerUintConf conf_;
    platform::Vec2 originPos_;
    std::shared_ptr<Monster> target_;
    bool engaged_ = false;
    bool canSearch_ = true;
    float aliveTime_ = 0;
};
