#pragma once

#include "platform/draw/Sprite.h"

/// The kinds of dropped item, by their ids in the drop table.
enum __ITEMTYPE__ {
    ITEM_POTION = 30001,
    ITEM_ATTACK_ADD = 30002,
};

/// A bonus left by a dying monster. It waits on the field to be tapped, blinks as a warning and goes; once picked it
/// flies to where it works and takes effect on landing.
class Item : public platform::Sprite {
public:
    static std::shared_ptr<Item> createWithConfg(__ITEMTYPE__ type);
    void extralInit(__ITEMTYPE__ type);

    /// Flying to its target: no longer to be picked.
    bool isPicked() const { return picked_; }

    /// The bounce where it fell; its time on the field begins when this ends.
    void jump();

    /// The pick-up. Does nothing to an item already picked.
    void Move();

private:
    void update(float seconds);
    void startLife();
    void stopLife();
    void vanish();
    void endMoveCallBAck();

    __ITEMTYPE__ itemType_ = ITEM_POTION;
    bool picked_ = false;
    float lifeTimer_ = 0;
};
