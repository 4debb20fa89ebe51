/*
 * Sizes a layer to the visible area once, when it is constructed.
 */
#include "platform/scene/Layer.h"

#include "platform/scene/Stage.h"

namespace platform {

Layer::Layer()
{
    setContentSize(visibleSize());
}

void Layer::swallowTouches()
{
    setTouchMode(TouchMode::OneByOne);
}

} // namespace platform
