/*
 * Pays a price from the saved star or jinbi count, running the caller's grant inside the same
 * saveTogether call.
 */
#include "screens/Purchase.h"

#include "platform/scene/Stage.h"
#include "services/Notifications.h"
#include "services/PlayerDateCenter.h"

bool buy(Currency currency, int price, const std::function<void()>& grant)
{
    auto* progress = PlayerDateCenter::getInstance();
    const bool stars = currency == Currency::STARS;
    const int held = stars ? progress->getStarCount() : progress->getJinbiCount();
    // Holding exactly the price is enough: 50 held at 50 leaves 0. Otherwise nothing is saved,
    // granted or announced.
    if (held - price < 0) {
        return false;
    }
    progress->saveTogether([&] {
        if (stars) {
            progress->saveStarCount(held - price);
        } else {
            progress->saveJinbiCount(held - price);
        }
        grant();
    });
    platform::notify(notice::kTotalsChanged);
    return true;
}
