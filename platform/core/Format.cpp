/*
 * Formats in two passes: the first only measures the text, the second writes it into a string of
 * that length.
 */
#include "platform/core/Format.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace platform {

std::string format(const char* pattern, ...)
{
    std::va_list arguments;
    va_start(arguments, pattern);
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);

    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    // Measuring has used up the list, so it is started again.
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

} // namespace platform
