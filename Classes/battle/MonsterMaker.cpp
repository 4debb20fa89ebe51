#include "battle/MonsterMaker.h"

#include "battle/BattleMap.h"
#include "battle/MapCamera.h"
#include "battle/MapPath.h"
#include "battle/MapSpriteConf.h"
#include "battle/MonsterContainer.h"
#include "enemies/Dayanjiang.h"
#include "enemies/DeatKnightMonster.h"
#include "enemies/DemonMonster.h"
#include "enemies/ElitMonster.h"
#include "enemies/Guanshi.h"
#include "enemies/Jingji.h"
#include "enemies/JinglingHua.h"
#include "enemies/KilhajaedenBoss.h"
#include "enemies/MapSprite.h"
#include "enemies/Monster.h"
#include "enemies/PaoxiaoBoss.h"
#include "enemies/Shirenhua.h"
#include "enemies/Xianrenzhang.h"
#include "enemies/Xiaoyanjiang.h"
#include "enemies/YouxiaMonster.h"
#include "enemies/dici.h"
#include "interface/WaveTip.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/draw/Sprite.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Stage.h"
#include "platform/tilemap/TileMap.h"
#include "services/BattleOutcome.h"
#include "services/Depths.h"
#include "services/GameData.h"
#include "services/MonsterConf.h"
#include "services/MonsterRefreshConf.h"
#include "services/NodeFactory.h"
#include "services/Notifications.h"
#include "services/PlayerDateCenter.h"
#include "services/SoundManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>

using namespace platform;

namespace {

enum PathMode { PATH_IN_RANGE_BUT_LAST = 1, PATH_IN_RANGE, PATH_IN_BATCH_ORDER };

/// A wave moves on after its queue has stood empty this long, even with monsters left.
constexpr float kWaveIdleSeconds = 10;

constexpr float kBannerStartScale = 1.2f;
constexpr float kBannerFadeInSeconds = 0.3f;
constexpr float kBannerHoldSeconds = 1.0f;
constexpr float kBannerFadeOutSeconds = 0.5f;

constexpr float kWinTimeScale = 0.1f;
constexpr float kWinZoomSeconds = 0.3f;
constexpr float kWinZoom = 1.5f;
constexpr float kWinBurstScale = 2.0f;
constexpr float kWinBurstGrowSeconds = 0.2f;
constexpr float kWinBurstGrownScale = 2.2f;
constexpr float kWinNoticeDelaySeconds = 4;

/// Wave tips stay this far inside the edges of the view.
constexpr float kTipEdge = 20;
constexpr float kTipInset = 50;
constexpr float kTipTopEdge = 760;
constexpr float kTipRightEdge = 1388;

/// How much harder a mode makes a wave: more monsters, sooner and closer together.
struct ModeFactors {
    float count;
    float firstSpawnShiftSeconds;
    float intervalShiftSeconds;
};

ModeFactors modeFactors(int mode)
{
    switch (mode) {
    case MODE_DIFFICULT: return {1.5f, -0.5f, -0.25f};
    case MODE_HELL: return {2.0f, -1.0f, -0.5f};
    default: return {1.0f, 0, 0};
    }
}

bool isBossClass(const MonsterUnitConf& conf)
{
    return conf.type > MTYPE_POISON;
}

/// What became of a spawn's path, by the wave's table.
void tellPath(const MonsterUnitConf& monster, int pathId, const std::string& what)
{
    log::warning(format("%s, wave %d: monster %d is sent on path %d, which %s",
                        MonsterRefreshConf::selectedPath().c_str(), GameData::getInstance()->getWaveIndex(), monster.id,
                        pathId, what.c_str()));
}

/// The depth of a unit standing at the point: lower on the screen is in front.
int depthAt(Vec2 point)
{
    return static_cast<int>(visibleSize().height - point.y);
}

/// A kind of map unit, the group of the map that places it, and how it is filed.
struct MapUnitGroup {
    const char* group;
    std::function<std::shared_ptr<MapUintBase>()> create;
    _MAPUINTTYPE_ kind;
};

/// In the order in which they are placed.
std::vector<MapUnitGroup> mapUnitGroups()
{
    return {
        {"shirenhua", [] { return Shirenhua::create(); }, MAPUINT_SHIRENHUA},
        {"dici", [] { return dici::create(); }, MAPUINT_DICI},
        {"jinglinghua", [] { return JinglingHua::create(); }, MAPUINT_JINGLINGHUA},
        {"jingji", [] { return Jingji::create(); }, MAPUINT_JINGJI},
        {"gunshi", [] { return Guanshi::create(); }, MAPUINT_GUANSHI},
        {"xianrenzhang", [] { return Xianrenzhang::create(); }, MAPUINT_XIANRENZHANG},
        {"xiaoyanjiang", [] { return Xiaoyanjiang::create(); }, MAPUINT_XIAOYANJIANG},
        {"dayanjiang", [] { return Dayanjiang::create(); }, MAPUINT_DAYANJIANG},
    };
}

/// Strengthens the monster if the row says so, and sets it walking where it has a path.
std::function<void(Monster&)> readying(const MonsterMaker::Monsterinfo& info, std::optional<int> pathId)
{
    return [&info, pathId](Monster& monster) {
        if (info.strengthened != 0) {
            monster.setStrenth();
        }
        if (pathId) {
            monster.createAI(*pathId, info.moveType);
        }
    };
}

} // namespace

