#pragma once

/// The one instance of a manager, made on first use.
template <class Manager>
class Singleton {
public:
    static Manager* getInstance()
    {
        static Manager instance;
        return &instance;
    }
};
