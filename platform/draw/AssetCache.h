#pragma once

#include "platform/draw/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Shares loaded assets by name. Those with a small `texture` stay for good, the others while somebody holds them.
template <class Asset>
class AssetCache {
public:
    template <class Load>
    std::shared_ptr<const Asset> get(std::string_view name, Load load)
    {
        if (const auto known = known_.find(name); known != known_.end()) {
            if (auto asset = known->second.lock()) {
                return asset;
            }
        }
        std::shared_ptr<const Asset> asset = std::make_shared<Asset>(load());
        known_[std::string(name)] = asset;
        const Size size = asset->texture ? asset->texture->size() : Size{};
        if (size.width * size.height <= kMostPixelsKept) {
            kept_.push_back(asset);
        }
        return asset;
    }

    /// Whether the asset is loaded and still in use.
    bool holds(std::string_view name) const
    {
        const auto known = known_.find(name);
        return known != known_.end() && !known->second.expired();
    }

private:
    static constexpr float kMostPixelsKept = 512 * 512;

    std::map<std::string, std::weak_ptr<const Asset>, std::less<>> known_;
    std::vector<std::shared_ptr<const Asset>> kept_;
};

} // namespace platform
