#pragma once

#include "enemies/MapUintBase.h"

/// The spirit flower: set off, it throws four seeds, each at a monster of its own near the flower.
class JinglingHua : public MapUintBase {
public:
    static constexpr int kSeedCount = 4;

    static std::shared_ptr<JinglingHua> create();
    void extralInit();

    void updateBox() override;
    void attackCallBack() override;
};
