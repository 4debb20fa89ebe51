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
    const std::string path = storePath + ".lock";
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path(), ignored);
    descriptor_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) {
        descriptor_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    heldElsewhere_ = descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

StoreLock::~StoreLock()
{
    if (descriptor_ >= 0) {
        close(descriptor_);
    }
}

} // namespace platform
