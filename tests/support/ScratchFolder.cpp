/*
 * Makes a folder of its own under the system's temporary directory, and deletes it with its
 * contents at the end.
 */
#include "tests/support/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace support {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() : root_(fs::temp_directory_path() / "four-titans-XXXXXX")
{
    // Replaces the six X's in place, so `root_` then holds the real name.
    if (!mkdtemp(root_.data())) {
        throw std::runtime_error("cannot create " + root_);
    }
}

ScratchFolder::~ScratchFolder()
{
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void ScratchFolder::write(std::string_view name, std::string_view bytes) const
{
    const fs::path file = path(name);
    fs::create_directories(file.parent_path());
    // The flush brings out write errors before the stream is tested.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace support
