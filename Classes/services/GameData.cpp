#include "services/GameData.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

using namespace platform;

void GameData::destory()
{
    *getInstance() = GameData();
}

template <class Table>
bool GameData::load(std::optional<Table>& table, const std::string& path)
{
    if (table || table.emplace().loadFromFile(path.c_str())) {
        return true;
    }
    unreadableFile_ = path;
    return false;
}

bool GameData::loadAllConf()
{
    return load(monsters_) && load(monsterResources_) && load(waves_, MonsterRefreshConf::selectedPath()) &&
           load(titans_) && load(items_) && load(dropRates_) && load(allies_) && load(levels_) && load(skills_);
}

int GameData::getWaveCount() const
{
    return waves_ ? waves_->getWaveCount() : 0;
}

MonsterUnitConf* GameData::getMonsterUnitConfById(int id)
{
    return monsters_ ? monsters_->getMonster(id) : nullptr;
}

PlayerUintConf* GameData::getPlayerUintConfById(int id)
{
    return titans_ ? titans_->getPlayerUintConf(id) : nullptr;
}

FriendPlayerUintConf* GameData::getFriendPlayerUintCongById(int id)
{
    return allies_ ? allies_->getUintConf(id) : nullptr;
}

SkillUintConf* GameData::getSkillUintConfById(int id)
{
    return skills_ ? skills_->getItemUintConf(id) : nullptr;
}

std::vector<const MonsterRefreshUintConf*> GameData::getMonsterRefreshUintConfMap(int wave) const
{
    return waves_ ? waves_->getMonsterRefreshConfMap(wave) : std::vector<const MonsterRefreshUintConf*>();
}

template <class Row>
const Row& GameData::require(const Row* row, int id, const char* path) const
{
    if (!row) {
        log::fatal(unreadableFile_.empty() ? format("%s has no row %d", path, id) : "cannot read " + unreadableFile_);
    }
    return *row;
}

const MonsterUnitConf& GameData::requireMonster(int id)
{
    return require(getMonsterUnitConfById(id), id, MonsterConf::kPath);
}

const PlayerUintConf& GameData::requireTitan(int id)
{
    return require(getPlayerUintConfById(id), id, PlayerConf::kPath);
}

const FriendPlayerUintConf& GameData::requireAlly(int id)
{
    return require(getFriendPlayerUintCongById(id), id, FriendPlayerConf::kPath);
}
