/*
 * Follows resources from pickup to save: collected entities add to the round's amounts, a won game
 * over adds those to the bank, and the bank is written to storage. Tests drive this by entering
 * states and stepping the feature, and the order matters, because starting loads the bank and
 * entering gameplay clears the round. ResourceService works on the same bank, so its purchases and
 * subtractions are checked against both the context and the stored keys. Loops that replay a whole
 * round reset the contexts and build a new feature for each row.
 */
#include <map>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/meta/resources/ResourceService.h"
#include "game/meta/resources/ResourceSystems.h"
#include "game/meta/resources/ResourceType.h"
#include "game/shared/storage/SaveKeys.h"
#include "meta/ProgressTestSupport.h"

namespace Velmora {
namespace {

using Amounts = std::map<ResourceType, std::int32_t>;

class ResourceSystemsTest : public ::testing::Test, public progresstest::ProgressFixture {
protected:
    ResourceSystemsTest() { container.Bind<ResourceService>().AsSingle(); }
    void StartResources() { Start(systems); }
    ResourceService& Service() { return container.Resolve<ResourceService>(); }
    // A collectible granting `amount` of `type`, taken by `owner`.
    GameEntity* Collect(ResourceType type, int amount, GameEntity* owner) {
        // Makes the entity as it looks after a pickup, with its owner already set, so no movement
        // or collision has to be simulated. It is counted at the next Step.
        GameEntity* e = contexts.game.CreateEntity();
        e->isCollectible(true);
        e->AddResource(Resource{type, amount});
        e->AddCollected(owner);
        return e;
    }
    // Reads the bank from the meta context and not from storage, so tests can tell a loaded or
    // changed amount from a saved one.
    Amounts Stored() const { return contexts.meta.storedResources()->values; }