std::shared_ptr<MonsterMaker> MonsterMaker::create()
{
    return makeNode<MonsterMaker>();
}

void MonsterMaker::extralInit()
{
    observe<&MonsterMaker::bossDied>(notice::kBossDied);
    observe<&MonsterMaker::fieldCleared>(notice::kFieldCleared);
    queueWave();
    eachFrame<&MonsterMaker::update>();
    createMapUint();
    createMapSprite();
}

MonsterMaker::~MonsterMaker()
{
    // A battle left during its slow-motion finish leaves no slow motion behind.
    stage().setTimeScale(1);
}

void MonsterMaker::update(float seconds)
{
    // The frame after the win, its finish starts, and then there is nothing left to do.
    if (BattleOutcome::getInstance()->isWon()) {
        cancel<&MonsterMaker::update>();
        gameWin();
        return;
    }
    if (battleDecided() || bossIntro) {
        return;
    }
    spawnClock += seconds;
    const int liveMonsters = MonsterContainer::getInstance()->getMonsterCount();
    if (allWavesSpawned && liveMonsters == 0 && !bossSpawned) {
        decideWin();
        return;
    }
    if (!pending.empty()) {
        createMonsterByInfoVec();
        return;
    }
    idleClock += seconds;
    if (liveMonsters == 0 || idleClock > kWaveIdleSeconds) {
        startNextWave();
    }
}

void MonsterMaker::startNextWave()
{
    GameData* data = GameData::getInstance();
    if (data->getWaveIndex() >= data->getWaveCount()) {
        allWavesSpawned = true;
        fieldCleared();
        return;
    }
    data->addWaveIndex();
    notify(notice::kWaveStarted);
    spawnClock = 0;
    idleClock = 0;
    queueWave();
}

void MonsterMaker::queueWave()
{
    waveRows = GameData::getInstance()->getMonsterRefreshUintConfMap(GameData::getInstance()->getWaveIndex());
    for (const MonsterRefreshUintConf* row : waveRows) {
        createMonster(*row);
    }
}

