#pragma once

#include <map>
#include <string>

namespace support {

/// The disk as a kill leaves it: once armed, the store's files take a given number of writes more and then no more,
/// so that what is on the disk is what a process killed at that moment would have left. It stands in for the disk
/// of every store opened while it lives; one at a time.
class FailingDisk {
public:
    FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
    ~FailingDisk();

    /// The next `writes` writes reach the files; every one after them fails.
    void failAfter(int writes);

    /// Every write reaches the files again.
    void heal();

    /// Some write has failed since the last arming.
    bool hasFailed() const;
};

/// Every key of the store's file with its value as text, as a start would find them.
std::map<std::string, std::string> storedValues(const std::string& path);

} // namespace support
