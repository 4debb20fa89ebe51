#pragma once

#include <memory>

namespace platform {

/// The bits that the view's surface should have.
struct ContextAttributes {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

/// What a shell (the desktop program, a test) asks of the game.
class Application {
public:
    virtual ~Application() = default;

    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual ContextAttributes contextAttributes() const = 0;
};

} // namespace platform

/// The native entry, which the game defines. The shell calls it once, when the stage exists.
std::unique_ptr<platform::Application> gameMain();
