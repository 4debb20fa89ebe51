#pragma once

#include "enemies/MapUintBase.h"

/// The rolling stone: set off, it crushes the monsters in its path.
class Guanshi : public MapUintBase {
public:
    static std::shared_ptr<Guanshi> create();
    void extralInit();

    void updateBox() override;
    void attackCallBack() override;

    /// Where the stone rolls, in tile-map space.
    platform::Rect getAttackBox() const;

private:
    platform::Rect attackRect_;
};
