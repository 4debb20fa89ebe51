#include "platform/core/Files.h"

#include "platform/core/Log.h"

#include <filesystem>
#include <fstream>

namespace platform {

namespace fs = std::filesystem;

Files::Files(std::vector<std::string> roots) : roots_(std::move(roots)) {}

std::string Files::defaultRoot()
{
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
}

std::optional<std::string> Files::fullPath(std::string_view path) const
{
    for (const std::string& root : roots_) {
        const fs::path candidate = fs::path(root) / path;
        std::error_code ignored;
        if (fs::is_regular_file(candidate, ignored)) {
            return candidate.string();
        }
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view path) const
{
    const auto location = fullPath(path);
    if (!location) {
        return std::nullopt;
    }
    std::ifstream file(*location, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (size < 0) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!file.seekg(0).read(bytes.data(), size)) {
        return std::nullopt;
    }
    return bytes;
}

std::string Files::require(std::string_view path) const
{
    auto bytes = read(path);
    if (!bytes) {
        log::fatal(std::string("cannot read ").append(path));
    }
    return std::move(*bytes);
}

} // namespace platform