void MonsterMaker::createMonster(const MonsterRefreshUintConf& row)
{
    const MonsterUnitConf* conf = GameData::getInstance()->getMonsterUnitConfById(row.monsterId);
    if (!conf) {
        log::warning(format("%s, wave %d: monster %d has no row in %s; it is left out",
                            MonsterRefreshConf::selectedPath().c_str(), row.wave, row.monsterId, MonsterConf::kPath));
        return;
    }
    const ModeFactors factors = modeFactors(GameData::getInstance()->getGameMode());
    int count = static_cast<int>(static_cast<float>(row.count) * factors.count);
    if (count <= 0 || isEliteOrBossType(conf->type)) {
        count = 1;
    }
    const float firstSeconds = row.firstSpawnTime + factors.firstSpawnShiftSeconds;
    const float intervalSeconds = row.spawnInterval + factors.intervalShiftSeconds;
    for (int i = 0; i < count; ++i) {
        pending.push_back({
            .pathMode = row.pathMode,
            .firstPathId = row.firstPathId,
            .lastPathId = row.lastPathId,
            .moveType = row.moveType,
            .strengthened = row.strengthened,
            .spawnTime = firstSeconds + intervalSeconds * static_cast<float>(i),
            .monsterConf = conf,
        });
    }
    if (!isEliteOrBossType(conf->type)) {
        createWaveTips(row.firstPathId, row.lastPathId);
    }
}

void MonsterMaker::createWaveTips(int firstPathId, int lastPathId) const
{
    // Every number that the map lacks walks path 0, so the first of them stands for all the rest.
    const MapPath* store = MapPath::getInstance();
    bool lackingTold = false;
    for (std::int64_t id = firstPathId; id <= lastPathId; ++id) {
        const int pathId = static_cast<int>(id);
        if (!store->isPathOnMap(pathId)) {
            if (lackingTold) {
                // The numbers lacking run on up to the portals' number, or from past the map's last path to the end.
                if (id < PORTAL_PATH_ID) {
                    id = PORTAL_PATH_ID - 1;
                } else if (id >= 0) {
                    id = lastPathId;
                }
                continue;
            }
            lackingTold = true;
        }
        createWaveTip(pathId);
    }
}

void MonsterMaker::createWaveTip(int pathId) const
{
    const PointList path = MapPath::getInstance()->getPathById(pathId);
    if (path.empty()) {
        return;
    }
    const Size visible = visibleSize();
    Vec2 point = path.front();
    auto tip = WaveTip::create();
    if (point.y > kTipTopEdge) {
        point.y = visible.height - kTipInset;
        tip->setScaleX(-1);
    }
    if (point.y < kTipEdge) {
        point.y = kTipInset;
    }
    if (point.x < kTipEdge) {
        point.x = kTipInset;
        tip->setScaleX(-1);
    }
    if (point.x > kTipRightEdge) {
        point.x = visible.width - kTipInset;
    }
    GameData::getInstance()->getBattleLayer()->addChild(std::move(tip), point, 0);
}

void MonsterMaker::createMonsterByInfoVec()
{
    batchCounter = 0;
    // The new-monster card pauses the battle, so it waits until this frame's monsters are all out.
    std::vector<int> newMonsterIds;
    // What waits closes up behind the spawns in one pass, so that a crowd due at once costs no more than its spawns.
    auto kept = pending.begin();
    auto entry = pending.begin();
    for (; entry != pending.end(); ++entry) {
        const Monsterinfo info = *entry;
        if (!(spawnClock > info.spawnTime)) {
            *kept++ = info;
            continue;
        }
        if (isBossClass(*info.monsterConf)) {
            createInStage(info);
            ++entry;
            break;
        }
        if (!createMonsterByInfo(info)) {
            continue;
        }
        const int id = info.monsterConf->id;
        if (PlayerDateCenter::getInstance()->getNewMonster(id)) {
            PlayerDateCenter::getInstance()->saveNewMonster(id, false);
            newMonsterIds.push_back(id);
        }
    }
    pending.erase(std::move(entry, pending.end(), kept), pending.end());
    for (const int id : newMonsterIds) {
        notify(notice::kNewMonster, format("%d", id));
    }
}

