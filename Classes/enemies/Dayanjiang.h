#pragma once

#include "enemies/MapUintBase.h"

/// The large lava vent. No tap sets it off: each time it has regrown it erupts by itself and rains lava balls that
/// leave burning ground behind.
class Dayanjiang : public MapUintBase {
public:
    static std::shared_ptr<Dayanjiang> create();
    void extralInit();

    void updateBox() override;
    void attackCallBack() override;
    void growCallBack() override;
};
