#pragma once

#include "platform/core/Geometry.h"
#include "services/Singleton.h"

#include <vector>

class Item;

/// The dropped items that can still be picked up, oldest first. An item leaves the list before it leaves the field.
class ItemContainer : public Singleton<ItemContainer> {
public:
    static void destroy() { getInstance()->items_.clear(); }

    void addItem(Item* item) { items_.push_back(item); }
    void removeItme(Item* item) { std::erase(items_, item); }

    /// Picks up the first item under the area, if there is one.
    bool underTouch(const platform::Rect& area);

private:
    std::vector<Item*> items_;
};
