/*
 * Opens a window with an SDL renderer and draws a DrawList into the largest centred rectangle of
 * the frame's shape. open() has to come before drawing, making textures or setting the icon, since
 * it creates the window and renderer they use. present() and capture() share render(), which sends
 * each visible batch to SDL as one call over interleaved vertices. The same letterbox, worked out
 * in window units instead of pixels, turns mouse points into fractions of the picture.
 */
#include "platform/sdl/SdlDisplay.h"

#include "platform/draw/DrawList.h"
#include "platform/draw/Image.h"
#include "platform/sdl/SdlTexture.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace platform {
namespace {

constexpr int kIndicesPerQuad = DrawList::kQuadIndices.size();
// Taken off the room when a window must shrink, because SDL's window sizes leave out the borders
// and title bar.
constexpr Size kWindowFrame{16, 48};
constexpr int kSmallestWindowDivisor = 4;

void require(bool succeeded, const std::string& what)
{
    if (!succeeded) {
        throw std::runtime_error(what + ": " + SDL_GetError());
    }
}

// Needs the video subsystem to be running: before that SDL returns null for the driver, and a
// string_view cannot be made from null.
bool isWindowless()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

void startVideo()
{
    // Touches come as finger events already; with SDL's imitated mouse events as well, one touch
    // would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus also arrives as a press instead of being swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Keeps SDL from asking an X11 window manager to suspend compositing for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "cannot open a display");

    // Left to itself SDL falls back on drawing offscreen, and the game would run where nobody can see it.
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    // An empty variable counts as unset, so only a driver that was named may run without a window.
    if (isWindowless() && !(wanted && *wanted)) {
        throw std::runtime_error("cannot open a display: start the game from a graphical desktop, or set "
                                 "SDL_VIDEODRIVER=offscreen to run it without one");
    }
}

// SDL applies these to windows and contexts made later, so this has to run before
// SDL_CreateWindow.
void requestSurface(ContextAttributes attributes)
{
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

// At least 1 each way, since a window can report 0 and fitted() and toPicture() divide by sizes
// that come from here.
Size sizeOf(int width, int height)
{
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

SDL_Rect toSdl(const Rect& rect)
{
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

/// The largest size of that shape within the room, in whole units.
Size fitted(Size shape, Size room)
{
    // The tighter side decides: a shape of 960 by 640 in a room of 1920 by 1200 could grow 2 times
    // across but only 1.875 times up, so it becomes 1800 by 1200.
    const float scale = std::min(room.width / shape.width, room.height / shape.height);
    return {std::max(std::round(shape.width * scale), 1.0f), std::max(std::round(shape.height * scale), 1.0f)};
}

Size shrunkToScreen(Size size)
{
    SDL_Rect screen{};
    if (isWindowless() || SDL_GetDisplayUsableBounds(0, &screen) != 0) {
        return size;
    }
    const Size room = sizeOf(screen.w, screen.h);
    if (size.width <= room.width && size.height <= room.height) {
        return size;
    }
    return fitted(size, {room.width - kWindowFrame.width, room.height - kWindowFrame.height});
}

// For colours already multiplied by their alpha: the source is added whole and what lies beneath
// is scaled by one minus alpha. Half-covered white is stored as 128 and gives 128 over black;
// ordinary blending would multiply again and give 64.
SDL_BlendMode premultipliedBlending()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

} // namespace

SdlDisplay::~SdlDisplay()
{
    // The renderer goes before the window it draws to. Textures hold it weakly, so those that live
    // longer see that it is gone.
    renderer_.reset();
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlDisplay::tell(const std::string& title, const std::string& text)
{
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

void SdlDisplay::open(const std::string& title, Size size, ContextAttributes attributes)
{
    startVideo();
    requestSurface(attributes);
    frameSize_ = size;
    const Size shown = shrunkToScreen(size);
    const SDL_Rect area = toSdl({0, 0, shown.width, shown.height});
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, area.w, area.h,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    require(window_, "cannot open a window");
    // A window opened at 1200 by 800 can be shrunk to 300 by 200.
    SDL_SetWindowMinimumSize(window_, area.w / kSmallestWindowDivisor, area.h / kSmallestWindowDivisor);

    SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    require(renderer, "cannot draw with OpenGL");
    // Shared so that textures can watch it through weak pointers. From here on isOpen() is true.
    renderer_.reset(renderer, SDL_DestroyRenderer);

    // The game takes no text, and an input method would only slow down the handling of events.
    SDL_StopTextInput();
}

void SdlDisplay::setIcon(const Image& picture)
{
    // SDL takes colours that are not multiplied by their alpha.
    std::vector<std::uint8_t> pixels = picture.pixels;
    for (std::size_t at = 0; at + Image::kBytesPerPixel <= pixels.size(); at += Image::kBytesPerPixel) {
        const int alpha = pixels[at + 3];
        // Adding half the alpha rounds to the nearest: 64 at alpha 128 becomes (16320 + 64) / 128
        // = 128. Pixels with alpha 0 are left alone, as there is nothing to divide by, and the cap
        // keeps a channel above its alpha within a byte.
        for (std::size_t channel = at; alpha > 0 && channel < at + 3; ++channel) {
            pixels[channel] = static_cast<std::uint8_t>(std::min(255, (pixels[channel] * 255 + alpha / 2) / alpha));
        }
    }
    // The surface borrows the pixels, so the vector must outlive it. SDL_SetWindowIcon makes its
    // own copy, and the surface can be freed right after.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.width, picture.height, 32,
                                           picture.width * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    require(surface, "cannot make the window's icon");
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

Image SdlDisplay::decodePicture(std::string_view file) const
{
    return Image::decode(file);
}

std::shared_ptr<Texture> SdlDisplay::createTexture(const Image& image)
{
    return std::make_shared<SdlTexture>(renderer_, image);
}

void SdlDisplay::present(const DrawList& list)
{
    render(list);
    SDL_RenderPresent(renderer_.get());
}

void SdlDisplay::avoidTearing()
{
    // Not the renderer's own switch: where the driver refuses, that one sleeps, against the game's own pacing.
    SDL_GL_SetSwapInterval(1);
}

Image SdlDisplay::capture(const DrawList& list)
{
    // Read back without presenting first, since the back buffer's content is not defined after a
    // present.
    render(list);
    const SDL_Rect picture = toSdl(letterbox(outputSize()));
    Image image(picture.w, picture.h);
    require(SDL_RenderReadPixels(renderer_.get(), &picture, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                                 picture.w * Image::kBytesPerPixel) == 0,
            "cannot read the picture back");
    return image;
}

Size SdlDisplay::windowSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return sizeOf(width, height);
}

// The y axis turns over, as windows count downwards. With a frame of 960 by 640 in a window of
// 1000 by 640 the bars are 20 wide, and the point (500, 160) becomes (0.5, 0.75).
Vec2 SdlDisplay::toPicture(Vec2 windowPoint) const
{
    const Rect picture = letterbox(windowSize());
    return {(windowPoint.x - picture.x) / picture.width, (picture.maxY() - windowPoint.y) / picture.height};
}

Size SdlDisplay::outputSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return sizeOf(width, height);
}

// The result is in the units of the area it is given. When the room left over is odd, rounding
// down puts the spare unit on the right or at the bottom.
Rect SdlDisplay::letterbox(Size area) const
{
    const Size size = fitted(frameSize_, area);
    return {std::floor((area.width - size.width) / 2), std::floor((area.height - size.height) / 2), size.width,
            size.height};
}

void SdlDisplay::render(const DrawList& list)
{
    // Starts at the first quad that has no indices yet: at six indices and four vertices a quad,
    // 18 indices cover three quads and the next begins at vertex 12. The list only grows, because
    // the pattern is the same for every DrawList.
    for (int first = static_cast<int>(quadIndices_.size()) / kIndicesPerQuad * DrawList::kVerticesPerQuad;
         first < std::ssize(list.vertices()); first += DrawList::kVerticesPerQuad) {
        for (const int corner : DrawList::kQuadIndices) {
            quadIndices_.push_back(first + corner);
        }
    }

    SDL_Renderer* renderer = renderer_.get();
    const SDL_Rect viewport = toSdl(letterbox(outputSize()));
    SDL_RenderSetViewport(renderer, &viewport);
    // Clears the bars too, since SDL ignores the viewport here.
    SDL_RenderClear(renderer);
    for (const DrawList::Batch& batch : list.batches()) {
        const SDL_Rect clip = toSdl(batch.clip);
        if (SDL_RectEmpty(&clip)) {
            continue;
        }
        // Clips count from the viewport's corner. One as large as the viewport cuts nothing off,
        // and null turns clipping off, including what an earlier batch set.
        SDL_RenderSetClipRect(renderer, clip.w == viewport.w && clip.h == viewport.h ? nullptr : &clip);
        SDL_Texture* texture = batch.texture ? static_cast<const SdlTexture*>(batch.texture)->handle() : nullptr;
        const SDL_BlendMode blending = batch.blended ? premultipliedBlending() : SDL_BLENDMODE_NONE;
        // SDL takes the blending of textured geometry from the texture, and that of plain geometry
        // from the renderer.
        if (texture) {
            SDL_SetTextureBlendMode(texture, blending);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, blending);
        }
        // The pointers start at the batch's own first vertex, so its indices count from 0 and each
        // batch can use the front of the same list.
        const DrawList::Vertex& first = list.vertices()[batch.firstQuad * DrawList::kVerticesPerQuad];
        constexpr int kStride = sizeof first;
        SDL_RenderGeometryRaw(renderer, texture, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                              batch.quads * DrawList::kVerticesPerQuad, quadIndices_.data(),
                              batch.quads * kIndicesPerQuad, sizeof(int));
    }
}

} // namespace platform
