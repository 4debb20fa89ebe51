#pragma once

#include "platform/draw/AssetCache.h"
#include "platform/draw/Image.h"
#include "platform/draw/SpriteFrame.h"

#include <deque>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Display;
class Files;
class Font;
struct SkeletonAsset;

/// What has been loaded for drawing: images, sprite sheets, skeletons and the font.
class Graphics {
public:
    Graphics(Display& display, const Files& files);
    ~Graphics();

    /// Loads are counted: a sheet goes when it has been dropped as often as it was loaded.
    void loadSheet(std::string_view plist);

    /// Frames that are in use stay alive, but can no longer be found.
    void dropSheet(std::string_view plist);
    void dropAllSheets() { sheets_.clear(); }

    /// Null, without a word, if no loaded sheet has it. Of two sheets, the one loaded later wins.
    Picture findFrame(std::string_view name) const;

    Picture loadImage(std::string_view path);

    /// Null, and logged, if the file is missing or damaged.
    std::shared_ptr<Texture> loadTexture(std::string_view path);

    /// Decodes a picture on a thread of its own, for the next `loadTexture` of it to take up: the first screen's
    /// picture can thus be read while the window opens. What goes wrong there is told when it is loaded. One picture
    /// is decoded at a time, the others wait their turn, so that no more than one lies decoded in memory. A picture
    /// already loaded and in use is left alone.
    void prefetch(std::string_view path);

    /// Prefetches the picture of a sheet, which a sheet missing or damaged leaves alone.
    void prefetchSheet(std::string_view plist);

    /// Makes a texture at once of the prefetched picture if it is decoded by now, so that loading it later costs
    /// nothing, and starts on the next: a loading screen calls it between its frames. Answers whether pictures are
    /// still to be decoded.
    bool uploadPrefetched();

    /// The font of all labels. The game ends if it cannot be read.
    void setFont(std::string_view path);
    Font& font();

    AssetCache<SkeletonAsset>& skeletons() { return skeletons_; }

private:
    using Frames = std::map<std::string, Picture, std::less<>>;

    struct Sheet {
        std::string path;
        Frames frames;
        int loads = 1;
    };

    Frames readSheet(std::string_view plist);
    std::shared_ptr<Texture> takePrefetched(std::string_view path);
    void decodeNext();
    /// Null where the picture could not be read or made a texture: the load from the file tells why.
    std::shared_ptr<Texture> finishDecoding();

    Display& display_;
    const Files& files_;
    std::vector<Sheet> sheets_;
    AssetCache<SpriteFrame> images_;
    AssetCache<SkeletonAsset> skeletons_;
    std::unique_ptr<Font> font_;
    // Prefetched pictures: the one being decoded, those waiting for their turn, and those made textures.
    std::string decoding_;
    std::future<std::optional<Image>> decoded_;
    std::deque<std::string> waiting_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> uploaded_;
};

} // namespace platform
