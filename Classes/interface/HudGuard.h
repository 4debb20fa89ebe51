#pragma once

#include "platform/scene/Node.h"

#include <memory>
#include <vector>

/// Takes every touch that lands on a control or plate of the layer that it guards, enabled or not, so that none
/// reaches the field behind: a tap on a plate, or on a button that is locked, cooling or armed, ends here. It stands
/// behind the layer's buttons, so an enabled one still takes its own touches first. A node that passes touches, such
/// as a hint, a boss bar or a glow, is no control: it stands over the field, and a tap on it goes on to the field.
class HudGuard : public platform::Node {
public:
    /// Behind every control of its layer.
    static constexpr int kDepth = -1;

    static std::shared_ptr<HudGuard> create();
    void extralInit();

    /// Covers what the node and its descendants show of their pictures and bars.
    void guard(platform::Node& controls);

    /// Whether a point of the scene lies on a guarded picture.
    bool covers(platform::Vec2 location) const;

protected:
    bool onTouchBegan(const platform::Touch& touch) override { return covers(touch.location); }

private:
    std::vector<std::weak_ptr<platform::Node>> controls_;
};