int MonsterMaker::getPathIdByInfo(const Monsterinfo& info)
{
    std::srand(static_cast<unsigned>(stage().clock().seconds()));
    const int first = info.firstPathId;
    const int last = info.lastPathId;
    int pathId = 0;
    // Counted beyond int, as an edited table may give numbers far apart.
    const std::int64_t span = std::int64_t{last} - first;
    switch (info.pathMode) {
    case PATH_IN_RANGE_BUT_LAST: pathId = span > 0 ? static_cast<int>(first + std::rand() % span) : first; break;
    case PATH_IN_RANGE: pathId = span >= 0 ? static_cast<int>(first + std::rand() % (span + 1)) : first; break;
    case PATH_IN_BATCH_ORDER: pathId = first + batchCounter; break;
    default: break;
    }
    ++batchCounter;
    return pathId;
}

/// A number that the map lacks walks path 0, as the path store answers it; null when the path has nothing to walk.
/// Either is told in the log.
std::optional<int> MonsterMaker::choosePath(const Monsterinfo& info)
{
    const int chosen = getPathIdByInfo(info);
    const MapPath* store = MapPath::getInstance();
    const std::string map = BattleMap::mapFile(PlayerDateCenter::getInstance()->getCurrentSelectLevel());
    int pathId = chosen;
    if (!store->isPathOnMap(chosen)) {
        tellPath(*info.monsterConf, chosen, map + " lacks; it walks path 0");
        pathId = 0;
    }
    if (!store->hasPath(pathId)) {
        tellPath(*info.monsterConf, pathId, "has no points on " + map + "; it is left out");
        return std::nullopt;
    }
    return pathId;
}

bool MonsterMaker::createMonsterByInfo(const Monsterinfo& info)
{
    const std::optional<int> pathId = choosePath(info);
    if (!pathId) {
        return false;
    }
    return MonsterContainer::getInstance()->spawn(*this, Monster::crateWinthConf(info.monsterConf),
                                                  readying(info, pathId)) != nullptr;
}

void MonsterMaker::createInStage(const Monsterinfo& info)
{
    bossIntro = true;
    stagedBoss = info;
    auto banner = Sprite::create(image("common/boss_tip.png"));
    banner->setOpacity(0);
    banner->setScale(kBannerStartScale);
    const std::weak_ptr<Node> self = weak_from_this();
    banner->run(act::sequence(act::spawn(act::fadeIn(kBannerFadeInSeconds), act::scaleTo(kBannerFadeInSeconds, 1)),
                              act::delay(kBannerHoldSeconds), act::fadeOut(kBannerFadeOutSeconds), act::call([self] {
                                  if (const auto layer = self.lock()) {
                                      static_cast<MonsterMaker&>(*layer).bossEntered();
                                  }
                              }),
                              act::removeSelf()));
    GameData::getInstance()->getBattleLayer()->addChild(std::move(banner), visibleSize().center(), depth::kBanner);
}

void MonsterMaker::bossEntered()
{
    bossIntro = false;
    createElitMonsterByInfo(stagedBoss);
}

