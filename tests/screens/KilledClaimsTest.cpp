/*
 * Runs each claim again and again on a disk that fails after 0, 1, 2 and more writes, and checks
 * that the store holds the whole change or none of it. Each test hands expectAllOrNothing two
 * steps: a preparation on a healthy disk, and the claim during which writes fail. Every round
 * starts from a deleted store and ends in a kill, so rounds share nothing but the collected
 * results.
 */
#include "interface/GameWinLayer.h"
#include "screens/DailyBonus.h"
#include "screens/ShopLayer.h"
#include "screens/SkillUpLayer.h"
#include "screens/TaiTaiUpLayer.h"
#include "screens/TiliAddLayer.h"
#include "services/Ids.h"
#include "services/Stamina.h"
#include "tests/screens/ScreensTest.h"
#include "tests/support/FailingDisk.h"

#include <filesystem>
#include <functional>

using namespace platform;

namespace {

/// Every claim and purchase that changes several stored values, killed after each of the writes that it makes.
class KilledClaimsTest : public ScreensTest {
protected:
    KilledClaimsTest() { useTitanTable(); }

    /// Whenever the process is killed during the claim, the next start finds all of the claim or none of it.
    void expectAllOrNothing(const std::function<void()>& prepare, const std::function<void()>& claim)
    {
        using Values = std::map<std::string, std::string>;
        // The stored values before and after each interrupted round; the index is the number of
        // writes let through.
        std::vector<std::pair<Values, Values>> cuts;
        // The loop ends at the first round in which no write fails. A claim of three writes is cut
        // in rounds 0, 1 and 2 and completes in round 3.
        for (int writes = 0;; ++writes) {
            startAfresh();
            prepare();
            // Taken after the preparation, so that its own saves do not count as part of the
            // claim.
            const Values before = support::storedValues(storePath());
            disk.failAfter(writes);
            claim();
            // Must be read before kill(), which makes the disk fail on its own account.
            const bool whole = !disk.hasFailed();
            kill();
            const Values after = support::storedValues(storePath());
            if (whole) {
                // If the claim changed nothing, every comparison below would pass without proving
                // anything.
                ASSERT_NE(after, before) << "the claim saves something";
                for (std::size_t cut = 0; cut < cuts.size(); ++cut) {
                    // Only the completed round shows what the whole claim looks like, so the cuts
                    // are judged here and not as they happen.
                    EXPECT_TRUE(cuts[cut].second == cuts[cut].first || cuts[cut].second == after)
                        << "a kill after " << cut << " writes left part of the claim";
                }
                EXPECT_FALSE(cuts.empty());
                return;
            }
            cuts.emplace_back(before, after);
        }
    }

    void startAfresh()
    {
        // The side files go with the database, as a write-ahead log left behind could carry the
        // last round's changes into the new one. Removing a file that does not exist is no error.
        for (const char* ending : {"", "-wal", "-shm"}) {
            std::filesystem::remove(storePath() + ending);
        }
        // The same date in each round keeps stored dates equal between rounds; it also undoes the
        // move to the next day made by the last test.
        clock().set(2025, 3, 10);
        launch();
        settleIn();
    }

    /// Nothing reaches the disk from here on, as the game ends.
    void kill()
    {
        // Failing from the first write drops whatever the game would save while quitting, which a
        // killed process could not do. The disk heals afterwards so that the store can be read and
        // the next round can prepare.
        disk.failAfter(0);
        quit();
        disk.heal();
        takeWarnings();
    }

    support::FailingDisk disk;
};

TEST_F(KilledClaimsTest, TheLoginGift)
{
    expectAllOrNothing(
        [this] {
            progress().saveDayliyLingquState(false);
            openMap();
        },
        [this] { tapTagged(1, top<DailyBonus>()); });
}

TEST_F(KilledClaimsTest, TheQuests)
{
    for (const int type : {QUEST_BUY_STAMINA, QUEST_SHOP_PURCHASE}) {
        expectAllOrNothing(
            [this, type] {
                progress().savePlayerRolePurchase(ROLE_FROST, true);
                progress().saveDaliyQuest(type, 1);
                openMap();
            },
            [this, type] { claimQuest(type); });
    }
}

TEST_F(KilledClaimsTest, ThePurchasesBetweenBattles)
{
    // Each pair opens a popup first and then makes the purchase in it.
    const std::pair<std::function<void()>, std::function<void()>> purchases[] = {
        {[this] { openOverMap<ShopLayer>(); }, [this] { tapTagged(1, top<ShopLayer>()); }},
        {[this] {
             openMap();
             openStaminaShop();
         },
         [this] { tapTagged(1, top<TiliAddLayer>()); }},
        {[this] { openOverMap<TaiTaiUpLayer>(); }, [this] { tapNamed("upButton"); }},
        {[this] { openOverMap<TaiTaiUpLayer>(); },
         [this] {
             // Choosing the titan belongs to the claim, so any write it makes is also a point to
             // be killed at.
             tapTagged(ROLE_FROST, top<TaiTaiUpLayer>());
             tapNamed("buyButton");
         }},
        {[this] { openOverMap<SkillUpLayer>(); }, [this] { tapPicture("worldmap/text_shengji.png"); }},
    };
    for (const auto& [prepare, purchase] : purchases) {
        expectAllOrNothing(
            [this, &prepare] {
                // The balances are saved before the popup opens, and are large enough for the
                // purchase.
                progress().saveJinbiCount(5000);
                progress().saveStarCount(50);
                prepare();
            },
            purchase);
    }
}

TEST_F(KilledClaimsTest, TheWinTheStaminaThatGrowsAndTheNewDay)
{
    expectAllOrNothing(
        [this] {
            // The win layer is the claim here: adding it to the scene is enough to save the win.
            progress().saveTiliCount(5);
            openEmptyScene();
        },
        [] { support::scene()->addChild(GameWinLayer::create()); });
    expectAllOrNothing(
        [this] {
            progress().saveTiliCount(2);
            // A stored time in the past gives the map stamina to add when it opens.
            progress().saveSystemTime(static_cast<long>(MapSelectScene::getcurrTime() - 1000));
        },
        [this] { openMap(); });
    expectAllOrNothing(
        [this] {
            progress().saveDaliyQuest(QUEST_CLEAR_LEVEL, 4);
            progress().saveDaliyQuestAward(QUEST_BUY_STAMINA, true);
            // Full stamina leaves nothing to grow, so the change under test is the new day's reset
            // of the quests.
            progress().saveTiliCount(stamina::STAMINA_MAX);
            clock().set(2025, 3, 11);
        },
        [this] { openMap(); });
}

} // namespace
