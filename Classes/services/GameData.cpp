/*
 * Holds the configuration tables and hands out their rows by id. The get methods return null, zero
 * or an empty list when a table is not loaded, while the require methods stop with a message that
 * names the cause. Rows are returned as pointers or references into the tables, so they must not
 * be used after destory.
 */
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
    // A table already held is not read again. A new one is put in place before it is read, so it
    // exists even if the read fails.
    if (table || table.emplace().loadFromFile(path.c_str())) {
        return true;
    }
    unreadableFile_ = path;
    return false;
}

bool GameData::loadAllConf()
{
    // Loading stops at the first failure, which leaves the later tables empty and that file's path
    // recorded.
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

template <class Table, class Lookup>
auto& GameData::require(std::optional<Table>& table, Lookup lookup, int id)
{
    auto* row = table ? ((*table).*lookup)(id) : nullptr;
    if (!row) {
        // An existing table may still be unread, hence the path comparison. If the monsters failed
        // first, asking for a titan names the monsters' file, because the titans were never tried.
        const bool unread = !table || unreadableFile_ == Table::kPath;
        const std::string& cause = unreadableFile_.empty() ? Table::kPath : unreadableFile_;
        log::fatal(unread ? "cannot read " + cause : format("%s has no row %d", Table::kPath, id));
    }
    // Relies on log::fatal not returning, as row is null in that case.
    return *row;
}

MonsterUnitConf& GameData::requireMonster(int id)
{
    return require(monsters_, &MonsterConf::getMonster, id);
}

PlayerUintConf& GameData::requireTitan(int id)
{
    return require(titans_, &PlayerConf::getPlayerUintConf, id);
}

FriendPlayerUintConf& GameData::requireAlly(int id)
{
    return require(allies_, &FriendPlayerConf::getUintConf, id);
}
