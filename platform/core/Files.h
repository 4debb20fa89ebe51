#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The packaged assets, named by their path from the asset root.
class Files {
public:
    /// A file is taken from the first of the folders that has it.
    explicit Files(std::vector<std::string> roots);

    /// The folder "assets" beside the running program.
    static std::string defaultRoot();

    std::optional<std::string> fullPath(std::string_view path) const;
    std::optional<std::string> read(std::string_view path) const;

    /// Reads a file without which the game cannot go on, or ends it with a message.
    std::string require(std::string_view path) const;

private:
    std::vector<std::string> roots_;
};

} // namespace platform
