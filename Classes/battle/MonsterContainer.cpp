/*
 * Keeps one battle-wide registry of raw pointers to the monsters, hazards, arrows, map units and
 * map sprites on the field, and answers taps and skills that hit an area. Monsters enter through
 * spawn, which files them by type and in one overall list, and removeMonster takes them out of
 * both and tells when a boss died or the field is empty. A tap on monsters goes through
 * underAttack to strike, where the selected titan, the charge factor and the monster's own
 * reaction settle the damage. The other area queries follow one pattern: walk a list, test the box
 * against the area, apply the effect.
 */
#include "battle/MonsterContainer.h"

#include "battle/CalculateDamage.h"
#include "enemies/DeatKnightMonster.h"
#include "enemies/Duqi.h"
#include "enemies/HuoYan.h"
#include "enemies/MapSprite.h"
#include "enemies/MapUintBase.h"
#include "enemies/Monster.h"
#include "enemies/PaoxiaoBoss.h"
#include "enemies/YanjiangHuoYan.h"
#include "enemies/YouxiaBullet.h"
#include "interface/WarningTip.h"
#include "platform/scene/Stage.h"
#include "platform/tilemap/TileMap.h"
#include "services/BattleOutcome.h"
#include "services/Depths.h"
#include "services/GameData.h"
#include "services/Ids.h"
#include "services/Notifications.h"
#include "services/UserDate.h"

#include <algorithm>
#include <cstdlib>

using namespace platform;

