/*
 * Loads sheets, single pictures and the font, and decodes pictures ahead of their use. A
 * prefetched path moves from the waiting queue to the one decoding task, and then either straight
 * to the load that asks for it or into the uploaded textures. The task only reads and decodes;
 * textures are made, and the queue is changed, on the thread that calls these methods. The queue
 * has no lock, so those calls must all come from one thread.
 */
#include "platform/draw/Graphics.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/PropertyList.h"
#include "platform/draw/Display.h"
#include "platform/draw/Font.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace platform {

namespace {

/// The allocator's own first threshold, which it raises after each large block freed.
constexpr int kLargestHeapBlock = 128 * 1024;

} // namespace

Graphics::Graphics(Display& display, const Files& files) : display_(display), files_(files)
{
    // Pictures are decoded into large blocks, freed once they are textures. Held to its first threshold, the allocator
    // gives each back to the system at once, instead of keeping it in a heap where the next, larger one cannot go.
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
}

// Defined here, where Font is a complete type. The future of a running decode waits for it when
// destroyed, so the display and the files must outlive this object.
Graphics::~Graphics() = default;

void Graphics::loadSheet(std::string_view plist)
{
    if (const auto sheet = std::ranges::find(sheets_, plist, &Sheet::path); sheet != sheets_.end()) {
        // A repeated load only raises the count; the sheet keeps its place in the search order.
        ++sheet->loads;
    } else {
        sheets_.push_back({std::string(plist), readSheet(plist)});
    }
}

void Graphics::dropSheet(std::string_view plist)
{
    const auto sheet = std::ranges::find(sheets_, plist, &Sheet::path);
    // Dropping a sheet that is not loaded does nothing. One loaded twice needs two drops: the
    // first leaves the count at 1.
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
        // A picture that fails to load makes a frame without a texture and with an empty size. The
        // region spans the whole texture.
        return SpriteFrame{std::string(path), texture ? texture->size() : Size{}, texture, {0, 0, 1, 1}};
    });
}

std::shared_ptr<Texture> Graphics::loadTexture(std::string_view path)
{
    // A failed prefetch comes back null as well, so the file is then read here and the error
    // reported.
    std::shared_ptr<Texture> texture = takePrefetched(path);
    if (texture) {
        return texture;
    }
    files_.parseOptional("picture", path, [&](std::string_view bytes) {
        texture = display_.createTexture(display_.decodePicture(bytes));
    });
    return texture;
}

void Graphics::prefetch(std::string_view path)
{
    // A picture that is queued, being decoded, uploaded or in use would otherwise be decoded
    // twice.
    if (path == decoding_ || std::ranges::find(waiting_, path) != waiting_.end() || uploaded_.contains(path) ||
        images_.holds(path)) {
        return;
    }
    waiting_.emplace_back(path);
    // An empty name means that no decode is running, so nothing else would start this one.
    if (decoding_.empty()) {
        decodeNext();
    }
}

void Graphics::prefetchSheet(std::string_view plist)
{
    try {
        if (const auto bytes = files_.read(plist)) {
            prefetch(Files::beside(plist, PropertyList::parse(*bytes).at("texture").text()));
        }
    } catch (const std::runtime_error&) {
        // Told when the sheet is loaded.
    }
}

bool Graphics::uploadPrefetched()
{
    // Waiting for zero seconds only asks whether the task is done, so a frame is never held up by
    // decoding.
    if (!decoding_.empty() && decoded_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        // Copied first, because finishDecoding() puts the next picture's name into decoding_.
        std::string path = decoding_;
        if (auto texture = finishDecoding()) {
            uploaded_.emplace(std::move(path), std::move(texture));
        }
    }
    return !decoding_.empty();
}

std::shared_ptr<Texture> Graphics::takePrefetched(std::string_view path)
{
    if (const auto uploaded = uploaded_.find(path); uploaded != uploaded_.end()) {
        // A prefetched texture serves one load. Afterwards only its users keep it alive.
        std::shared_ptr<Texture> texture = std::move(uploaded->second);
        uploaded_.erase(uploaded);
        return texture;
    }
    if (path == decoding_) {
        // Waits if the decode is still running, as starting over would take longer.
        return finishDecoding();
    }
    // Not begun: it is loaded as any other.
    if (const auto waiting = std::ranges::find(waiting_, path); waiting != waiting_.end()) {
        // Left in the queue, it would be decoded later for a load that is already over.
        waiting_.erase(waiting);
    }
    return nullptr;
}

void Graphics::decodeNext()
{
    decoding_.clear();
    if (waiting_.empty()) {
        return;
    }
    decoding_ = std::move(waiting_.front());
    waiting_.pop_front();
    // The task has its own copy of the path, as decoding_ may change on the calling thread. The
    // old future has been emptied by get(), so replacing it does not wait.
    decoded_ = std::async(std::launch::async, [this, path = decoding_] {
        std::optional<Image> image;
        try {
            if (const auto bytes = files_.read(path)) {
                image = display_.decodePicture(*bytes);
            }
        } catch (const std::runtime_error&) {
            // Read again by the load, which tells what is wrong.
        }
        return image;
    });
}

std::shared_ptr<Texture> Graphics::finishDecoding()
{
    std::shared_ptr<Texture> texture;
    // get() blocks until the task ends and may be called once per task; decodeNext() below then
    // sets up a new future or clears the name.
    if (const std::optional<Image> image = decoded_.get()) {
        try {
            texture = display_.createTexture(*image);
        } catch (const std::runtime_error&) {
            // The load from the file fails again, and is told.
        }
    }
    // The decoded image is gone by here, so the next decode does not add to it in memory.
    decodeNext();
    return texture;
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
        // If the picture fails, the frames are still made with their names and sizes, but with no
        // texture and an empty region.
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
