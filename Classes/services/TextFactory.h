#pragma once

#include "services/Singleton.h"
#include "services/TextTable.h"

/// The texts of the screen that loaded its file last: levels, monsters or upgrades.
class TextFactory : public TextTable, public Singleton<TextFactory> {};
