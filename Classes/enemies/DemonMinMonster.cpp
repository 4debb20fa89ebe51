#include "enemies/DemonMinMonster.h"

#include "battle/MapPath.h"
#include "services/NodeFactory.h"

std::shared_ptr<DemonMinMonster> DemonMinMonster::createWithConf(const MonsterUnitConf* conf)
{
    return makeNode<DemonMinMonster>(conf);
}

void DemonMinMonster::extralInit(const MonsterUnitConf* conf)
{
    setUpElite(conf);
    createHpBar();
    startSkillTimer();
}

/// "attack2" is its vanishing and "attack3" its reappearing.
void DemonMinMonster::castSkill()
{
    if (teleported_) {
        attack();
    } else {
        attack2();
        teleported_ = true;
    }
}

/// A hurt is not answered: it holds its pose until the next tick.
void DemonMinMonster::onAnimationComplete(const std::string& name)
{
    if (name == "attack2") {
        const platform::Vec2 spot = MapPath::getInstance()->getLieshouAttackPos();
        lookAt(spot);
        setPosition(spot);
        attack3();
    } else if (name == "attack3") {
        attack();
    } else if (name == "attack") {
        idle();
    } else if (name == "dead") {
        deadComplete();
    }
}
