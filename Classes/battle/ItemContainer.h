#pragma once

#include "platform/core/Geometry.h"
#include "services/Singleton.h"

#include <memory>
#include <vector>

class Item;

/// The dropped items that can still be picked up, oldest first. It owns none, and forgets those that leave the field.
class ItemContainer : public Singleton<ItemContainer> {
public:
    /// Empties the list, before each battle.
    static void destroy() { getInstance()->items_.clear(); }

    void addItem(Item* item);

    /// Nothing happens for an item that is not listed.
    void removeItme(Item* item);

    /// Sends the first unpicked item under the area flying, and answers whether there was one.
    bool underTouch(const platform::Rect& area);

private:
    std::vector<std::weak_ptr<Item>> items_;
};
