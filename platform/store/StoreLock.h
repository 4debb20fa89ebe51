#pragma once

#include <string>

namespace platform {

/// A lock on the folder of the store, held while it lives, so that a second copy of the program can tell that the
/// store is in use. The system lets go of it when the process ends, however it ends, so a crash never locks it.
/// Only one store may live in a folder.
class StoreLock {
public:
    explicit StoreLock(const std::string& storePath);
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    ~StoreLock();

    /// Another process holds the lock. A folder that cannot be made or opened is no sign of one: such a
    /// store takes no writes anyway.
    bool heldElsewhere() const { return heldElsewhere_; }

private:
    int descriptor_ = -1;
    bool heldElsewhere_ = false;
};

} // namespace platform
