/*
 * Loads the config tables and the sprite sheets afresh, and prefetches the pictures of a coming
 * battle. Loading and prefetching walk the same sheet list, so a sheet added there reaches both.
 */
#include "services/ResourceManager.h"

#include "battle/BattleMap.h"
#include "platform/draw/Graphics.h"
#include "platform/scene/Stage.h"
#include "platform/tilemap/TileMap.h"
#include "services/GameData.h"

#include <array>

namespace {

constexpr std::array kBattleSheets{
    "bullet/bullet.plist",  "skill/playerSkillEffect.plist", "item/item.plist",    "item/coin.plist",
    "head/head_icon.plist", "effect/effect.plist",           "xuli/roleBtn.plist", "effect/hiteffect.plist",
};

} // namespace

void ResourceManager::loadAllResource()
{
    laodConfig();
    loadSpritePlistFile();
}

void ResourceManager::laodConfig()
{
    // `UserDate::init` scales the titans' rows in place, so the old tables go first, or growth
    // would be applied to rows already grown.
    GameData::destory();
    GameData::getInstance()->loadAllConf();
}

void ResourceManager::loadSpritePlistFile()
{
    platform::Graphics& graphics = platform::stage().graphics();
    graphics.dropAllSheets();
    for (const char* sheet : kBattleSheets) {
        graphics.loadSheet(sheet);
    }
}

void ResourceManager::prefetchBattleResource(int level)
{
    for (const char* sheet : kBattleSheets) {
        platform::stage().graphics().prefetchSheet(sheet);
    }
    platform::TileMap::prefetch(BattleMap::mapFile(level));
}
