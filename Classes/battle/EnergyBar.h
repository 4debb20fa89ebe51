#pragma once

#include "platform/scene/Node.h"

#include <vector>

namespace platform {
class Sprite;
}

/// The row of lamps under the field: each lit lamp stands for one share of the energy's maximum.
class EnergyBar : public platform::Node {
public:
    static std::shared_ptr<EnergyBar> create(int lampCount);
    void extralInit(int lampCount);

    /// Energy above the maximum lights nothing more.
    void showEnergy(float energy, int energyMax);

    int getLitCount() const;

private:
    std::vector<platform::Sprite*> lamps_;
};
