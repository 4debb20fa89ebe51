#pragma once

#include "enemies/MapUintBase.h"

/// The thorns: a trap for careless taps. Set off, they use up the tap and strike nothing.
class Jingji : public MapUintBase {
public:
    static std::shared_ptr<Jingji> create();
    void extralInit();

    void updateBox() override;
};
