/*
 * Turns requests to play into notes in memory, provided the sound's file is found; a path found
 * once is not looked up again.
 */
#include "tests/support/RecordingAudio.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace support {

void RecordingAudio::playMusic(std::string_view path)
{
    // A missing file also silences whatever was playing before.
    music_ = load(path) ? path : "";
}

void RecordingAudio::playEffect(std::string_view path)
{
    if (load(path)) {
        effects_.emplace_back(path);
    }
}

int RecordingAudio::timesHeard(std::string_view path) const
{
    return static_cast<int>(std::ranges::count(effects_, path));
}

bool RecordingAudio::load(std::string_view path)
{
    if (isLoaded(path)) {
        return true;
    }
    if (!files_.fullPath(path)) {
        // The path is not remembered, so another try logs again.
        platform::log::missing("sound", path);
        return false;
    }
    loaded_.emplace(path);
    return true;
}

} // namespace support
