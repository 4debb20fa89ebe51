/*
 * Passes on the attacker's own attack value as the damage, with no defence subtracted.
 */
#include "battle/CalculateDamage.h"

#include "enemies/Monster.h"
#include "services/UserDate.h"

float CalculateDamage::getMonsterHurt(Monster* /*monster*/)
{
    return UserDate::getInstance()->getPlayerAttack();
}

float CalculateDamage::getPlayerHurt(Monster* monster)
{
    return monster->getAttackH();
}
