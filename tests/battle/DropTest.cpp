/*
 * Drops coins and items on an empty scene and checks when they land, fly, pay out and vanish. Most
 * checks work in pairs: just before a computed moment nothing has happened, and just after it the
 * effect is there. Resources and the party have to be loaded before anything is dropped. An item
 * must be both in the scene and in the item container, since picking goes through the container.
 */
#include "battle/Coin.h"
#include "battle/Item.h"
#include "battle/ItemContainer.h"
#include "services/GameData.h"
#include "services/Notifications.h"
#include "services/ResourceManager.h"
#include "services/UserDate.h"
#include "tests/battle/FieldTest.h"

#include <cstdlib>

using namespace platform;
using support::findAll;
using support::scene;

namespace {

// Adds up to 1.6 seconds. The tests stop 0.02 short of it, while the coin still lies where it
// landed.
constexpr float kBounceSeconds = 0.35f + 0.4f + 0.2f + 0.1f + 0.05f + 0.5f;

class DropTest : public FieldTest {
protected:
    DropTest()
    {
        ResourceManager::getInstance()->loadAllResource();
        party.init();
    }

    Item* drop(__ITEMTYPE__ type, Vec2 where)
    {
        Item* item = scene()->addChild(Item::createWithConfg(type), where);
        ItemContainer::getInstance()->addItem(item);
        item->jump();
        return item;
    }

    static bool pickAt(Vec2 where) { return ItemContainer::getInstance()->underTouch(Rect::around(where, {5, 5})); }

    UserDate& party = *UserDate::getInstance();
};

TEST_F(DropTest, ACoinAddsItsValueOnlyWhenItReachesTheCounterAt800UnitsASecond)
{
    // A fixed seed gives the same throw on each run.
    std::srand(3);
    Coin* coin = scene()->addChild(Coin::createWithTag(true), Vec2{300, 200});
    coin->setCount(10);
    coin->jump();
    advance(kBounceSeconds - 0.02);
    const Vec2 landed = coin->getPosition();
    // A throw goes at most 50 units along each axis, so the farthest landing point is the
    // diagonal, about 70.7 units away.
    EXPECT_LE(distance(landed, {300, 200}), 50 * std::sqrt(2.0f));

    const Vec2 counter{visibleSize().width / 2 - 82.5f, visibleSize().height - 80};
    // A wait of 0.5, the flight at 800 units a second and 0.4 more. A coin 400 units from the
    // counter would take 0.5 + 0.5 + 0.4 = 1.4 seconds.
    const double arrival = 0.5 + distance(landed, counter) / 800 + 0.4;
    advance(arrival - 0.05);
    EXPECT_EQ(party.getCoin(), 0);
    advance(0.1);
    EXPECT_EQ(party.getCoin(), 10);
    EXPECT_TRUE(findAll<Coin>().empty()) << "a spent coin leaves the field";
}

TEST_F(DropTest, ACoinThrownLeftLandsLeftAndDownAndTenCoinsCountOneByOneAsTheyArrive)
{
    unsigned seed = 1;
    // Looks for the first seed whose first random number is even, which throws the coin left. The
    // numbers depend on the C library, so the seed is searched for and not written down.
    for (std::srand(seed); std::rand() % 2 != 0; std::srand(++seed)) {
    }
    // The search has used up the first number, so the seed is set again for the coin to draw it.
    std::srand(seed);
    const Vec2 dropPoint{300, 200};
    Coin* thrown = scene()->addChild(Coin::createWithTag(false), dropPoint);
    thrown->setCount(1);
    thrown->jump();
    advance(kBounceSeconds - 0.02);
    const Vec2 offset = thrown->getPosition() - dropPoint;
    EXPECT_TRUE(offset.x > -50 && offset.x <= 0 && offset.y > -50 && offset.y <= 0) << offset.x << ", " << offset.y;

    for (int i = 0; i < 10; ++i) {
        Coin* coin = scene()->addChild(Coin::createWithTag(false), dropPoint);
        coin->setCount(1);
        coin->jump();
    }
    ASSERT_TRUE(stepUntil(
        [&] {
            // Eleven coins of 1 each are in play, so the sum of coins counted and coins on the
            // field must stay 11 at every step. With 4 still there, the party has 7.
            EXPECT_EQ(party.getCoin(), 11 - static_cast<int>(findAll<Coin>().size()));
            return findAll<Coin>().empty();
        },
        10));
}

TEST_F(DropTest, AnItemNobodyTapsBlinksAndGoesAfterFifteenSeconds)
{
    const Vec2 where{400, 300};
    drop(ITEM_POTION, where);
    advance(14.6);
    ASSERT_EQ(findAll<Item>().size(), 1u);
    advance(0.3);
    EXPECT_TRUE(findAll<Item>().empty());
    // The item must leave the container too, or an empty spot could still be tapped.
    EXPECT_FALSE(pickAt(where));
}

TEST_F(DropTest, APickedPotionFliesAtAThousandUnitsASecondAndHealsOnce)
{
    party.setPlayerPos({0, 0});
    // Half the hit points are gone, so the heal of a fifth fits in full and is not cut off at the
    // maximum.
    party.reducePlayerHp(party.getPlayerMaxHp() / 2);
    const float wounded = party.getPlayerHp();
    // From (300, 400) to the hero at (0, 0) it is 500 units, or 0.5 seconds of flight. The checks
    // at 0.45 and 0.55 seconds lie on either side.
    const Vec2 where{300, 400};
    drop(ITEM_POTION, where);
    advance(1);

    ASSERT_TRUE(pickAt(where));
    EXPECT_FALSE(pickAt(where)) << "an item in flight is picked once";
    advance(0.45);
    EXPECT_EQ(party.getPlayerHp(), wounded);
    advance(0.1);
    EXPECT_FLOAT_EQ(party.getPlayerHp(), wounded + party.getPlayerMaxHp() * 0.2f);
    EXPECT_TRUE(findAll<Item>().empty());
}

TEST_F(DropTest, AnItemPickedDuringItsBounceOrItsBlinkStillLandsAndWorks)
{
    int boosts = 0;
    const auto subscription =
        stage().notifications().subscribe(notice::kAttackBoost, [&](const std::string&) { ++boosts; });
    // The first moment falls in the bounce, the second in the blinking before the item goes.
    const double pickAfter[] = {0.2, 12};
    for (const double seconds : pickAfter) {
        boosts = 0;
        // 500 units from where the attack bonus flies.
        const Item* item = drop(ITEM_ATTACK_ADD, {600, 100});
        advance(seconds);
        // Touches the item's own box, because during the bounce it is not at the point where it
        // was dropped.
        ASSERT_TRUE(ItemContainer::getInstance()->underTouch(item->getBoundingBox())) << "after " << seconds << " s";
        advance(0.45);
        EXPECT_EQ(boosts, 0);
        advance(0.1);
        EXPECT_EQ(boosts, 1) << "after " << seconds << " s";
        EXPECT_TRUE(findAll<Item>().empty());
    }
}

} // namespace
