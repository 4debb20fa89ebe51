#pragma once

#include "platform/scene/Node.h"

namespace platform {

/// A group of buttons, to be moved or hidden together. It stands at the origin; each button takes its own touches.
class Menu : public Node {
public:
    static std::shared_ptr<Menu> create() { return std::make_shared<Menu>(); }
};

} // namespace platform
