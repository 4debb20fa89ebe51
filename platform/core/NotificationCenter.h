#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Named notices, delivered at once and in the order of subscription. An observer may post, subscribe or leave.
class NotificationCenter {
    struct Observer;

public:
    using Handler = std::function<void(const std::string& payload)>;

    /// Keeps its observer registered for as long as it lives.
    class Subscription {
    public:
        explicit Subscription(std::shared_ptr<Observer> observer);
        Subscription(Subscription&&) = default;
        Subscription& operator=(Subscription&&) = delete;
        ~Subscription();

    private:
        std::shared_ptr<Observer> observer_;
    };

    [[nodiscard]] Subscription subscribe(std::string_view name, Handler handler);
    void post(std::string_view name, const std::string& payload = {});

private:
    std::vector<std::shared_ptr<Observer>> observers_;
};

} // namespace platform
