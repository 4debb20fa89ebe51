#pragma once

#include "platform/draw/Display.h"

#include <vector>

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

/// A resizable window that shows the picture letterboxed, at the full resolution of the screen.
class SdlDisplay final : public Display {
public:
    SdlDisplay() = default;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;
    ~SdlDisplay() override;

    /// Shows the text in a box of its own, before or without a window, and waits until it is closed. Where there is
    /// no screen it returns at once.
    static void tell(const std::string& title, const std::string& text);

    bool isOpen() const override { return renderer_ != nullptr; }
    void open(const std::string& title, Size size, ContextAttributes attributes) override;
    Size frameSize() const override { return frameSize_; }
    Size pixelSize() const override { return letterbox(outputSize()).size(); }
    Image decodePicture(std::string_view file) const override;
    std::shared_ptr<Texture> createTexture(const Image& image) override;
    void present(const DrawList& list) override;

    /// Asks that frames be shown between two refreshes of the screen. Not every driver obeys.
    void avoidTearing();

    /// The picture that the desktop shows for the window in its task bar and switcher.
    void setIcon(const Image& picture);

    /// Draws the list and reads the picture back, without its bars.
    Image capture(const DrawList& list);

    /// In the units of the mouse, which may be larger than pixels.
    Size windowSize() const;

    /// From those units to fractions of the picture, from its lower left.
    Vec2 toPicture(Vec2 windowPoint) const;

private:
    Size outputSize() const;
    Rect letterbox(Size area) const;
    void render(const DrawList& list);

    SDL_Window* window_ = nullptr;
    std::shared_ptr<SDL_Renderer> renderer_;
    Size frameSize_;
    std::vector<int> quadIndices_;
};

} // namespace platform
