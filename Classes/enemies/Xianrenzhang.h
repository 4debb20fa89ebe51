#pragma once

#include "enemies/MapUintBase.h"

/// The cactus: a trap for careless taps. Set off, it uses up the tap and strikes nothing.
class Xianrenzhang : public MapUintBase {
public:
    static std::shared_ptr<Xianrenzhang> create();
    void extralInit();

    void updateBox() override;
};