namespace {

/// A healer reaches the monsters this close to it, itself included.
constexpr float kHealRange = 150;

/// Burning lava ground takes this share of the party's maximum hit points per tap.
constexpr float kLavaGroundShare = 0.05f;

/// A mass teleport takes from 2 to 6 monsters.
constexpr int kTransferDraw = 5;

constexpr bool isOrdinaryType(int type)
{
    // Relies on the ordinary types being consecutive, since callers subtract MTYPE_MELEE to index
    // monstersByType: type 1 goes to slot 0, type 7 to slot 6.
    return type >= MTYPE_MELEE && type <= MTYPE_POISON;
}

template <class T>
bool eraseFirst(std::vector<T*>& list, const T* item)
{
    // Compares addresses only, so the item itself is not read. One entry goes per call, and the
    // rest keep their order.
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

/// What a tap's touch on a hazard costs the party, unless traps are off.
void hurtParty(float damage)
{
    UserDate* party = UserDate::getInstance();
    if (!party->getTrapImmune()) {
        party->reducePlayerHp(damage);
    }
}

/// What a struck monster does of its own accord; false when it takes the strike without flinching.
bool answerStrike(Monster& monster, int titan)
{
    bool flinches = true;
    // A sprinter is sped up by its first strike only: once getSpeedUp answers true, or its path
    // has ended, later strikes leave its pace alone.
    if (monster.getMonsterId() == MONSTER_SPRINTER && !monster.getPathEnd() && !monster.getSpeedUp() &&
        titan != ROLE_LAVA) {
        monster.speedUp();
    }
    if (auto* knight = dynamic_cast<DeatKnightMonster*>(&monster)) {
        if (knight->getElectricityState()) {
            knight->setInterrupt(true);
        }
    }
    if (auto* boss = dynamic_cast<PaoxiaoBoss*>(&monster)) {
        // Only these two boss states suppress the hurt animation. Charging up is tested first, so
        // a boss in both states is interrupted and does not hit back.
        if (boss->getXuliState()) {
            boss->interrrput();
            flinches = false;
        } else if (boss->getFanjiState()) {
            boss->attack();
            flinches = false;
        }
    }
    UserDate* party = UserDate::getInstance();
    // Striking a monster in this state costs the party hit points and shows a warning, unless the
    // titan is lava or frost or traps are off.
    if (monster.getLangrenState() && titan != ROLE_LAVA && titan != ROLE_FROST && !party->getTrapImmune()) {
        party->reducePlayerHp(CalculateDamage::getPlayerHurt(&monster));
        auto warning = WarningTip::create();
        warning->setMode(true);
        GameData::getInstance()->getTiledMap()->addChild(std::move(warning), depth::kEffect);
    }
    return flinches;
}

/// The titan's own effect on the monster, and the damage that its strike deals.
float titanStrike(Monster& monster, int titan, bool critical, float damage)
{
    // Takes damage already scaled by the charge factor. A critical strike doubles it for giant,
    // frost and mech: 40 becomes 80. Any titan without a case deals it unchanged, critical or not.
    switch (titan) {
    case ROLE_GIANT:
        if (critical) {
            damage *= 2;
            if (!monster.isEliteOrBoss() && !monster.getLangrenState()) {
                monster.jump();
            }
        }
        return damage;
    // Lava deals nothing through the strike itself, yet the strike still counts for the combo.
    case ROLE_LAVA: return 0;
    case ROLE_FROST:
        if (!critical) {
            monster.downSpeed();
            return damage;
        }
        // A monster already frozen has its ice timer set back to zero instead of being frozen a
        // second time.
        if (monster.getIceState()) {
            monster.iceTimer = 0;
        } else {
            monster.ice();
        }
        return damage * 2;
    case ROLE_MECH:
        if (!critical) {
            monster.holdOn();
            return damage;
        }
        if (monster.getMonsterType() <= MTYPE_POISON) {
            monster.fensui();
        }
        return damage * 2;
    default: return damage;
    }
}

} // namespace

void MonsterContainer::destroy()
{
    // The fresh registry is assigned into the existing instance, so pointers to the singleton stay
    // valid. Only pointers are dropped here; the scene still owns the nodes.
    MonsterContainer& registry = *getInstance();
    const float charge = registry.xuliPercentage;
    registry = MonsterContainer();
    registry.xuliPercentage = charge;
}

Monster* MonsterContainer::spawn(Node& parent, std::shared_ptr<Monster> monster,
                                 const std::function<void(Monster&)>& prepare)
{
    if (battleDecided() || !monster) {
        return nullptr;
    }
    // The parent takes ownership, and the raw pointer is what gets filed. Preparation runs while
    // the monster is in the scene but not yet in the registry, so area queries cannot find it half
    // ready.
    Monster* added = parent.addChild(std::move(monster));
    if (prepare) {
        prepare(*added);
    }
    addMonster(added);
    return added;
}

void MonsterContainer::FiledMonsters::add(Monster* monster)
{
    order_.push_back(monster);
    index_.insert(monster);
}

bool MonsterContainer::FiledMonsters::remove(const Monster* monster)
{
    if (!eraseFirst(order_, monster)) {
        return false;
    }
    // Erasing by iterator removes a single copy; erasing by key would drop every copy of a monster
    // filed twice and leave the index out of step with the order list.
    index_.erase(index_.find(monster));
    return true;
}

void MonsterContainer::addMonster(Monster* monster)
{
    if (!monster) {
        return;
    }
    // removeMonster reads the type again to find the same bucket, so a monster's type must not
    // change while it is filed. One of neither class is kept in allMonsters alone, where bombs
    // reach it but tap strikes do not.
    const int type = monster->getMonsterType();
    if (isOrdinaryType(type)) {
        monstersByType[type - MTYPE_MELEE].push_back(monster);
    } else if (isEliteOrBossType(type)) {
        bossMonsters.push_back(monster);
    }
    allMonsters.add(monster);
}

bool MonsterContainer::removeMonster(Monster* monster)
{
    if (!monster) {
        return false;
    }
    const int type = monster->getMonsterType();
    if (isOrdinaryType(type)) {
        eraseFirst(monstersByType[type - MTYPE_MELEE], monster);
    } else if (isEliteOrBossType(type)) {
        eraseFirst(bossMonsters, monster);
    }
    // The monster leaves before a boss's death empties the others, so allMonsterDie does not visit
    // the boss itself.
    const bool filed = allMonsters.remove(monster);
    if (isEliteOrBossType(type)) {
        allMonsterDie();
        notify(notice::kBossDied);
    }
    // Asking for filed keeps a second removal of the same monster from announcing a cleared field
    // again.
    if (filed && allMonsters.size() == 0) {
        notify(notice::kFieldCleared);
    }
    return filed;
}

void MonsterContainer::allMonsterDie()
{
    for (Monster* monster : getAllMonsterVec()) {
        if (monster) {
            monster->setCurrentHp(0);
        }
    }
}

bool MonsterContainer::hasMonster(const Monster* monster) const
{
    return allMonsters.contains(monster);
}

std::vector<Monster*> MonsterContainer::getMonsterVecByType(int type) const
{
    if (isOrdinaryType(type)) {
        return monstersByType[type - MTYPE_MELEE];
    }
    if (type == MTYPE_HIGHBOSS_MELEE || type == MTYPE_HIGHBOSS_OTHER) {
        return bossMonsters;
    }
    return {};
}

std::vector<Monster*> MonsterContainer::getTransferMonsterVec()
{
    // Gives 1 to 5, and the next line makes it 2 to 6: a random 13 leaves 3, drawn is 4 and wanted
    // is 5. This is an upper limit, as a field with fewer walking monsters yields fewer, even
    // none.
    const int drawn = std::rand() % kTransferDraw + 1;
    const int wanted = drawn + 1;
    transferMonsters.clear();
    for (Monster* monster : allMonsters.list()) {
        if (static_cast<int>(transferMonsters.size()) == wanted) {
            break;
        }
        if (monster && monster->moveAI && !monster->getPathEnd()) {
            transferMonsters.push_back(monster);
        }
    }
    return transferMonsters;
}

void MonsterContainer::addDuqi(Duqi* cloud)
{
    duqiList.push_back(cloud);
}

bool MonsterContainer::removeDuqi(Duqi* cloud)
{
    return eraseFirst(duqiList, cloud);
}

void MonsterContainer::addHuoyan(HuoYan* fire)
{
    huoYanList.push_back(fire);
}

bool MonsterContainer::removeHuoYan(HuoYan* fire)
{
    return eraseFirst(huoYanList, fire);
}

void MonsterContainer::addYouxiaBullet(YouxiaBullet* arrow)
{
    youxiaBulletList.push_back(arrow);
}

bool MonsterContainer::removeYouxiaBullet(YouxiaBullet* arrow)
{
    return eraseFirst(youxiaBulletList, arrow);
}

void MonsterContainer::addMapUnit(MapUintBase* unit, int kind)
{
    if (kind >= 0 && kind < kMapUnitKindCount) {
        mapUnitsByType[kind].push_back(unit);
    }
}

std::vector<MapUintBase*> MonsterContainer::getMapUintVecByType(int kind) const
{
    return kind >= 0 && kind < kMapUnitKindCount ? mapUnitsByType[kind] : std::vector<MapUintBase*>{};
}

void MonsterContainer::addMapSprite(MapSprite* sprite, bool touchDie)
{
    mapSprites.push_back({sprite, touchDie});
}

bool MonsterContainer::removeMapSprite(MapSprite* sprite)
{
    // Removes every entry for the sprite, unlike eraseFirst, which stops at one.
    return std::erase_if(mapSprites, [&](const FiledSprite& filed) { return filed.sprite == sprite; }) > 0;
}

void MonsterContainer::addYanjiangHuoYan(YanjiangHuoYan* ground)
{
    yanjiangHuoYanList.push_back(ground);
}

bool MonsterContainer::removeYanjiangHuoyan(YanjiangHuoYan* ground)
{
    return eraseFirst(yanjiangHuoYanList, ground);
}

bool MonsterContainer::canHarm(const Monster* monster, Rect area) const
{
    // The membership test must come first: it only compares the pointer, so a monster that left
    // during the walk is rejected before anything is read from it.
    return hasMonster(monster) && !monster->getWudiState() && monster->getBox().intersects(area);
}

std::vector<Monster*> MonsterContainer::strikeOrder() const
{
    std::vector<Monster*> order;
    for (const auto& list : monstersByType) {
        order.insert(order.end(), list.begin(), list.end());
    }
    order.insert(order.end(), bossMonsters.begin(), bossMonsters.end());
    return order;
}

bool MonsterContainer::underAttack(Rect area, bool critical)
{
    bool struck = false;
    // What a strike does may take monsters out of the registry; those are passed over.
    for (Monster* monster : strikeOrder()) {
        if (canHarm(monster, area)) {
            strike(monster, critical);
            struck = true;
        }
    }
    return struck;
}

void MonsterContainer::strike(Monster* monster, bool critical)
{
    const int titan = UserDate::getInstance()->getCurrentRoleId();
    // Counts monsters, not taps: one tap that strikes three adds 3 to the combo.
    ++combosCount;
    const bool playHurt = answerStrike(*monster, titan);
    const float damage =
        titanStrike(*monster, titan, critical, CalculateDamage::getMonsterHurt(monster) * xuliPercentage);
    // A poison monster slowed on its last leg has just left the field.
    if (!hasMonster(monster)) {
        return;
    }
    monster->takeDamage(damage, critical);
    if (playHurt) {
        monster->hitAnimation();
    }
}

void MonsterContainer::underLightningSkillAttack(Rect box)
{
    for (Monster* monster : strikeOrder()) {
        if (canHarm(monster, box)) {
            monster->takeDamage(monster->getLightningSkillHurt());
        }
    }
}

void MonsterContainer::underBombAttack(Rect area, int damage)
{
    // Walks every filed monster in filing order, with neither charge factor nor combo.
    for (Monster* monster : getAllMonsterVec()) {
        if (canHarm(monster, area)) {
            monster->takeDamage(static_cast<float>(damage));
        }
    }
}

void MonsterContainer::addMonsterHpByZhiliaoMonster(Monster* healer)
{
    // Fractions are cut off, so 12.9 heals 12.
    const int heal = static_cast<int>(healer->getAttackH());
    for (Monster* monster : strikeOrder()) {
        if (hasMonster(monster) && distance(monster->getPosition(), healer->getPosition()) <= kHealRange) {
            monster->addHp(heal);
        }
    }
}

bool MonsterContainer::underMapUnitAttack(Rect area)
{
    bool triggered = false;
    for (const auto& units : mapUnitsByType) {
        for (MapUintBase* unit : units) {
            // The box is brought up to date before it is tested.
            unit->updateBox();
            if (unit->getBox().intersects(area) && unit->getStandbyState() && unit->getPlayerTouchType()) {
                unit->setStandbyState(false);
                unit->attack();
                ++combosCount;
                triggered = true;
                // Leaves only the inner loop, so the next kind still gets its turn and one tap can
                // add up to 8 to the combo.
                break;
            }
        }
    }
    return triggered;
}

bool MonsterContainer::underMapSpriteAttack(Rect area)
{
    // Only the first filed sprite under the area takes the tap. The answer is true even if that
    // sprite has no coin to drop.
    const auto found = std::find_if(mapSprites.begin(), mapSprites.end(),
                                    [&](const FiledSprite& filed) { return filed.sprite->getRect().intersects(area); });
    if (found == mapSprites.end()) {
        return false;
    }
    MapSprite* sprite = found->sprite;
    if (found->touchDie) {
        sprite->hurt();
    } else if (sprite->getDropCoinState()) {
        sprite->dropIcon();
    }
    return true;
}

void MonsterContainer::underDuqiAttack(Rect area)
{
    // Clouds that overlap add up, each costing the party its own damage.
    for (const Duqi* cloud : getDuiqiVec()) {
        if (cloud->getBox().intersects(area)) {
            hurtParty(static_cast<float>(cloud->getAttackH()));
        }
    }
}

void MonsterContainer::underHuoYanAttack(Rect area)
{
    for (const HuoYan* fire : getHuoYanVec()) {
        if (fire->getBox().intersects(area)) {
            hurtParty(fire->getAttackH());
        }
    }
}

void MonsterContainer::underYanjiangHuoyanAttack(Rect area)
{
    // With 200 maximum hit points a patch costs 10, and two patches under one tap cost 20.
    const float damage = UserDate::getInstance()->getPlayerMaxHp() * kLavaGroundShare;
    for (const YanjiangHuoYan* ground : std::vector(yanjiangHuoYanList)) {
        if (ground->getBox().intersects(area)) {
            hurtParty(damage);
        }
    }
}

void MonsterContainer::underYouxiaAttack(Rect area)
{
    for (YouxiaBullet* arrow : getYouxiaVec()) {
        if (arrow->getBox().intersects(area)) {
            // The arrow is unfiled before it dies, so no later query can find it; the walk runs
            // over a copy, which this erase does not disturb.
            eraseFirst(youxiaBulletList, arrow);
            arrow->dead();
        }
    }
}
