#pragma once

#include <string>

namespace platform {

/// SQLite takes paths of a few hundred bytes, where the system takes thousands: a store deep in a folder tree could
/// not be opened at all. Null where SQLite takes the path as it is; otherwise the name of a file system for
/// `sqlite3_open_v2` that reaches each file of the store through an open descriptor of its folder.
const char* vfsForPath(const std::string& absolutePath);

} // namespace platform