/// One that cannot be brought in is logged and left out, so that clearing the field still wins.
void MonsterMaker::createElitMonsterByInfo(const Monsterinfo& info)
{
    const MonsterUnitConf* conf = info.monsterConf;
    std::shared_ptr<Monster> boss;
    switch (conf->id) {
    case MONSTER_DEATH_KNIGHT: boss = DeatKnightMonster::createWithConf(conf); break;
    case MONSTER_RANGER: boss = YouxiaMonster::createWithConf(conf); break;
    case MONSTER_SUMMONER: boss = ElitMonster::createWithConf(conf); break;
    case MONSTER_DEMON: boss = DemonMonster::createWithConf(conf); break;
    case MONSTER_CHARGING_BOSS: boss = PaoxiaoBoss::create(conf); break;
    case MONSTER_PORTAL_BOSS:
        boss = KilhajaedenBoss::createWithConf(conf);
        boss->setPosition(MapPath::getInstance()->getBossBorthPos());
        break;
    default: log::warning(format("monster %d has a boss's type but is no elite or boss", conf->id)); return;
    }
    // The demon and the portal boss place themselves.
    const bool walks = conf->id != MONSTER_DEMON && conf->id != MONSTER_PORTAL_BOSS;
    std::optional<int> pathId;
    if (walks) {
        pathId = choosePath(info);
        if (!pathId) {
            return;
        }
    }
    // One whose banner was still up when the battle was decided stays out.
    if (!MonsterContainer::getInstance()->spawn(*this, std::move(boss), readying(info, pathId))) {
        return;
    }
    if (conf->id == MONSTER_CHARGING_BOSS || conf->id == MONSTER_PORTAL_BOSS) {
        SoundManager::getInstance()->playBattleBossBgSound();
    }
    bossSpawned = true;
    notify(notice::kBossArrived);
}

void MonsterMaker::bossDied()
{
    decideWin();
}

/// The last monster has left a field that nothing more will come onto: the battle is won at this moment, before a
/// hero who falls in the same frame could lose it.
void MonsterMaker::fieldCleared()
{
    if (bossIntro || bossSpawned || !pending.empty() || MonsterContainer::getInstance()->getMonsterCount() > 0) {
        return;
    }
    const GameData* data = GameData::getInstance();
    if (data->getWaveIndex() >= data->getWaveCount()) {
        allWavesSpawned = true;
        decideWin();
    }
}

void MonsterMaker::decideWin()
{
    BattleOutcome::getInstance()->decide(Outcome::WON);
}

void MonsterMaker::gameWin()
{
    stage().setTimeScale(kWinTimeScale);
    // The player may have zoomed in and panned to an edge: the map keeps covering the view as it zooms.
    GameData::getInstance()->getTiledMap()->run(MapCamera::zoomTo(kWinZoomSeconds, kWinZoom));
    auto burst = Sprite::create(image("common/kill_bg2.png"));
    burst->setScale(kWinBurstScale);
    burst->run(act::sequence(act::scaleTo(kWinBurstGrowSeconds, kWinBurstGrownScale),
                             act::call([this] { winSlowMotionOver(); })));
    addChild(std::move(burst), visibleSize().center(), depth::kSky);
}

void MonsterMaker::winSlowMotionOver()
{
    stage().setTimeScale(1);
    after<&MonsterMaker::postGameWin>(kWinNoticeDelaySeconds);
}

void MonsterMaker::postGameWin()
{
    notify(notice::kGameWon);
}

void MonsterMaker::createMapUint()
{
    const TileMap* map = GameData::getInstance()->getTiledMap();
    for (const MapUnitGroup& group : mapUnitGroups()) {
        for (const MapObject& object : map->getObjects(group.group)) {
            const Vec2 point = BattleMap::objectPos(object);
            MapUintBase* unit = addChild(group.create(), point, 0);
            if (auto* flower = dynamic_cast<Shirenhua*>(unit)) {
                flower->updateDirection(object.getBool("direction"));
            }
            if (group.kind != MAPUINT_DICI) {
                unit->setZOrder(depthAt(point));
            }
            MonsterContainer::getInstance()->addMapUnit(unit, group.kind);
        }
    }
}

void MonsterMaker::createMapSprite()
{
    const TileMap* map = GameData::getInstance()->getTiledMap();
    for (const MapObject& object : map->getObjects("mapSprite")) {
        const MapSpriteConf conf = MapSpriteConf::read(object);
        const Vec2 point = BattleMap::objectPos(object);
        MapSprite* sprite = addChild(MapSprite::createWithConf(conf), point, depthAt(point));
        if (conf.touch) {
            MonsterContainer::getInstance()->addMapSprite(sprite, conf.touchDie);
        }
    }
}
