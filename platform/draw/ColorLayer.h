#pragma once

#include "platform/scene/Layer.h"

namespace platform {

/// A layer filled with one colour, whose alpha becomes its opacity. Like any opacity, that reaches the children.
class ColorLayer : public Layer {
public:
    static std::shared_ptr<ColorLayer> create(Color color) { return std::make_shared<ColorLayer>(color); }

    explicit ColorLayer(Color color);

protected:
    void draw(DrawList& list, const Affine& toScene, float opacity) override;
};

} // namespace platform
