#pragma once

#include "tests/support/GameSession.h"
#include "tests/support/StageTest.h"

namespace support {

/// The fixture of the game's tests. It does not launch the game by itself.
using GameTest = StrictTest<GameSession>;

} // namespace support
