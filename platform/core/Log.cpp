/*
 * Passes log lines to the current sink. Without one, warnings go to standard error and debug lines
 * are dropped. `missing` remembers what it has reported, and `setSink` clears that memory, so a
 * new sink hears of each missing thing afresh.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace platform::log {
namespace {

Sink currentSink;
std::set<std::string> reportedMissing;

void print(std::string_view line)
{
    // A view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace

void setSink(Sink sink)
{
    currentSink = std::move(sink);
    reportedMissing.clear();
}

void debug(std::string_view tag, std::string_view message)
{
    if (currentSink) {
        currentSink(Level::Debug, std::string(tag).append(": ").append(message));
    }
}

void warning(std::string_view message)
{
    if (currentSink) {
        currentSink(Level::Warning, message);
    } else {
        print(message);
    }
}

void missing(std::string_view kind, std::string_view name)
{
    const auto [line, isNew] = reportedMissing.insert(std::string("missing ").append(kind).append(": ").append(name));
    if (isNew) {
        warning(*line);
    }
}

void fatal(std::string_view message)
{
    print(message);
    if (currentSink) {
        currentSink(Level::Fatal, message);
    }
    std::_Exit(EXIT_FAILURE);
}

} // namespace platform::log
