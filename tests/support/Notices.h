#pragma once

#include "platform/core/NotificationCenter.h"
#include "platform/scene/Stage.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// Listens to the stage's notices for as long as it lives.
class Notices {
public:
    /// How many notices of the name have been posted since this call.
    const int& count(std::string_view name)
    {
        int& counted = counts_.emplace_back(0);
        listen(name, [&counted](const std::string&) { ++counted; });
        return counted;
    }

    /// The payloads of the notices of the name posted since this call.
    const std::vector<std::string>& heard(std::string_view name)
    {
        std::vector<std::string>& payloads = payloads_.emplace_back();
        listen(name, [&payloads](const std::string& payload) { payloads.push_back(payload); });
        return payloads;
    }

private:
    template <class Observer>
    void listen(std::string_view name, Observer observer)
    {
        subscriptions_.push_back(platform::stage().notifications().subscribe(name, std::move(observer)));
    }

    // Deques, so that what was handed out stays where it is.
    std::deque<int> counts_;
    std::deque<std::vector<std::string>> payloads_;
    std::vector<platform::NotificationCenter::Subscription> subscriptions_;
};

} // namespace support
