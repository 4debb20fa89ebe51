#pragma once

#include <functional>
#include <string_view>

/// The process's log. It goes to standard error, debug lines left out, until another sink is set.
namespace platform::log {

enum class Level { Debug, Warning, Fatal };

using Sink = std::function<void(Level level, std::string_view line)>;

/// An empty sink brings standard error back. Either way, what was reported missing is forgotten.
void setSink(Sink sink);

void debug(std::string_view tag, std::string_view message);
void warning(std::string_view message);

/// Warns "missing KIND: NAME", once for each name.
void missing(std::string_view kind, std::string_view name);

/// Ends the process with exit status 1. No destructor runs, so nothing more is written to the store.
[[noreturn]] void fatal(std::string_view message);

} // namespace platform::log
