#pragma once

#include "platform/core/Geometry.h"
#include "services/Singleton.h"

#include <array>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

namespace platform {
class Node;
}

class Duqi;
class HuoYan;
class MapSprite;
class MapUintBase;
class Monster;
class YanjiangHuoYan;
class YouxiaBullet;

/// Everything on the battle field that a tap, a skill or a monster has to find, with the area queries that do so, and
/// the combo counter and charge factor of the taps. It only points at what the scene owns. A list handed out is a
/// copy, so a walk over it survives anything that leaves the registry meanwhile.
class MonsterContainer : public Singleton<MonsterContainer> {
public:
    virtual ~MonsterContainer() = default;

    /// Empties every list and both counters before a battle; the charge factor stays.
    static void destroy();

    /// The one way onto the field: adds the monster to the parent, lets `prepare` make it ready (strengthen it, set it
    /// walking) and files it. Once the battle has its result nothing more comes in, and the answer is null.
    Monster* spawn(platform::Node& parent, std::shared_ptr<Monster> monster,
                   const std::function<void(Monster&)>& prepare = {});

    // Monsters, filed by their `__MonstTpye__`
    void addMonster(Monster* monster);

    /// False if it was not filed. A boss-class monster always kills the rest and tells that it died; the last one
    /// to leave tells that the field is clear.
    bool removeMonster(Monster* monster);

    void allMonsterDie();
    bool hasMonster(const Monster* monster) const;

    /// Types 1 to 7, or the boss bucket for 12 and 13; empty for anything else.
    std::vector<Monster*> getMonsterVecByType(int type) const;
    std::vector<Monster*> getAllMonsterVec() const { return allMonsters.list(); }
    int getMonsterCount() const { return allMonsters.size(); }
    bool haveBoss() const { return !bossMonsters.empty(); }
    Monster* getBoss() const { return bossMonsters.empty() ? nullptr : bossMonsters.front(); }

    /// From 2 to 6 monsters on their way, for an elite to carry to their path's end.
    std::vector<Monster*> getTransferMonsterVec();

    // Hazards, arrows, map units and map sprites; a removal answers whether it found the thing
    void addDuqi(Duqi* cloud);
    bool removeDuqi(Duqi* cloud);
    std::vector<Duqi*> getDuiqiVec() const { return duqiList; }
    void addHuoyan(HuoYan* fire);
    bool removeHuoYan(HuoYan* fire);
    std::vector<HuoYan*> getHuoYanVec() const { return huoYanList; }
    void addYouxiaBullet(YouxiaBullet* arrow);
    bool removeYouxiaBullet(YouxiaBullet* arrow);
    std::vector<YouxiaBullet*> getYouxiaVec() const { return youxiaBulletList; }

    /// By `_MAPUINTTYPE_`; a kind outside 0 to 7 is ignored. Map units stay filed for the whole battle.
    void addMapUnit(MapUintBase* unit, int kind);
    std::vector<MapUintBase*> getMapUintVecByType(int kind) const;

    /// One that dies of taps is hurt by them; any other gives coins while it walks.
    void addMapSprite(MapSprite* sprite, bool touchDie);
    bool removeMapSprite(MapSprite* sprite);
    void addYanjiangHuoYan(YanjiangHuoYan* ground);
    bool removeYanjiangHuoyan(YanjiangHuoYan* ground);

    // Area queries, in tile-map space

    /// A tap strike with the selected titan; answers whether a monster was struck.
    bool underAttack(platform::Rect area, bool critical);
    void underLightningSkillAttack(platform::Rect box);
    void underBombAttack(platform::Rect area, int damage);
    void addMonsterHpByZhiliaoMonster(Monster* healer);

    /// Triggers at most one armed unit of each kind.
    bool underMapUnitAttack(platform::Rect area);
    bool underMapSpriteAttack(platform::Rect area);
    void underDuqiAttack(platform::Rect area);
    void underHuoYanAttack(platform::Rect area);
    void underYanjiangHuoyanAttack(platform::Rect area);
    void underYouxiaAttack(platform::Rect area);

    // Counters
    virtual float getXuliPercentage() const { return xuliPercentage; }
    virtual void setXuliPercentage(float factor) { xuliPercentage = factor; }
    virtual int getCombosCount() const { return combosCount; }
    virtual void setCombosCount(int count) { combosCount = count; }

private:
    static constexpr int kOrdinaryTypeCount = 7;
    static constexpr int kMapUnitKindCount = 8;

    /// The lists a strike visits, in its order: the seven types, then the boss bucket.
    std::vector<Monster*> strikeOrder() const;

    /// Still filed, not invincible and under the area.
    bool canHarm(const Monster* monster, platform::Rect area) const;
    void strike(Monster* monster, bool critical);

    /// The filed monsters in the order of filing, which are also their count, with a quick answer to whether one is
    /// among them.
    class FiledMonsters {
    public:
        void add(Monster* monster);
        bool remove(const Monster* monster);
        bool contains(const Monster* monster) const { return index_.contains(monster); }
        int size() const { return static_cast<int>(order_.size()); }
        const std::vector<Monster*>& list() const { return order_; }

    private:
        std::vector<Monster*> order_;
        std::unordered_multiset<const Monster*> index_;
    };

    float xuliPercentage = 1;
    int combosCount = 0;
    std::array<std::vector<Monster*>, kOrdinaryTypeCount> monstersByType;
    std::vector<Monster*> bossMonsters;
    FiledMonsters allMonsters;
    std::vector<Monster*> transferMonsters;
    std::vector<Duqi*> duqiList;
    std::vector<HuoYan*> huoYanList;
    std::vector<YouxiaBullet*> youxiaBulletList;
    std::array<std::vector<MapUintBase*>, kMapUnitKindCount> mapUnitsByType;
    struct FiledSprite {
        MapSprite* sprite;
        bool touchDie;
    };

    std::vector<FiledSprite> mapSprites;
    std::vector<YanjiangHuoYan*> yanjiangHuoYanList;
};
