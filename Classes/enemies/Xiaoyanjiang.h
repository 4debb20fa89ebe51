#pragma once

#include "enemies/MapUintBase.h"

class Monster;

/// The small lava pool: set off, it lobs one lava ball at a monster near it, which bursts where it lands.
class Xiaoyanjiang : public MapUintBase {
public:
    static std::shared_ptr<Xiaoyanjiang> create();
    void extralInit();

    void updateBox() override;
    void attackCallBack() override;

    /// The first monster within reach of the pool, or none.
    Monster* findTagert() const;
};
