#include "platform/store/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace platform {

StoreLock::StoreLock(const std::string& storePath)
{
    // The folder itself is locked: nothing beside the store can be deleted to let a second copy in, and the folder
    // cannot go without the store going with it.
    const std::filesystem::path folder = std::filesystem::absolute(storePath).parent_path();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    heldElsewhere_ = descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

StoreLock::~StoreLock()
{
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

} // namespace platform
