#pragma once

#include "enemies/MapUintBase.h"

/// The biting flower: set off, it bites the monsters on the side it faces and swallows those it kills.
class Shirenhua : public MapUintBase {
public:
    static std::shared_ptr<Shirenhua> create();
    void extralInit();

    void updateBox() override;
    void attackCallBack() override;

    /// True faces right as drawn; false mirrors the flower and its bite.
    void updateDirection(bool facingRight);
    bool getDirection() const { return direction_; }
    void setDirection(bool facingRight) { direction_ = facingRight; }

    /// Where the bite lands, in tile-map space.
    platform::Rect getAttackBox() const;

private:
    bool direction_ = true;
    platform::Size attackSize_;
};
