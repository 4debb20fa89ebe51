#pragma once

#include "services/Singleton.h"

/// Loads the tables and the sprite sheets that a battle starts from.
class ResourceManager : public Singleton<ResourceManager> {
public:
    void loadAllResource();
    void laodConfig();
    void loadSpritePlistFile();

    /// Starts decoding the pictures of the sheets and of the level's map, for the battle to find them ready.
    void prefetchBattleResource(int level);
};
