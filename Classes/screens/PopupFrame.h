#pragma once

#include "platform/scene/Layer.h"
#include "services/Depths.h"

#include <functional>
#include <string_view>
#include <vector>

namespace platform {
class Button;
class Sprite;
struct Looks;
} // namespace platform

/// The frame shared by the popups over the world map: it takes every touch below it, dims the map, and hangs
/// a book of two pages on chains that drops in from above and goes back up when the popup is closed.
class PopupFrame : public platform::Layer {
public:
    /// Ends the slide-out: the popup goes, with everything in it.
    void moveEndCallBack();

protected:
    PopupFrame();

    struct Pages {
        platform::Sprite* left;
        platform::Sprite* right;
    };

    /// The dimmer, the book on `root` with its chains, title plate and title; the book waits above the screen.
    Pages buildBook(std::string_view pageImage, std::string_view titleFrame);

    /// The dimmer alone, fading in, for a popup that is not a book.
    void addDimmer();

    /// The popup's own sliding part, for a popup that is not a book. It waits at `hiddenAt` and stops at `shownAt`.
    void setSlider(platform::Node* slider, platform::Vec2 hiddenAt, platform::Vec2 shownAt);

    /// Drops the sliding part in, with a small bounce.
    void slideIn();

    /// Fades the dimmer out and sends the sliding part back, then removes the popup.
    void close(bool withClickSound);

    /// The cross, in a menu of its own on the parent; its caller places it, knowing its size.
    static platform::Button* addCloseButton(platform::Node& parent, int z, std::function<void()> onClick);

    /// The cross's looks, for a popup that puts it in a menu of its own making.
    static platform::Looks closeLooks();

    /// A switch of two items: item 1 looks "on", item 0 "off", and each shows the other look while pressed.
    static std::vector<platform::Looks> toggleLooks(std::string_view offFrame, std::string_view onFrame);

    /// The cross at the book's outer top corner, on the flipped right page, which draws it mirrored.
    static platform::Button* addCornerCloseButton(platform::Sprite& rightPage, int z, std::function<void()> onClick);

    /// Six links that hang upward from 30 below the top edge of the sprite, behind it.
    static void hangChain(platform::Sprite& hungFrom, float x);

    /// The plate and the title, centred on x at the top edge of the sprite.
    static void addTitle(platform::Sprite& on, float x, std::string_view titleFrame);

    /// A floating message or a tutorial hint, over the book so that it does not slide.
    template <class T>
    T* addOverBook(std::shared_ptr<T> node)
    {
        return addChild(std::move(node), depth::kHint);
    }

    platform::Sprite* dimmer = nullptr;
    platform::Node* root = nullptr;

private:
    platform::Vec2 hiddenAt_;
    platform::Vec2 shownAt_;
};
