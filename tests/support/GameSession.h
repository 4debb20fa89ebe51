#pragma once

#include "platform/scene/Application.h"
#include "tests/support/Sandbox.h"

namespace support {

/// The real game in a sandbox. Until `launch`, the store and the assets can be prepared, or the game's classes used
/// by themselves on the empty scene.
class GameSession : public Sandbox {
public:
    using Sandbox::Sandbox;
    ~GameSession() { quit(); }

    /// Starts the game as the desktop program does, after quitting it if it runs. Only the store carries over.
    void launch();

    /// Destroys the scene, then the application.
    void quit();

    platform::Application& application() { return *application_; }

private:
    std::unique_ptr<platform::Application> application_;
};

} // namespace support
