#pragma once

#include "platform/scene/Layer.h"

/// A one-line notice that rises from below the middle of the screen, fades and removes itself.
class Tips : public platform::Layer {
public:
    static std::shared_ptr<Tips> createWithType(const char* text);
    void extralInit(const char* text);
};
