#pragma once

#include "platform/sdl/SdlDisplay.h"
#include "tests/support/StageTest.h"

#include <cstdlib>

/// A base class, so that the display is there before the stage and outlives it.
struct OffscreenWindow {
    OffscreenWindow() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    platform::SdlDisplay display;
};

/// A stage on the real renderer.
class OffscreenTest : protected OffscreenWindow, public support::StageTest {
protected:
    OffscreenTest() : support::StageTest(&display) {}
};
