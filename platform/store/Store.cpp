#include "platform/store/Store.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Moves the file, with its journal, to a name that nothing has yet.
std::string setAside(const std::string& path)
{
    std::string aside = path + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) {
        aside = format("%s.damaged-%d", path.c_str(), number);
    }
    fs::rename(path, aside);
    for (const char* ending : {"-wal", "-shm"}) {
        if (fs::exists(path + ending)) {
            fs::rename(path + ending, aside + ending);
        }
    }
    return aside;
}

std::unique_ptr<Database> openForWriting(const std::string& path)
{
    fs::create_directories(fs::absolute(path).parent_path());
    try {
        return std::make_unique<Database>(path, Database::Access::ReadWrite);
    } catch (const Database::Error& error) {
        if (!error.damaged) {
            throw;
        }
        log::warning(format("%s is damaged (%s); it is kept as %s and progress starts afresh", path.c_str(),
                            error.what(), setAside(path).c_str()));
        return std::make_unique<Database>(path, Database::Access::ReadWrite);
    }
}

std::unique_ptr<Database> openSnapshot(const std::string& path)
{
    try {
        return std::make_unique<Database>(path, Database::Access::Snapshot);
    } catch (const Database::Error&) {
        return nullptr;
    }
}

/// The number that text holds with nothing but spaces round it, as tools that store every value as text write it;
/// nothing for other text.
Database::Value numberIn(std::string_view text)
{
    constexpr std::string_view kSpaces = " \t\n\r";
    text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
    text.remove_suffix(text.size() - std::min(text.find_last_not_of(kSpaces) + 1, text.size()));
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    const char* end = text.data() + text.size();
    std::int64_t number = 0;
    if (const auto [stop, error] = std::from_chars(text.data(), end, number); error == std::errc() && stop == end) {
        return number;
    }
    // Neither "inf" nor "nan" is a figure that a tool writes for a count.
    double fraction = 0;
    if (const auto [stop, error] = std::from_chars(text.data(), end, fraction);
        error == std::errc() && stop == end && std::isfinite(fraction)) {
        return fraction;
    }
    return {};
}

/// A stored number as the nearest int, a fraction towards zero; nothing for a value of another type.
std::optional<int> nearestInt(const Database::Value& value)
{
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return static_cast<int>(std::clamp<std::int64_t>(*number, INT_MIN, INT_MAX));
    }
    if (const auto* fraction = std::get_if<double>(&value); fraction && !std::isnan(*fraction)) {
        return static_cast<int>(std::clamp<double>(*fraction, INT_MIN, INT_MAX));
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return nearestInt(numberIn(*text));
    }
    return std::nullopt;
}

} // namespace

Store::Store(std::string path) : path_(std::move(path))
{
    try {
        database_ = openForWriting(path_);
        writable_ = true;
    } catch (const std::runtime_error& error) {
        log::warning(format("cannot open %s (%s); progress will not be saved", path_.c_str(), error.what()));
        database_ = openSnapshot(path_);
    }
}

bool Store::getBool(std::string_view key, bool fallback) const
{
    const int number = getInt(key, -1);
    return number == 0 || number == 1 ? number == 1 : fallback;
}

int Store::getInt(std::string_view key, int fallback) const
{
    return nearestInt(read(key)).value_or(fallback);
}

bool Store::setInt(std::string_view key, int value)
{
    if (value == INT_MAX || value == INT_MIN) {
        // The figure beyond read as this end of the range, so writing the end back would only lose it.
        const Database::Value stored = read(key);
        if (nearestInt(stored) == value && stored != Database::Value(std::int64_t{value})) {
            return write(key, stored);
        }
    }
    return write(key, std::int64_t{value});
}

std::string Store::getString(std::string_view key, std::string_view fallback) const
{
    const Database::Value value = read(key);
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : std::string(fallback);
}

Database::Value Store::read(std::string_view key) const
{
    if (const auto unsaved = unsaved_.find(key); unsaved != unsaved_.end()) {
        return unsaved->second;
    }
    try {
        return database_ ? database_->read(key) : Database::Value{};
    } catch (const Database::Error& error) {
        // Going on with the fallback would soon write it over the real value.
        log::fatal(format("cannot read %s (%s)", path_.c_str(), error.what()));
    }
}

bool Store::write(std::string_view key, Database::Value value)
{
    unsaved_[std::string(key)] = std::move(value);
    return openChanges_ > 0 || save();
}

bool Store::together(const std::function<void()>& changes)
{
    ++openChanges_;
    try {
        changes();
    } catch (...) {
        --openChanges_;
        throw;
    }
    return --openChanges_ > 0 || save();
}

bool Store::save()
{
    // A store opened only for reading has told already that nothing will be saved.
    if (!writable_ || unsaved_.empty()) {
        return unsaved_.empty();
    }
    try {
        database_->write(unsaved_);
        unsaved_.clear();
    } catch (const Database::Error& error) {
        if (!failing_) {
            log::warning(format("cannot save progress to %s (%s)", path_.c_str(), error.what()));
        }
        failing_ = true;
        return false;
    }
    failing_ = false;
    return true;
}

} // namespace platform
