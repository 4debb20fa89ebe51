/*
 * Paints the layer's whole content rectangle, without a texture, in its current colour and the
 * opacity handed to `draw`.
 */
#include "platform/draw/ColorLayer.h"

#include "platform/draw/DrawList.h"

namespace platform {

ColorLayer::ColorLayer(Color color)
{
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(DrawList& list, const Affine& toScene, float opacity)
{
    list.addRect({nullptr, getColor(), opacity}, toScene, getContentRect());
}

} // namespace platform
