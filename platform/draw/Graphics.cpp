#include "platform/draw/Graphics.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/PropertyList.h"
#include "platform/draw/Display.h"
#include "platform/draw/Font.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

Graphics::Graphics(Display& display, const Files& files) : display_(display), files_(files) {}

Graphics::~Graphics() = default;

void Graphics::loadSheet(std::string_view plist)
{
    if (const auto sheet = std::ranges::find(sheets_, plist, &Sheet::path); sheet != sheets_.end()) {
        ++sheet->loads;
    } else {
        sheets_.push_back({std::string(plist), readSheet(plist)});
    }
}

void Graphics::dropSheet(std::string_view plist)
{
    const auto sheet = std::ranges::find(sheets_, plist, &Sheet::path);
    if (sheet != sheets_.end() && --sheet->loads == 0) {
        sheets_.erase(sheet);
    }
}

Picture Graphics::findFrame(std::string_view name) const
{
    for (auto sheet = sheets_.rbegin(); sheet != sheets_.rend(); ++sheet) {
        if (const auto found = sheet->frames.find(name); found != sheet->frames.end()) {
            return found->second;
        }
    }
    return nullptr;
}

Picture Graphics::loadImage(std::string_view path)
{
    return images_.get(path, [&] {
        const auto texture = loadTexture(path);
        return SpriteFrame{std::string(path), texture ? texture->size() : Size{}, texture, {0, 0, 1, 1}};
    });
}

std::shared_ptr<Texture> Graphics::loadTexture(std::string_view path)
{
    std::shared_ptr<Texture> texture = takePrefetched(path);
    if (texture) {
        return texture;
    }
    files_.parseOptional("picture", path, [&](std::string_view bytes) { texture = display_.loadTexture(bytes); });
    return texture;
}

void Graphics::prefetch(std::string_view path)
{
    prefetched_.emplace(path, std::async(std::launch::async, [this, name = std::string(path)] {
                            std::optional<Image> image;
                            try {
                                if (const auto bytes = files_.read(name)) {
                                    image = Image::decode(*bytes);
                                }
                            } catch (const std::runtime_error&) {
                                // Read again by the load, which tells what is wrong.
                            }
                            return image;
                        }));
}

std::shared_ptr<Texture> Graphics::takePrefetched(std::string_view path)
{
    const auto found = prefetched_.find(path);
    if (found == prefetched_.end()) {
        return nullptr;
    }
    const std::optional<Image> image = found->second.get();
    prefetched_.erase(found);
    try {
        return image ? display_.createTexture(*image) : nullptr;
    } catch (const std::runtime_error&) {
        // The load from the file fails again, and is told.
        return nullptr;
    }
}

void Graphics::setFont(std::string_view path)
{
    const auto location = files_.fullPath(path);
    font_ = location ? Font::open(*location, display_) : nullptr;
    if (!font_) {
        log::fatal(std::string("cannot read ").append(path));
    }
}

Font& Graphics::font()
{
    if (!font_) {
        log::fatal("a label was made before the font was set");
    }
    return *font_;
}

Graphics::Frames Graphics::readSheet(std::string_view plist)
{
    Frames frames;
    files_.parseOptional("sheet", plist, [&](std::string_view bytes) {
        const PropertyList sheet = PropertyList::parse(bytes);
        const auto texture = loadTexture(Files::beside(plist, sheet.at("texture").text()));
        for (const PropertyList& entry : sheet.at("frames").entries()) {
            const auto number = [&](std::string_view key) { return static_cast<float>(entry.at(key).integer()); };
            const Rect pixels{number("x"), number("y"), number("width"), number("height")};
            frames[entry.key()] = std::make_shared<SpriteFrame>(
                SpriteFrame{entry.key(), pixels.size(), texture, texture ? texture->region(pixels) : Rect{}});
        }
    });
    return frames;
}

} // namespace platform
