#pragma once

#include "platform/scene/Node.h"

class DeatKnightMonster;

/// The knight's channel: a beam that sends it a heal ball every 0.3 s for 6 s, unless a strike breaks it.
class ElectricityEffect : public platform::Node {
public:
    static std::shared_ptr<ElectricityEffect> create();
    void extralInit();

    /// The channel keeps its knight readable until it ends.
    void setMonster(DeatKnightMonster* monster);

private:
    void update(float seconds);

    std::shared_ptr<DeatKnightMonster> monster_;
    float totalSeconds_ = 0;
    float tickSeconds_ = 0;
};
