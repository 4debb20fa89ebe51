#include "battle/ItemContainer.h"

#include "battle/Item.h"

using namespace platform;

void ItemContainer::addItem(Item* item)
{
    items_.push_back(retain(item));
}

void ItemContainer::removeItme(Item* item)
{
    std::erase_if(items_, [item](const std::weak_ptr<Item>& each) { return each.lock().get() == item; });
}

bool ItemContainer::underTouch(const Rect& area)
{
    // An item that has left the field without being taken off the list is no longer there to pick.
    std::erase_if(items_, [](const std::weak_ptr<Item>& each) {
        const auto item = each.lock();
        return !item || !item->isRunning();
    });
    for (auto each = items_.begin(); each != items_.end(); ++each) {
        const auto item = each->lock();
        if (!item->isPicked() && item->getBoundingBox().intersects(area)) {
            items_.erase(each);
            item->Move();
            return true;
        }
    }
    return false;
}
