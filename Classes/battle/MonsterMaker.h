#pragma once

#include "platform/scene/Layer.h"

#include <optional>
#include <vector>

struct MonsterRefreshUintConf;
struct MonsterUnitConf;

/// The layer on the tile map where the battle's units live, and the spawner that fills it: it queues each wave's
/// monsters, lets them in on the wave's clock, brings elites and bosses in behind a banner, places the map's units and
/// sprites, and sees the battle won.
class MonsterMaker : public platform::Layer {
public:
    /// One spawn waiting in the queue.
    struct Monsterinfo {
        int pathMode = 0;
        int firstPathId = 0;
        int lastPathId = 0;
        int moveType = 0;
        int strengthened = 0;
        float spawnTime = 0; ///< Seconds after the wave began.
        const MonsterUnitConf* monsterConf = nullptr;
    };

    static std::shared_ptr<MonsterMaker> create();
    void extralInit();

    MonsterMaker() = default;
    ~MonsterMaker() override;

private:
    void update(float seconds);
    void startNextWave();
    /// Queues every row of the wave that the battle is on.
    void queueWave();
    void createMonster(const MonsterRefreshUintConf& row);
    void createWaveTips(int firstPathId, int lastPathId) const;
    void createWaveTip(int pathId) const;
    void createMonsterByInfoVec();
    /// False when the spawn was skipped.
    bool createMonsterByInfo(const Monsterinfo& info);
    void createInStage(const Monsterinfo& info);
    void bossEntered();
    void createElitMonsterByInfo(const Monsterinfo& info);
    int getPathIdByInfo(const Monsterinfo& info);
    std::optional<int> choosePath(const Monsterinfo& info);
    void bossDied();
    void fieldCleared();
    /// The battle has its result, and the win sequence starts on the next frame.
    void decideWin();
    void gameWin();
    void winSlowMotionOver();
    void postGameWin();
    void createMapUint();
    void createMapSprite();

    std::vector<const MonsterRefreshUintConf*> waveRows;
    float spawnClock = 0;
    std::vector<Monsterinfo> pending;
    float idleClock = 0;
    bool bossIntro = false;
    Monsterinfo stagedBoss;
    int batchCounter = 0;
    bool allWavesSpawned = false;
    bool bossSpawned = false;
};
