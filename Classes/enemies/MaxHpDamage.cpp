/*
 * Picks a fraction by the monster's class and strike, then either reports that part of its maximum
 * hit points as a whole number or takes it away. The hit points left play no part, so repeated
 * strikes take equal amounts.
 */
#include "enemies/MaxHpDamage.h"

#include "battle/MonsterContainer.h"
#include "enemies/Monster.h"

namespace {

struct Shares {
    float full;
    float seed;
};

constexpr int kLastLesserBossType = 11;

Shares sharesFor(const Monster& monster)
{
    if (!monster.isEliteOrBoss()) {
        // A strengthened monster with 1000 maximum hit points loses 500 to a full strike, an
        // ordinary one all 1000.
        return monster.getStrengthen() ? Shares{0.5f, 0.32f} : Shares{1.0f, 0.8f};
    }
    // Types 8 to 11 give up 2 percent to a full strike, types 12 and 13 half that.
    return monster.getMonsterType() <= kLastLesserBossType ? Shares{0.02f, 0.016f} : Shares{0.01f, 0.008f};
}

float maxHp(const Monster& monster)
{
    return static_cast<float>(monster.getMaxHp());
}

} // namespace

float maxHpShare(const Monster& monster, MaxHpStrike strike)
{
    const Shares shares = sharesFor(monster);
    return strike == MaxHpStrike::Full ? shares.full : shares.seed;
}

int maxHpDamage(const Monster& monster, MaxHpStrike strike)
{
    return static_cast<int>(maxHp(monster) * maxHpShare(monster, strike));
}

void strikeByMaxHp(Monster& monster, MaxHpStrike strike)
{
    monster.loseHp(maxHp(monster) * maxHpShare(monster, strike));
}

void forEachMonsterIn(const platform::Rect& area, const std::function<void(Monster&)>& hit)
{
    // A copy, since a monster may leave the registry as it is struck.
    const auto monsters = MonsterContainer::getInstance()->getAllMonsterVec();
    for (Monster* monster : monsters) {
        if (monster && monster->getBox().intersects(area)) {
            hit(*monster);
        }
    }
}
