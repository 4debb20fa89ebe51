#pragma once

#include "platform/scene/Node.h"

namespace platform {

/// A node as large as the visible area, anchored at its lower left.
class Layer : public Node {
public:
    Layer();

protected:
    /// Makes the layer modal: whatever its own children do not take goes no further.
    void swallowTouches();

    bool onTouchBegan(const Touch&) override { return true; }
    bool onWheel(Vec2, float) override { return true; }
};

} // namespace platform
