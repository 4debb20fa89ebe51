#pragma once

#include "platform/draw/Texture.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

/// A texture in the renderer's memory; no other copy of its pixels is kept.
class SdlTexture final : public Texture {
public:
    /// Throws `std::runtime_error` if the renderer cannot hold it.
    SdlTexture(const std::shared_ptr<SDL_Renderer>& renderer, const Image& image);
    ~SdlTexture() override;

    void write(int left, int top, const Image& image) override;

    SDL_Texture* handle() const { return handle_; }

private:
    std::weak_ptr<SDL_Renderer> renderer_;
    SDL_Texture* handle_;
};

} // namespace platform
