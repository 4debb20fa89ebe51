#pragma once

#include "services/Singleton.h"

/// Loads the tables and the sprite sheets that a battle starts from.
class ResourceManager : public Singleton<ResourceManager> {
public:
    void loadAllResource();
    void laodConfig();
    void loadSpritePlistFile();
};
