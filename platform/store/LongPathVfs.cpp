#include "platform/store/LongPathVfs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>

namespace platform {
namespace {

constexpr auto kName = "long-paths";
/// What SQLite adds to the name of a store for its journals.
constexpr std::size_t kLongestSuffix = sizeof("-journal");

sqlite3_vfs* plain()
{
    static sqlite3_vfs* const vfs = sqlite3_vfs_find(nullptr);
    return vfs;
}

/// The same file by a short name, /proc/self/fd/N/NAME, through a descriptor of its folder that stays open. SQLite
/// keeps the name it opened a file by until the file is closed, so each one lives on; a store has few of them. Null
/// where the folder cannot be reached.
const char* shortName(const char* path)
{
    static std::mutex guard;
    static std::map<std::string, int, std::less<>> folders;
    static std::map<std::string, std::string, std::less<>> names;
    const std::lock_guard lock(guard);
    if (const auto known = names.find(path); known != names.end()) {
        return known->second.c_str() + 4;
    }
    const std::filesystem::path file(path);
    auto folder = folders.find(file.parent_path().string());
    if (folder == folders.end()) {
        const int descriptor = open(file.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) {
            return nullptr;
        }
        folder = folders.emplace(file.parent_path().string(), descriptor).first;
    }
    // SQLite looks for the parameters of a name after its end and for its start by four zero bytes before it.
    const std::string name = "/proc/self/fd/" + std::to_string(folder->second) + "/" + file.filename().string();
    return names.emplace(path, std::string(4, '\0') + name + std::string(4, '\0')).first->second.c_str() + 4;
}

int fullPathname(sqlite3_vfs*, const char* name, int room, char* full)
{
    std::string path = name;
    if (path.front() != '/') {
        std::error_code failed;
        path = (std::filesystem::current_path(failed) / path).lexically_normal().string();
    }
    if (path.size() >= static_cast<std::size_t>(room)) {
        return SQLITE_CANTOPEN;
    }
    std::memcpy(full, path.c_str(), path.size() + 1);
    return SQLITE_OK;
}

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    const char* reached = name ? shortName(name) : nullptr;
    if (name && !reached) {
        return SQLITE_CANTOPEN;
    }
    return plain()->xOpen(plain(), reached, file, flags, outFlags);
}

int deleteFile(sqlite3_vfs*, const char* name, int syncFolder)
{
    const char* reached = shortName(name);
    return reached ? plain()->xDelete(plain(), reached, syncFolder) : SQLITE_IOERR_DELETE;
}

int accessFile(sqlite3_vfs*, const char* name, int flags, int* answer)
{
    const char* reached = shortName(name);
    if (!reached) {
        *answer = 0;
        return SQLITE_OK;
    }
    return plain()->xAccess(plain(), reached, flags, answer);
}

sqlite3_vfs longPaths()
{
    sqlite3_vfs vfs = *plain();
    vfs.zName = kName;
    vfs.mxPathname = PATH_MAX;
    vfs.pNext = nullptr;
    vfs.xFullPathname = fullPathname;
    vfs.xOpen = openFile;
    vfs.xDelete = deleteFile;
    vfs.xAccess = accessFile;
    return vfs;
}

const char* registered()
{
    static sqlite3_vfs vfs = longPaths();
    static const int registration = sqlite3_vfs_register(&vfs, 0);
    return registration == SQLITE_OK ? vfs.zName : nullptr;
}

} // namespace

const char* vfsForPath(const std::string& absolutePath)
{
    sqlite3_initialize();
    if (absolutePath.size() + kLongestSuffix <= static_cast<std::size_t>(plain()->mxPathname)) {
        return nullptr;
    }
    return registered();
}

} // namespace platform
