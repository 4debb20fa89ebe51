/*
 * Finds assets in a list of root folders and loads them whole. Reading goes through `read`, which
 * takes the location from `fullPath`. The callers differ in what a failure does: `read` returns
 * nothing, `require` ends the process, and `parseOptional` logs the file and carries on.
 */
#include "platform/core/Files.h"

#include "platform/core/Log.h"

#include <filesystem>
#include <fstream>

namespace platform {

namespace fs = std::filesystem;

Files::Files(std::vector<std::string> roots) : roots_(std::move(roots)) {}

std::string Files::defaultRoot()
{
    // If the link cannot be read, the path comes back empty and the result is the relative folder
    // "assets".
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
}

std::string Files::beside(std::string_view path, std::string_view name)
{
    // From "ui/menu.plist", the name "../img/a.png" gives "img/a.png".
    return (fs::path(path).parent_path() / name).lexically_normal();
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
    // Opening at the end makes the first position the file's size; it is -1 if the open failed.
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

void Files::parseOptional(std::string_view kind, std::string_view path,
                          const std::function<void(std::string_view bytes)>& parser) const
{
    const auto bytes = read(path);
    if (!bytes) {
        log::missing(kind, path);
        return;
    }
    try {
        parser(*bytes);
    } catch (const std::runtime_error& error) {
        // An exception of another type passes through to the caller.
        log::missing(kind, std::string(path).append(" (").append(error.what()).append(")"));
    }
}

} // namespace platform
