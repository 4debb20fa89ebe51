/*
 * Burns the monsters within a circle round this node for eight seconds. Each frame update() walks
 * the monster list, starts or renews the burn of those in reach and sets its damage; a monster
 * outside the circle is left untouched.
 */
#include "battle/Huoyanquan.h"

#include "battle/MonsterContainer.h"
#include "enemies/Monster.h"
#include "platform/draw/Animation.h"
#include "platform/scene/Actions.h"
#include "services/AnimationManager.h"
#include "services/NodeFactory.h"
#include "services/UserDate.h"

using namespace platform;

namespace {

constexpr float kLifeSeconds = 8;

} // namespace

std::shared_ptr<Huoyanquan> Huoyanquan::createWithHurt(float attack)
{
    return makeNode<Huoyanquan>(attack);
}

void Huoyanquan::extralInit(float attack)
{
    attack_ = attack;
    setPicture(frame("90002_bigfire_1.png"));
    run(act::forever(act::animate(AnimationManager::getInstance()->getHuoyanQuanEffectAnimation())));
    eachFrame<&Huoyanquan::update>();
}

void Huoyanquan::update(float seconds)
{
    ageSeconds_ += seconds;
    // Half the picture's width. A monster counts as inside by its position, not by its outline.
    const float radius = getContentSize().width / 2;
    // The burn reads the attack of this frame, so the attack boost doubles it
    // while it lasts.
    const float burnDamage = UserDate::getInstance()->getHuotaitanAttack();
    for (Monster* monster : MonsterContainer::getInstance()->getAllMonsterVec()) {
        if (!monster || distance(monster->getPosition(), getPosition()) > radius) {
            continue;
        }
        // A monster already burning has its timer put back to 0 instead of being set alight again.
        if (monster->getBurn()) {
            monster->burnTimer = 0;
        } else {
            monster->burn();
        }
        // Written after burn(), so this value stands for new and renewed burns alike.
        monster->burnDamage = burnDamage;
    }
    // Checked after the loop, so the last frame still burns.
    if (ageSeconds_ >= kLifeSeconds) {
        cancel<&Huoyanquan::update>();
        removeFromParent();
    }
}
