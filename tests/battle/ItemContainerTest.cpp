/*
 * Drops potions on the field and taps at them, to pin which item a tap picks and when it picks
 * none. The fixture's helper puts a potion both into the scene and into the container's list, so a
 * test can take it out of either one alone and tap again.
 */
#include "battle/ItemContainer.h"

#include "battle/Item.h"
#include "tests/battle/FieldTest.h"

using namespace platform;
using support::scene;

namespace {

class ItemContainerTest : public FieldTest {
protected:
    Item* drop(Vec2 where)
    {
        Item* item = scene()->addChild(Item::createWithConfg(ITEM_POTION), where);
        items.addItem(item);
        return item;
    }

    bool tapAt(Vec2 where) { return items.underTouch(Rect::around(where, {5, 5})); }

    ItemContainer& items = *ItemContainer::getInstance();
};

TEST_F(ItemContainerTest, ATapPicksTheOldestItemUnderItThatIsNotYetFlying)
{
    const Item* first = drop({400, 300});
    const Item* second = drop({405, 300});
    ASSERT_TRUE(tapAt({402, 300}));
    EXPECT_TRUE(first->isPicked());
    EXPECT_FALSE(second->isPicked());
    ASSERT_TRUE(tapAt({402, 300}));
    EXPECT_TRUE(second->isPicked());
    EXPECT_FALSE(tapAt({402, 300})) << "both are flying";
    EXPECT_FALSE(tapAt({100, 100}));
}

TEST_F(ItemContainerTest, AnItemThatLeftTheFieldOrTheListCannotBePicked)
{
    Item* removed = drop({400, 300});
    items.removeItme(removed);
    // Removing an item that is no longer listed must do no harm.
    items.removeItme(removed);
    EXPECT_FALSE(tapAt({400, 300}));

    drop({400, 300})->removeFromParent();
    EXPECT_FALSE(tapAt({400, 300})) << "gone with its scene";

    drop({400, 300});
    // The `items` reference is used again after this call, so the container has to be emptied in
    // place.
    ItemContainer::destroy();
    EXPECT_FALSE(tapAt({400, 300})) << "the list is emptied before each battle";
}

} // namespace
