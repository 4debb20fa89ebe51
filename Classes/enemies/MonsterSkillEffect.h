#pragma once

#include "platform/scene/Node.h"

class Monster;

/// The summoner's blast on the hero: when its animation ends the hero loses the attack the elite had at the cast.
class MonsterSkillEffect : public platform::Node {
public:
    static std::shared_ptr<MonsterSkillEffect> createWith(Monster* monster);
    void extralInit(Monster* monster);

private:
    float damage_ = 0;
};
