/*
 * Delivers notices by name to a list of observers. The list and the subscription share each
 * observer, so a subscription that ends just clears a flag; `post` skips such observers, and the
 * next `subscribe` removes them.
 */
#include "platform/core/NotificationCenter.h"

namespace platform {

struct NotificationCenter::Observer {
    std::string name;
    Handler handler;
    bool subscribed = true;
};

NotificationCenter::Subscription::Subscription(std::shared_ptr<Observer> observer) : observer_(std::move(observer)) {}

NotificationCenter::Subscription::~Subscription()
{
    // A subscription that has been moved from holds nothing.
    if (observer_) {
        observer_->subscribed = false;
    }
}

NotificationCenter::Subscription NotificationCenter::subscribe(std::string_view name, Handler handler)
{
    std::erase_if(observers_, [](const auto& observer) { return !observer->subscribed; });
    observers_.push_back(std::make_shared<Observer>(Observer{std::string(name), std::move(handler)}));
    return Subscription(observers_.back());
}

void NotificationCenter::post(std::string_view name, const std::string& payload)
{
    // The copy also keeps a running handler alive if it leaves and then subscribes anew.
    const auto present = observers_; // A handler may change the list.
    for (const auto& observer : present) {
        if (observer->subscribed && observer->name == name) {
            observer->handler(payload);
        }
    }
}

} // namespace platform
