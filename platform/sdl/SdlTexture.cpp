/*
 * Holds an image in a static SDL texture, which it destroys itself only while the renderer still
 * lives.
 */
#include "platform/sdl/SdlTexture.h"

#include "platform/draw/Image.h"

#include <SDL.h>

#include <stdexcept>

namespace platform {

SdlTexture::SdlTexture(const std::shared_ptr<SDL_Renderer>& renderer, const Image& image)
    : Texture(image.size(), image.opaque), renderer_(renderer),
      handle_(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width,
                                image.height))
{
    // The destructor does not run after a throw here, but there is no handle to free.
    if (!handle_) {
        throw std::runtime_error(SDL_GetError());
    }
    SDL_SetTextureScaleMode(handle_, SDL_ScaleModeLinear);
    write(0, 0, image);
}

SdlTexture::~SdlTexture()
{
    // A renderer takes its textures with it.
    if (!renderer_.expired()) {
        SDL_DestroyTexture(handle_);
    }
}

// The rectangle must lie within the texture, and the image's rows must follow one another without
// padding.
void SdlTexture::write(int left, int top, const Image& image)
{
    const SDL_Rect place{left, top, image.width, image.height};
    SDL_UpdateTexture(handle_, &place, image.pixels.data(), image.width * Image::kBytesPerPixel);
}

} // namespace platform
