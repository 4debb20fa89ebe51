#pragma once

#include "platform/scene/Node.h"

namespace platform {
class Sprite;
} // namespace platform

/// A patch of burning ground left by a lava ball. For a few seconds a tap on it costs the hero hit points.
class YanjiangHuoYan : public platform::Node {
public:
    static constexpr float kLifetimeSeconds = 4;

    static std::shared_ptr<YanjiangHuoYan> create();
    void extralInit();

    /// The size of the flames, centred on the patch, in tile-map space.
    platform::Rect getBox() const;

private:
    void destory();

    platform::Sprite* flames_ = nullptr;
};
