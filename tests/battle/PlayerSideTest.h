#pragma once

#include "battle/MonsterContainer.h"
#include "enemies/Monster.h"
#include "platform/tilemap/TileMap.h"
#include "services/GameData.h"
#include "services/PlayerDateCenter.h"
#include "services/ResourceManager.h"
#include "services/UserDate.h"
#include "tests/battle/FieldTest.h"

#include <vector>

/// The first map on the empty scene, which stands for the battle layer, with an empty monster layer on it and the
/// party of the given titans: the ground on which the player's side is tried.
class PlayerSideTest : public FieldTest {
protected:
    static constexpr int kBrute = 10004;

    void buildField(const std::vector<int>& titans = {ROLE_GIANT})
    {
        for (const int titan : titans) {
            PlayerDateCenter::getInstance()->savePlayerRolePurchase(titan, true);
        }
        ResourceManager::getInstance()->loadAllResource();
        party.init();

        auto map = platform::TileMap::create("map/map_1.tmx");
        map->setAnchor({0.5f, 0.5f});
        tileMap = support::scene()->addChild(std::move(map), platform::visibleSize().center());
        monsterLayer = tileMap->addChild(platform::Node::create(), 41);
        GameData::getInstance()->setTiledMap(tileMap);
        GameData::getInstance()->setBattleLayer(support::scene());
        GameData::getInstance()->setMonsterLayer(monsterLayer);
    }

    /// Standing still, with no path to walk.
    Monster* addMonster(platform::Vec2 where, int id = kBrute)
    {
        Monster* monster =
            monsterLayer->addChild(Monster::crateWinthConf(&GameData::getInstance()->requireMonster(id)), where);
        MonsterContainer::getInstance()->addMonster(monster);
        return monster;
    }

    platform::Vec2 onScreen(platform::Vec2 mapPoint) const { return tileMap->toScene() * mapPoint; }

    UserDate& party = *UserDate::getInstance();
    platform::TileMap* tileMap = nullptr;
    platform::Node* monsterLayer = nullptr;
};