    ResourceSystems systems{contexts};
};

TEST_F(ResourceSystemsTest, AFreshInstallBanksZeroOfEveryTypeAndWritesAllThreeKeys) {
    StartResources();
    Step(systems);
    EXPECT_EQ(Stored(), (Amounts{{ResourceType::Coin, 0}, {ResourceType::Key, 0}, {ResourceType::Gem, 0}}));
    for (const char* name : {"Coin", "Key", "Gem"}) {
        // The key's presence is checked as well as its value, since the zeros must really be
        // written on a first start.
        EXPECT_TRUE(Storage().HasKey(std::string("vlm.resource.") + name)) << name;
        EXPECT_EQ(Storage().GetInt(std::string("vlm.resource.") + name), 0);
    }
}

TEST_F(ResourceSystemsTest, ANegativeStoredCountIsLoggedOnceAndReadAsZeroWhileTheOthersLoad) {
    Storage().SetInt("vlm.resource.Coin", -40);
    Storage().SetInt("vlm.resource.Gem", 7);
    // Text where a number belongs is handled like the negative coin count: one warning and a 0.
    // The two bad keys make the two warnings, and the 7 gems still load.
    Storage().SetString("vlm.resource.Key", "three");
    engine::ScopedLogCapture log;
    StartResources();
    EXPECT_EQ(Stored(), (Amounts{{ResourceType::Coin, 0}, {ResourceType::Key, 0}, {ResourceType::Gem, 7}}));
    EXPECT_EQ(log.Sink().Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Sink().Contains("vlm.resource.Coin"));
    EXPECT_TRUE(log.Sink().Contains("vlm.resource.Key"));
}

TEST_F(ResourceSystemsTest, PurchasesAndSubtractions) {
    struct Case {
        const char* name;
        int banked;
        int price;
        bool bought;
        int left;
    };
    const Case cases[] = {
        {"exactly enough", 100, 100, true, 0},
        {"one short", 99, 100, false, 99},
        {"more than enough", 250, 100, true, 150},
        {"free", 0, 0, true, 0},
    };
    StartResources();
    for (const Case& c : cases) {
        // Brings the bank to the row's amount by subtracting the difference, which may be negative
        // and then adds: with 99 left and 250 wanted it subtracts -151.
        Service().Substract(ResourceType::Coin, Service().GetAmount(ResourceType::Coin) - c.banked);
        // A refused purchase must leave the bank as it was, so the 99 coins are still there after
        // a price of 100.
        EXPECT_EQ(Service().TryPurchase(ResourceType::Coin, c.price), c.bought) << c.name;
        EXPECT_EQ(Service().GetAmount(ResourceType::Coin), c.left) << c.name;
    }
    // No keys are banked here, so taking 2 would give -2 if the amount were not held at 0.
    Service().Substract(Resource{ResourceType::Key, 2});
    EXPECT_EQ(Service().GetAmount(ResourceType::Key), 0) << "held at 0";
    Step(systems);
    EXPECT_EQ(Storage().GetInt("vlm.resource.Key"), 0);
}

// Additions at the top of the range stay at 2147483647: a wrapped (negative) bank would be flushed,
// and the next start would read it as 0, emptying the whole bank.
TEST_F(ResourceSystemsTest, AmountsNearTheTopSaturateInsteadOfWrapping) {
    constexpr int Top = 2147483647;
    struct Case {
        const char* name;
        int stored;      // the banked coins at start
        int collected;   // one collectible of the round (0: none)
        int added;       // then AddCoins of this much and AddCoins 1 (negative: a subtraction of that much)
        int roundAfter;  // the round's coins after two such collectibles
        int bankAfter;   // after a won level banks the round
    };
    // In the second row the two pickups make 22 coins, and 2147483637 + 22 would pass the top by
    // 12, so the bank stops at the top. In the third the round itself saturates, as it collects
    // the top amount twice. In the last, 5 - 10 is held at 0.
    const Case cases[] = {
        {"AddCoins 2147483647, then AddCoins 1", 0, 0, Top, 0, Top},
        {"a stored amount near the top and a won round", Top - 10, 11, 0, 22, Top},
        {"a coin collected at the top", 0, Top, 0, Top, Top},
        {"a content prize of 2147483647 on a full bank", Top, 0, Top, 0, Top},
        {"a subtraction below 0", 5, 0, -10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        contexts.Reset();
        // Stored before Start, because that is where the bank is loaded from storage.
        Storage().SetInt("vlm.resource.Coin", c.stored);
        ResourceSystems feature(contexts);
        Start(feature);
        // Gameplay is entered and stepped before anything is collected, since entering it sets the
        // round's amounts back to zero.
        EnterState(GameState::Gameplay);
        Step(feature);
        GameEntity* player = contexts.game.CreateEntity();
        player->isPlayer(true);
        if (c.collected) {
            Collect(ResourceType::Coin, c.collected, player);
            Collect(ResourceType::Coin, c.collected, player);
        }
        // Counts the pickups into the round while gameplay is still running, before the state
        // changes to GameOver.
        Step(feature);
        if (c.added > 0) {
            Service().Add(ResourceType::Coin, c.added);
            Service().Add(ResourceType::Coin, 1);
        } else if (c.added < 0) {
            Service().Substract(ResourceType::Coin, -c.added);
        }
        EXPECT_EQ(contexts.meta.roundResources()->values.at(ResourceType::Coin), c.roundAfter);
        EnterState(GameState::GameOver);
        contexts.meta.ReplaceGameResult(GameResult::Success);
        // This one step both banks the round and saves the bank, which the two checks below read
        // back.
        Step(feature);
        EXPECT_EQ(Service().GetAmount(ResourceType::Coin), c.bankAfter);
        EXPECT_EQ(Storage().GetInt("vlm.resource.Coin"), c.bankAfter);
        // Bank and round can both sit at the top, as in the third row, and the amount before the
        // round must still not come out negative.
        EXPECT_GE(Service().GetAmountBeforeRound(ResourceType::Coin), 0);
    }
}

TEST_F(ResourceSystemsTest, AWonLevelBanksTheRoundAmountsAndALostOneBanksNothing) {
    struct Case {
        GameResult result;
        Amounts bankAfter;
        bool pickupTaken; // the player's pickup is stored as taken
    };
    // With 10 coins stored, the pickups of 3 and 2 give 15 on a win. On a loss the bank keeps its
    // 10 and the key is not banked either.
    const Case cases[] = {
        {GameResult::Success, {{ResourceType::Coin, 15}, {ResourceType::Key, 1}, {ResourceType::Gem, 0}}, true},
        {GameResult::Failure, {{ResourceType::Coin, 10}, {ResourceType::Key, 0}, {ResourceType::Gem, 0}}, false},
    };
    const std::string pickup = "vlm.collectible_0_0_(1.000, 0.000, 1.000)";
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        contexts.Reset();
        // Stored values are set again for each row, because the won row leaves 15 coins, a key and
        // the taken pickup behind.
        Storage().SetInt("vlm.resource.Coin", 10);
        Storage().SetInt("vlm.resource.Key", 0);
        Storage().SetBool(pickup, false);
        ResourceSystems feature(contexts);
        Start(feature);
        EnterState(GameState::Gameplay);
        Step(feature);
        GameEntity* player = contexts.game.CreateEntity();
        player->isPlayer(true);
        GameEntity* enemy = contexts.game.CreateEntity();
        enemy->AddEnemy(EnemyState{}, nullptr, nullptr);
        Collect(ResourceType::Coin, 3, player);
        Collect(ResourceType::Coin, 2, enemy); // the opponent's pickups count too
        Collect(ResourceType::Key, 1, player);
        contexts.meta.ReplaceRoundCollectibles({pickup}); // as the pickup noted it
        Step(feature);
        // The round's amounts are the same for both rows; the result decides later whether they
        // reach the bank.
        EXPECT_EQ(contexts.meta.roundResources()->values,
                  (Amounts{{ResourceType::Coin, 5}, {ResourceType::Key, 1}, {ResourceType::Gem, 0}}));
        EnterState(GameState::GameOver);
        contexts.meta.ReplaceGameResult(c.result);
        Step(feature);
        EXPECT_EQ(Stored(), c.bankAfter);
        EXPECT_EQ(Storage().GetInt("vlm.resource.Coin"), c.bankAfter.at(ResourceType::Coin));
        EXPECT_EQ(Storage().GetBool(pickup), c.pickupTaken);
        // The round amounts stay for the result screen until gameplay starts again.
        EXPECT_EQ(contexts.meta.roundResources()->values.at(ResourceType::Coin), 5);
        // The main menu is passed through first, so that the second gameplay is a new entry into
        // the state and clears the round.
        EnterState(GameState::MainMenu);
        Step(feature);
        EnterState(GameState::Gameplay);
        Step(feature);
        EXPECT_EQ(contexts.meta.roundResources()->values,
                  (Amounts{{ResourceType::Coin, 0}, {ResourceType::Key, 0}, {ResourceType::Gem, 0}}));
        EXPECT_TRUE(contexts.meta.roundCollectibles()->keys.empty()); // a lost round's pickups are forgotten
        // Starting the next level must not bank the old round a second time, nor mark a lost
        // round's pickup as taken.
        EXPECT_EQ(Stored(), c.bankAfter);
        EXPECT_EQ(Storage().GetBool(pickup), c.pickupTaken);
    }
}

// No state is entered here, so the round's amounts have to exist from Start onwards and not just
// from the first gameplay.
TEST_F(ResourceSystemsTest, AResourceCollectedBeforeAnyGameplayStillCounts) {
    StartResources();
    GameEntity* player = contexts.game.CreateEntity();
    player->isPlayer(true);
    Collect(ResourceType::Gem, 2, player);
    Step(systems);
    EXPECT_EQ(contexts.meta.roundResources()->values.at(ResourceType::Gem), 2);
}

} // namespace
} // namespace Velmora
