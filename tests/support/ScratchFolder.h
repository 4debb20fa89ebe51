#pragma once

#include <string>
#include <string_view>

namespace support {

/// A temporary folder that goes with its owner.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::string path(std::string_view name) const { return (root_ + "/").append(name); }

    /// Creates the folders on the way.
    void write(std::string_view name, std::string_view bytes) const;

private:
    std::string root_;
};

} // namespace support
