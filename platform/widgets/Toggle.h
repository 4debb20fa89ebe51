#pragma once

#include "platform/widgets/Button.h"

#include <vector>

namespace platform {

/// A button that turns to its next looks at each click, and then calls back.
class Toggle : public Button {
public:
    using Callback = std::function<void(Toggle&)>;

    static std::shared_ptr<Toggle> create(std::vector<Looks> states, Callback callback)
    {
        return std::make_shared<Toggle>(std::move(states), std::move(callback));
    }

    Toggle(std::vector<Looks> states, Callback callback);

    /// Does not call back.
    void setSelectedIndex(int index);
    int getSelectedIndex() const { return selected_; }

private:
    void turn();

    std::vector<Looks> states_;
    Callback turned_;
    int selected_ = 0;
};

} // namespace platform
