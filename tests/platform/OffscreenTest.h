#pragma once

#include "platform/sdl/SdlDisplay.h"
#include "tests/support/StageTest.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <string>
#include <vector>

/// A base class, so that the display is there before the stage and outlives it.
struct OffscreenWindow {
    OffscreenWindow() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    /// Keeps the graphics driver loaded: what its globals hold would otherwise be reported as leaked.
    ~OffscreenWindow()
    {
        std::vector<std::string> libraries;
        const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<decltype(libraries)*>(list)->emplace_back(library->dlpi_name);
            return 0;
        };
        dl_iterate_phdr(note, &libraries);
        for (const std::string& library : libraries) {
            dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
    }

    platform::SdlDisplay display;
};

/// A stage on the real renderer.
class OffscreenTest : protected OffscreenWindow, public support::StageTest {
protected:
    OffscreenTest() : support::StageTest(&display) {}
};
