#pragma once

#include "platform/store/Database.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// Values that outlast the process, in an SQLite file. A write that has answered true survives a kill.
/// One that fails is logged, answers false, reads back for this run only, and is tried again with the next. A file
/// that could be opened only for reading is told of once; its writes all answer false and last for this run.
class Store {
public:
    /// Creates the file and its folder if need be. A damaged file is set aside under another name.
    explicit Store(std::string path);

    /// A key that is absent, or holds a value of another type, reads as the fallback; text that holds a number and
    /// nothing else reads as that number. A number beyond int's range reads as the nearest int, and writing that int
    /// back keeps the number; a fraction reads towards zero.
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    bool setBool(std::string_view key, bool value) { return setInt(key, value ? 1 : 0); }
    bool setInt(std::string_view key, int value);
    bool setString(std::string_view key, std::string_view value) { return write(key, std::string(value)); }

    /// Saves what the changes set in one commit, so that a kill leaves all of them or none. They read back at once;
    /// the setters answer true inside, and the commit's outcome is the answer here. Changes may nest.
    bool together(const std::function<void()>& changes);

    /// False where the file could be opened only for reading, or not at all: nothing will be saved.
    bool savesProgress() const { return writable_; }

private:
    Database::Value read(std::string_view key) const;
    bool write(std::string_view key, Database::Value value);
    bool save();

    std::string path_;
    std::unique_ptr<Database> database_;
    bool writable_ = false;
    int openChanges_ = 0;
    bool failing_ = false;
    std::map<std::string, Database::Value, std::less<>> unsaved_;
};

} // namespace platform
