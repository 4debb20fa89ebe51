/*
 * Steps a button through a ring of looks, one per click.
 */
#include "platform/widgets/Toggle.h"

namespace platform {

// The base copies its first look before states is moved from; an empty list throws.
Toggle::Toggle(std::vector<Looks> states, Callback callback)
    : Button(states.at(0), [this](Button&) { turn(); }), states_(std::move(states)), turned_(std::move(callback))
{}

void Toggle::setSelectedIndex(int index)
{
    setLooks(states_.at(index));
    selected_ = index;
}

void Toggle::turn()
{
    setSelectedIndex((selected_ + 1) % static_cast<int>(states_.size()));
    if (turned_) {
        turned_(*this);
    }
}

} // namespace platform
