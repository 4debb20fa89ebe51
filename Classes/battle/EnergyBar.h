#pragma once

#include "platform/draw/Sprite.h"

#include <vector>

/// The row of lamps under the field, which stands on its left cap: each lit lamp is one share of the energy's
/// maximum.
class EnergyBar : public platform::Sprite {
public:
    static std::shared_ptr<EnergyBar> create(int lampCount);
    void extralInit(int lampCount);

    /// Energy above the maximum lights nothing more.
    void showEnergy(float energy, int energyMax);

    /// Of the caps and the middle pieces together.
    float getTotalWidth() const { return totalWidth_; }

private:
    std::vector<platform::Sprite*> lamps_;
    float totalWidth_ = 0;
};
