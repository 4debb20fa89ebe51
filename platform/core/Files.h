#pragma once

#include "platform/core/Log.h"

#include <functional>
#include <optional>
#include <stdexcept>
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

    /// The path of a file that another file names.
    static std::string beside(std::string_view path, std::string_view name);

    std::optional<std::string> fullPath(std::string_view path) const;
    std::optional<std::string> read(std::string_view path) const;

    /// Reads a file without which the game cannot go on, or ends it with a message.
    std::string require(std::string_view path) const;

    /// Likewise, and ends the game too if the parser throws `std::runtime_error`.
    template <class Parser>
    auto parse(std::string_view path, Parser parser) const
    {
        try {
            return parser(require(path));
        } catch (const std::runtime_error& error) {
            log::fatal(std::string("cannot read ").append(path).append(": ").append(error.what()));
        }
    }

    /// For a file that the game can do without: if it is absent, or the parser throws, it is logged as missing.
    void parseOptional(std::string_view kind, std::string_view path,
                       const std::function<void(std::string_view bytes)>& parser) const;

private:
    std::vector<std::string> roots_;
};

} // namespace platform
