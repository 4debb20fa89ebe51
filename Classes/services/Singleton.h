#pragma once

#include <memory>
#include <vector>

/// Knows the managers that exist.
class Singletons {
public:
    /// The latest first. Whichever is used again starts afresh.
    static void destroyAll()
    {
        while (!destroyers_.empty()) {
            const auto destroy = destroyers_.back();
            destroyers_.pop_back();
            destroy();
        }
    }

private:
    template <class Manager>
    friend class Singleton;

    static inline std::vector<void (*)()> destroyers_;
};

/// The one instance of a manager, made on first use and kept until the application ends.
template <class Manager>
class Singleton {
public:
    static Manager* getInstance()
    {
        static std::unique_ptr<Manager> instance;
        if (!instance) {
            instance = std::make_unique<Manager>();
            Singletons::destroyers_.push_back([] { instance.reset(); });
        }
        return instance.get();
    }
};
