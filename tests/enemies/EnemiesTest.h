#pragma once

#include "battle/MapPath.h"
#include "battle/MonsterContainer.h"
#include "enemies/Monster.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tilemap/TileMap.h"
#include "services/Depths.h"
#include "services/GameData.h"
#include "services/ResourceManager.h"
#include "services/UserDate.h"
#include "tests/support/GameTest.h"

#include <cstdlib>

/// A battle field without a battle: the tables, the sheets, a tile map with its monster layer, the party and a hero
/// standing at `kHero`. Paths and monsters are what each test puts there.
class EnemiesTest : public support::GameTest {
protected:
    static constexpr platform::Vec2 kHero{700, 100};

    void SetUp() override
    {
        openEmptyScene();
        std::srand(1);
        ResourceManager::getInstance()->loadAllResource();
        auto map = platform::TileMap::create("map/map_1.tmx");
        tiledMap = support::scene()->addChild(std::move(map));
        layer = tiledMap->addChild(platform::Node::create(), depth::kUnits);
        GameData& data = *GameData::getInstance();
        data.setTiledMap(tiledMap);
        data.setMonsterLayer(layer);
        UserDate::getInstance()->init();
        UserDate::getInstance()->setPlayerPos(kHero);
    }

    /// The row of a monster, for a test to change before it spawns one.
    static MonsterUnitConf row(int id) { return GameData::getInstance()->requireMonster(id); }

    /// Placed on the layer and filed, with no path.
    Monster* spawn(const MonsterUnitConf& conf, platform::Vec2 position = {300, 300})
    {
        Monster* monster = layer->addChild(Monster::crateWinthConf(&conf), position);
        MonsterContainer::getInstance()->addMonster(monster);
        return monster;
    }

    Monster* spawn(int id, platform::Vec2 position = {300, 300}) { return spawn(row(id), position); }

    /// Walking the path, which becomes the map's only one.
    Monster* walker(const MonsterUnitConf& conf, PointList path)
    {
        MapPath::getInstance()->loadPath(std::move(path));
        Monster* monster = layer->addChild(Monster::crateWinthConf(&conf));
        monster->createAI(pathCount_++, 1);
        MonsterContainer::getInstance()->addMonster(monster);
        return monster;
    }

    /// A level road to the right, far longer than any test walks.
    static PointList longRoad() { return {{100, 300}, {2100, 300}, {4100, 300}}; }

    float heroHp() const { return UserDate::getInstance()->getPlayerHp(); }

    platform::TileMap* tiledMap = nullptr;
    platform::Node* layer = nullptr;

private:
    int pathCount_ = 0;
};
