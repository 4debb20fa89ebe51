#pragma once

#include "enemies/MapUintBase.h"

/// The ground spikes: a trap for careless taps. Set off, they use up the tap and strike nothing.
class dici : public MapUintBase {
public:
    static std::shared_ptr<dici> create();
    void extralInit();

    void updateBox() override;
};
