#include "tests/support/FailingDisk.h"

#include <sqlite3.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace support {
namespace {

constexpr const char* kName = "failing-disk";

/// The methods of one kind of file of the real disk, and the same with the writes passing through here first.
struct Kind {
    const sqlite3_io_methods* real = nullptr;
    sqlite3_io_methods failing{};
};

struct State {
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    std::array<Kind, 4> kinds{}; ///< The real disk has a few, such as the database's and its journal's.
    int writesLeft = -1;         ///< Below 0 while healed.
    bool failed = false;
    bool registered = false;
};

State state;

bool mayWrite()
{
    if (state.writesLeft < 0) {
        return true;
    }
    if (state.writesLeft == 0) {
        state.failed = true;
        return false;
    }
    --state.writesLeft;
    return true;
}

const sqlite3_io_methods& realOf(const sqlite3_file* file)
{
    for (const Kind& kind : state.kinds) {
        if (file->pMethods == &kind.failing) {
            return *kind.real;
        }
    }
    std::abort();
}

const sqlite3_io_methods* failingOf(const sqlite3_io_methods* real)
{
    for (Kind& kind : state.kinds) {
        if (!kind.real) {
            kind.real = real;
            kind.failing = *real;
            kind.failing.xWrite = [](sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
                return mayWrite() ? realOf(file).xWrite(file, data, amount, offset) : SQLITE_IOERR_WRITE;
            };
            kind.failing.xTruncate = [](sqlite3_file* file, sqlite3_int64 size) {
                return mayWrite() ? realOf(file).xTruncate(file, size) : SQLITE_IOERR_TRUNCATE;
            };
        }
        if (kind.real == real) {
            return &kind.failing;
        }
    }
    std::abort();
}

/// The real disk's file, with its writes passing through here first.
int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    const int result = state.real->xOpen(state.real, name, file, flags, outFlags);
    if (file->pMethods) {
        file->pMethods = failingOf(file->pMethods);
    }
    return result;
}

} // namespace

FailingDisk::FailingDisk()
{
    if (state.registered) {
        throw std::logic_error("one failing disk at a time");
    }
    state.real = sqlite3_vfs_find(nullptr);
    state.vfs = *state.real;
    state.vfs.zName = kName;
    state.vfs.xOpen = open;
    state.vfs.pNext = nullptr;
    sqlite3_vfs_register(&state.vfs, 1);
    state.registered = true;
}

// Files opened through it may outlive it, and keep its methods, which write through from now on.
FailingDisk::~FailingDisk()
{
    sqlite3_vfs_unregister(&state.vfs);
    state.registered = false;
    heal();
}

void FailingDisk::failAfter(int writes)
{
    state.writesLeft = writes;
    state.failed = false;
}

void FailingDisk::heal()
{
    state.writesLeft = -1;
}

bool FailingDisk::hasFailed() const
{
    return state.failed;
}

std::map<std::string, std::string> storedValues(const std::string& path)
{
    sqlite3* connection = nullptr;
    std::map<std::string, std::string> values;
    if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            connection, "SELECT key, value FROM progress",
            [](void* into, int, char** row, char**) {
                static_cast<std::map<std::string, std::string>*>(into)->emplace(row[0], row[1] ? row[1] : "");
                return 0;
            },
            &values, nullptr);
    }
    sqlite3_close(connection);
    return values;
}

} // namespace support
