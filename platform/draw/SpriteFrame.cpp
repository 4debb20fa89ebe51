/*
 * Fetches pictures from the stage's graphics.
 */
#include "platform/draw/SpriteFrame.h"

#include "platform/core/Log.h"
#include "platform/draw/Graphics.h"
#include "platform/scene/Stage.h"

namespace platform {

Picture image(std::string_view path)
{
    return stage().graphics().loadImage(path);
}

Picture frame(std::string_view name)
{
    if (Picture found = stage().graphics().findFrame(name)) {
        return found;
    }
    log::missing("frame", name);
    // Made anew and logged at each call. It carries just the name; having no texture, it is
    // skipped when drawn.
    return std::make_shared<SpriteFrame>(SpriteFrame{std::string(name)});
}

} // namespace platform
